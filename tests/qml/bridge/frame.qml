import QtQuick 2.15

// A dialog frame that is exactly as large as its content.
Item {
    property string contentSource
    readonly property Item contentItem: loader.item

    signal signalButton1Clicked()
    signal signalButton2Clicked()
    signal signalCloseButtonClicked()

    implicitWidth: loader.item ? loader.item.implicitWidth : 50
    implicitHeight: loader.item ? loader.item.implicitHeight : 40

    Loader {
        id: loader
        anchors.fill: parent
        source: parent.contentSource
    }
}
