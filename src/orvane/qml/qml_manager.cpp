#include "qml_manager.h"

#include "qml_event_manager.h"
#include "qml_native_tooltip.h"

#include <orvane/look/skin_manager.h>
#include <orvane/look/translation_manager.h>

#include <QQmlContext>
#include <QQmlEngine>

#include <mutex>

namespace orvane {
namespace {

constexpr int kModuleMajor = 1;
constexpr int kModuleMinor = 0;

// Hands `object` to `engine` as a singleton. Qt ties a singleton object to a context of
// the engine that takes it, so that qmlEngine() and qmlContext() name that engine, and
// warns ("Object already has a QQmlContext") when a second engine, alive at the same
// time, takes the same object. Our instances serve every engine, so the tie moves to
// the engine that asks last: the earlier engine keeps its reference to the object and
// its bindings, and loses only the tie, just as when it is destroyed first.
QObject* TakeForEngine(QObject* object, QQmlEngine* engine)
{
    QQmlContext* tie = QQmlEngine::contextForObject(object);
    if (tie && tie->engine() != engine && tie->parent() == tie->engine()) delete tie;
    return object;
}

// Registers `instance()` as the singleton `name` of the module `name` and takes it at
// once, so that it exists before any engine asks for it.
template <typename T>
void RegisterSingleton(const char* name, T* (*instance)())
{
    qmlRegisterSingletonType<T>(
        name, kModuleMajor, kModuleMinor, name,
        [instance](QQmlEngine* engine, QJSEngine*) -> QObject* { return TakeForEngine(instance(), engine); });
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
}

}  // namespace

QmlManager* QmlManager::GetInstance()
{
    static QmlManager instance;
    return &instance;
}

void QmlManager::Initialize()
{
    QmlEventManager::GetInstance()->Initialize();

    static std::once_flag registered;
    std::call_once(registered, [] {
        RegisterSingleton<SkinManager>("SkinManager", &SkinManager::GetInstance);
        RegisterSingleton<TranslationManager>("TranslationManager", &TranslationManager::GetInstance);
        RegisterSingleton<QmlNativeTooltip>("QmlNativeTooltip", &QmlNativeTooltip::GetInstance);
        RegisterSingleton<QmlEventManager>("QmlEventManager", &QmlEventManager::GetInstance);
    });
}

}  // namespace orvane
