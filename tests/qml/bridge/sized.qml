import QtQuick 2.15

// Fractional implicit sizes, and a colour property that logs every value it takes.
Item {
    property bool wide: false
    property string tint
    property string tintLog
    implicitWidth: wide ? 240.9 : 120.7
    implicitHeight: 80.6
    onTintChanged: tintLog += tint + ";"
}
