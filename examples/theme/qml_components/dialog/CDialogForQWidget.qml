import QtQuick 2.15
import SkinManager 1.0

// The frame of a QmlDialog: a title area with a close button, the content loaded from
// "contentSource", and two buttons. Its implicit size follows the content's, and the
// dialog window takes that size. A relative content source is found beside this file.
Rectangle {
    id: root

    property string contentSource
    readonly property Item contentItem: loader.item
    property string title
    property string button1Text: "OK"
    property string button2Text: "Cancel"

    signal signalButton1Clicked()
    signal signalButton2Clicked()
    signal signalCloseButtonClicked()

    readonly property int padding: 20
    readonly property int titleHeight: 48
    readonly property int minimumWidth: 320
    readonly property int neutralLib: 1  // SkinManager::ColorLibNeutral

    readonly property real contentWidth: loader.item ? loader.item.implicitWidth : 0
    readonly property real contentHeight: loader.item ? loader.item.implicitHeight : 0

    implicitWidth: Math.max(minimumWidth, contentWidth + 2 * padding, buttons.implicitWidth + 2 * padding)
    implicitHeight: titleHeight + contentHeight + buttons.implicitHeight + 2 * padding
    radius: 8
    border.width: 1

    property color titleColor
    function updateColors() {
        color = SkinManager.getColorString(neutralLib, SkinManager.ColorNumber0)
        border.color = SkinManager.getColorString(neutralLib, SkinManager.ColorNumber200)
        titleColor = SkinManager.getColorString(neutralLib, SkinManager.ColorNumber900)
    }
    Component.onCompleted: updateColors()

    Connections {
        target: SkinManager
        function onSignalUpdateStyle() { root.updateColors() }
    }

    Text {
        x: root.padding
        width: closeButton.x - x - root.padding
        height: root.titleHeight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.title
        color: root.titleColor
        font.pixelSize: 16
        font.bold: true
    }

    // A cross drawn from two bars, so the frame needs no icon file.
    Item {
        id: closeButton
        width: 24
        height: 24
        anchors.right: parent.right
        anchors.rightMargin: root.padding - 4
        y: (root.titleHeight - height) / 2

        Repeater {
            model: [45, -45]
            Rectangle {
                anchors.centerIn: parent
                width: 14
                height: 2
                radius: 1
                rotation: modelData
                color: root.titleColor
                opacity: closeArea.containsMouse ? 1 : 0.6
            }
        }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.signalCloseButtonClicked()
        }
    }

    Loader {
        id: loader
        x: root.padding
        y: root.titleHeight
        width: root.width - 2 * root.padding
        height: root.contentHeight
        source: root.contentSource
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
