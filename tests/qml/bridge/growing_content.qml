import QtQuick 2.15

Item {
    objectName: "growingContent"
    property bool grown: false
    implicitWidth: grown ? 301 : 201
    implicitHeight: grown ? 181 : 121
}
