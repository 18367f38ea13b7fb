import QtQuick 2.15
import SkinManager 1.0

// Starts with texts that are not empty, so that a text left unwritten shows. Its width
// grows with the first line.
Rectangle {
    property int type: -1
    property string content1Text: "unset"
    property string content2Text: "unset"
    property string button1Text: "unset"
    property string button2Text: "unset"

    signal signalButton1Clicked()
    signal signalButton2Clicked()

    implicitWidth: 101 + content1Text.length * 10
    implicitHeight: 61
    color: SkinManager.getNeutralColorString(SkinManager.ColorNumber0)

    Connections {
        target: SkinManager
        function onSignalUpdateStyle() { color = SkinManager.getNeutralColorString(SkinManager.ColorNumber0) }
    }
}
