import QtQuick 2.15
import QmlEventManager 1.0
import QmlNativeTooltip 1.0
import SkinManager 1.0
import TranslationManager 1.0

QtObject {
    readonly property QtObject skin: SkinManager
    readonly property QtObject translation: TranslationManager
    readonly property QtObject tooltip: QmlNativeTooltip
    readonly property QtObject events: QmlEventManager
    readonly property string neutral0: SkinManager.getNeutralColorString(SkinManager.ColorNumber0)
    readonly property string base50: SkinManager.getColorString(SkinManager.ColorLibBase, SkinManager.ColorNumber50)
    property int skinUpdates: 0

    property Connections skinConnection: Connections {
        target: SkinManager
        function onSignalUpdateStyle() { skinUpdates++ }
    }
}
