import QtQuick 2.15
import SkinManager 1.0

// The buttons of the example dialogs, right-aligned: button 1 is the primary one, filled
// with the skin's accent colour, on the right; button 2 is neutral. A button without text
// is not shown. The implicit width follows the texts at once, without waiting for a
// layout pass, so a dialog measured right after its texts are set gets its true size.
Item {
    id: bar

    property string button1Text
    property string button2Text

    signal button1Clicked()
    signal button2Clicked()

    readonly property bool hasButton1: button1Text !== ""
    readonly property bool hasButton2: button2Text !== ""
    readonly property bool hasButtons: hasButton1 || hasButton2
    readonly property int spacing: 12
    readonly property int baseLib: 0     // SkinManager::ColorLibBase
    readonly property int neutralLib: 1  // SkinManager::ColorLibNeutral

    // Read from the texts: an item's visible also turns false with its parent's.
    visible: hasButtons
    implicitWidth: (hasButton1 ? button1.implicitWidth : 0) + (hasButton2 ? button2.implicitWidth : 0)
                   + (hasButton1 && hasButton2 ? spacing : 0)
    implicitHeight: button1.implicitHeight

    component DialogButton: Rectangle {
        id: button

        property alias text: label.text
        property bool primary: false
        property color fillColor
        property color hoverColor
        property color textColor

        signal clicked()

        readonly property int horizontalPadding: 16
        readonly property int minimumWidth: 72

        visible: text !== ""
        width: implicitWidth
        height: implicitHeight
        implicitWidth: Math.max(minimumWidth, label.implicitWidth + 2 * horizontalPadding)
        implicitHeight: 32
        radius: 4
        color: area.containsMouse ? hoverColor : fillColor
        border.width: primary ? 0 : 1

        function updateColors() {
            var lib = primary ? bar.baseLib : bar.neutralLib
            fillColor = SkinManager.getColorString(lib, primary ? SkinManager.ColorNumber60 : SkinManager.ColorNumber0)
            hoverColor = SkinManager.getColorString(lib, primary ? SkinManager.ColorNumber50 : SkinManager.ColorNumber100)
            textColor = primary ? "#FFFFFF" : SkinManager.getColorString(bar.neutralLib, SkinManager.ColorNumber900)
            border.color = SkinManager.getColorString(bar.neutralLib, SkinManager.ColorNumber300)
        }
        Component.onCompleted: updateColors()

        Connections {
            target: SkinManager
            function onSignalUpdateStyle() { button.updateColors() }
        }

        Text {
            id: label
            anchors.centerIn: parent
            color: button.textColor
            font.pixelSize: 14
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }

    DialogButton {
        id: button1
        anchors.right: parent.right
        primary: true
        text: bar.button1Text
        onClicked: bar.button1Clicked()
    }
    DialogButton {
        id: button2
        anchors.right: bar.hasButton1 ? button1.left : parent.right
        anchors.rightMargin: bar.hasButton1 ? bar.spacing : 0
        text: bar.button2Text
        onClicked: bar.button2Clicked()
    }
}
