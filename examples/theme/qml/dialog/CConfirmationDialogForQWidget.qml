import QtQuick 2.15
import SkinManager 1.0
import "../../qml_components/dialog"

// The confirmation dialog: a sign for the type, a message, an optional second line in a
// quieter colour, and up to two buttons; a button without text is not shown. Its implicit
// size follows the texts at once (no positioners, which would lag a layout pass behind),
// so the dialog is centred with its true size.
Rectangle {
    id: root

    // 0 information (a blue "i"), 1 warning (a coral "!"), 2 error (a red "!").
    property int type: 0
    property string content1Text
    property string content2Text
    property string button1Text
    property string button2Text

    signal signalButton1Clicked()
    signal signalButton2Clicked()

    readonly property int padding: 24
    readonly property int gap: 12
    readonly property int signSize: 24
    readonly property int maximumTextWidth: 320
    readonly property int neutralLib: 1  // SkinManager::ColorLibNeutral

    readonly property bool hasLine2: content2Text !== ""
    readonly property real textWidth: Math.max(line1.width, hasLine2 ? line2.width : 0)
    readonly property real textHeight: line1.height + (hasLine2 ? gap + line2.height : 0)

    implicitWidth: Math.max(padding + signSize + gap + textWidth + padding, buttons.implicitWidth + 2 * padding)
    implicitHeight: padding + Math.max(signSize, textHeight) + (buttons.hasButtons ? padding + buttons.implicitHeight : 0)
                    + padding
    radius: 8
    border.width: 1

    property color textColor
    property color secondaryTextColor
    property color signColor
    function updateColors() {
        color = SkinManager.getColorString(neutralLib, SkinManager.ColorNumber0)
        border.color = SkinManager.getColorString(neutralLib, SkinManager.ColorNumber200)
        textColor = SkinManager.getColorString(neutralLib, SkinManager.ColorNumber900)
        secondaryTextColor = SkinManager.getColorString(neutralLib, SkinManager.ColorNumber600)
        var families = [SkinManager.BaseColorPB, SkinManager.BaseColorPR, SkinManager.BaseColorR]
        var family = families[Math.max(0, Math.min(type, families.length - 1))]
        signColor = SkinManager.getBaseColorString(family, SkinManager.ColorNumber60)
    }
    Component.onCompleted: updateColors()
    onTypeChanged: updateColors()

    Connections {
        target: SkinManager
        function onSignalUpdateStyle() { root.updateColors() }
    }

    Rectangle {
        id: sign
        x: root.padding
        y: root.padding
        width: root.signSize
        height: root.signSize
        radius: width / 2
        color: root.signColor

        Text {
            anchors.centerIn: parent
            text: root.type === 0 ? "i" : "!"
            color: "#FFFFFF"
            font.pixelSize: 15
            font.bold: true
        }
    }

    Text {
        id: line1
        x: sign.x + sign.width + root.gap
        y: root.padding
        width: Math.min(implicitWidth, root.maximumTextWidth)
        wrapMode: Text.Wrap
        text: root.content1Text
        color: root.textColor
        font.pixelSize: 15
        font.bold: true
    }
    Text {
        id: line2
        x: line1.x
        y: line1.y + line1.height + root.gap
        visible: root.hasLine2
        width: Math.min(implicitWidth, root.maximumTextWidth)
        wrapMode: Text.Wrap
        text: root.content2Text
        color: root.secondaryTextColor
        font.pixelSize: 13
    }

    DialogButtons {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.padding
        width: implicitWidth
        button1Text: root.button1Text
        button2Text: root.button2Text
        onButton1Clicked: root.signalButton1Clicked()
        onButton2Clicked: root.signalButton2Clicked()
    }
}
