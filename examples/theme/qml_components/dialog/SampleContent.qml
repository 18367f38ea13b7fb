import QtQuick 2.15
import SkinManager 1.0

// Content for the gallery's QML dialog. "Show details" adds a paragraph: the dialog grows
// with it and stays centred on its reference window.
Column {
    id: content

    property bool expanded: false
    // The host gives the texts in its language.
    property string bodyText: "This dialog is a QML scene inside a widget window. Its size follows what it shows."
    property string detailText: "The frame reads this file's implicit size, the window takes the frame's, and every change of size centres the window again."
    property string showDetailsText: "Show details"
    property string hideDetailsText: "Hide details"

    readonly property int textWidth: 320
    readonly property int baseLib: 0     // SkinManager::ColorLibBase
    readonly property int neutralLib: 1  // SkinManager::ColorLibNeutral

    spacing: 12

    property color textColor
    property color linkColor
    function updateColors() {
        textColor = SkinManager.getColorString(neutralLib, SkinManager.ColorNumber800)
        linkColor = SkinManager.getColorString(baseLib, SkinManager.ColorNumber70)
    }
    Component.onCompleted: updateColors()

    Connections {
        target: SkinManager
        function onSignalUpdateStyle() { content.updateColors() }
    }

    Text {
        width: content.textWidth
        wrapMode: Text.Wrap
        text: content.bodyText
        color: content.textColor
        font.pixelSize: 14
    }
    Text {
        visible: content.expanded
        width: content.textWidth
        wrapMode: Text.Wrap
        text: content.detailText
        color: content.textColor
        font.pixelSize: 14
    }
    Text {
        text: content.expanded ? content.hideDetailsText : content.showDetailsText
        color: content.linkColor
        font.pixelSize: 14

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: content.expanded = !content.expanded
        }
    }
}
