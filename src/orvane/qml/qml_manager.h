#pragma once

#include <orvane/orvane_export.h>

#include <QObject>

namespace orvane {

// Sets up the bridge to Qt Quick; Application's constructor calls Initialize.
//
// Initialize installs the QmlEventManager watcher on the application object and
// registers four singletons, each under a module URI equal to its type name, version
// 1.0: "SkinManager", "TranslationManager", "QmlNativeTooltip" and "QmlEventManager".
// Every engine gets the library's own instance, kept in C++ ownership so that no engine
// deletes it. Engines may live side by side: qmlEngine() of an instance names the engine
// that took it last, and none once that engine is gone (Qt keeps one engine per object
// and would otherwise warn). So do not give an instance a context of your own with
// QQmlEngine::setContextForObject: the next engine that takes it deletes that context.
//
// Initialize creates SkinManager and TranslationManager, and so reads the translation
// table: register the resources first.
class ORVANE_EXPORT QmlManager : public QObject {
    Q_OBJECT
public:
    static QmlManager* GetInstance();

    // Safe to call again, for instance for a second application object: the types are
    // registered once, the watcher is installed on the current application.
    void Initialize();

private:
    QmlManager() = default;
};

}  // namespace orvane
