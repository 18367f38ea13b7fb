#include "qml_manager.h"

#include "qml_event_manager.h"
#include "qml_native_tooltip.h"

#include <orvane/look/skin_manager.h>
#include <orvane/look/translation_manager.h>

#include <QQmlEngine>

#include <mutex>

namespace orvane {
namespace {

constexpr int kModuleMajor = 1;
constexpr int kModuleMinor = 0;

// Registers `instance()` as the singleton `name` of the module `name` and takes it at
// once, so that it exists before any engine asks for it.
template <typename T>
void RegisterSingleton(const char* name, T* (*instance)())
{
    qmlRegisterSingletonType<T>(name, kModuleMajor, kModuleMinor, name,
                                [instance](QQmlEngine*, QJSEngine*) -> QObject* { return instance(); });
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
