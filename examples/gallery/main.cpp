// The example host: shows every component of the library on pages by family, with the
// look switches a host offers its users.
//
//   orvane_gallery                  opens the gallery
//   orvane_gallery --screenshots DIR
//                                   writes a picture of every page, light and dark, to
//                                   DIR and exits; needs no display
//   --font-size smallest|largest    starts at the smallest or largest font size
//   --language zh|en                starts in simplified Chinese or English, without
//                                   saving the choice
//   orvane_gallery --desktop-shot FILE
//                                   opens the gallery, writes a picture of the whole
//                                   screen to FILE (PNG) once the window is up, and exits
#include "desktop_shot.h"
#include "gallery_window.h"
#include "screenshot_runner.h"

#include <orvane/application/application.h>
#include <orvane/application/init_components.h>
#include <orvane/application/log.h>
#include <orvane/look/skin_manager.h>
#include <orvane/look/style_manager.h>
#include <orvane/look/translation_manager.h>
#include <orvane/qml/qml_confirmation_dialog.h>
#include <orvane/qml/qml_dialog.h>

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr char kScreenshotsOption[] = "--screenshots";
constexpr char kDesktopShotOption[] = "--desktop-shot";
constexpr char kFontSizeOption[] = "--font-size";
constexpr char kLanguageOption[] = "--language";
constexpr int kUsageError = 2;

// Passes the library's log lines to the standard error stream.
class StandardErrorLogSink : public vesk::LogSink {
public:
    void Write(int level, const char* text, int length) override
    {
        std::fprintf(stderr, "orvane[%d] %.*s\n", level, length, text);
    }
};

struct FontSizeName {
    const char* name;
    orvane::StyleManager::FontSizeType type;
};

const FontSizeName kFontSizeNames[] = {
    {"smallest", orvane::StyleManager::FontSizeSmall},
    {"largest", orvane::StyleManager::FontSizeLargest},
};

struct LanguageName {
    const char* name;
    orvane::TranslationManager::LanguageType type;
};

const LanguageName kLanguageNames[] = {
    {"zh", orvane::TranslationManager::LanguageSimpleChinese},
    {"en", orvane::TranslationManager::LanguageEnglish},
};

// The value of each option, empty when the option is absent, and whether the command
// line is usable.
struct Arguments {
    QString screenshot_folder;
    QString desktop_shot_file;
    QString font_size;
    QString language;
    bool valid = true;
};

// The entry whose name is `name`, or null.
template <typename Entry, int N>
const Entry* Find(const Entry (&entries)[N], const QString& name)
{
    for (const Entry& entry : entries) {
        if (name == QLatin1String(entry.name)) {
            return &entry;
        }
    }
    return nullptr;
}

Arguments ParseArguments(int argc, char** argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        QString* value = nullptr;
        if (std::strcmp(argv[i], kScreenshotsOption) == 0) {
            value = &arguments.screenshot_folder;
        } else if (std::strcmp(argv[i], kDesktopShotOption) == 0) {
            value = &arguments.desktop_shot_file;
        } else if (std::strcmp(argv[i], kFontSizeOption) == 0) {
            value = &arguments.font_size;
        } else if (std::strcmp(argv[i], kLanguageOption) == 0) {
            value = &arguments.language;
        } else {
            continue;
        }
        if (i + 1 >= argc) {
            arguments.valid = false;
            break;
        }
        *value = QString::fromLocal8Bit(argv[++i]);
    }
    // The screenshots are taken offscreen, the desktop shot on the screen.
    if (!arguments.screenshot_folder.isEmpty() && !arguments.desktop_shot_file.isEmpty()) {
        arguments.valid = false;
    }
    if ((!arguments.font_size.isEmpty() && Find(kFontSizeNames, arguments.font_size) == nullptr) ||
        (!arguments.language.isEmpty() && Find(kLanguageNames, arguments.language) == nullptr)) {
        arguments.valid = false;
    }
    return arguments;
}

// Screenshots need no display: without one, draw offscreen, with Qt Quick's software
// renderer, which needs no graphics driver either.
void UseOffscreenWithoutDisplay()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        qputenv("QT_QUICK_BACKEND", QByteArrayLiteral("software"));
    }
}

// The library asks for "Segoe UI" and "Microsoft YaHei". Where they are not installed,
// the gallery names a font that has both Latin and CJK glyphs: a font without CJK would
// leave those to a fallback whose taller lines the widgets' metrics do not know of.
void UseInstalledFontsForTheLibrarysFamilies()
{
    const QString cjk_font = QStringLiteral("Noto Sans CJK SC");
    if (!QFontDatabase().families().contains(cjk_font)) return;
    for (const char* family : {"Segoe UI", "Microsoft YaHei"}) {
        if (!QFontDatabase().families().contains(QLatin1String(family)))
            QFont::insertSubstitution(QLatin1String(family), cjk_font);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const Arguments arguments = ParseArguments(argc, argv);
    if (!arguments.valid) {
        std::fprintf(stderr, "usage: %s [%s DIR | %s FILE] [%s smallest|largest] [%s zh|en]\n", argv[0],
                     kScreenshotsOption, kDesktopShotOption, kFontSizeOption, kLanguageOption);
        return kUsageError;
    }
    const bool taking_screenshots = !arguments.screenshot_folder.isEmpty();
    if (taking_screenshots) {
        UseOffscreenWithoutDisplay();
    }

    // The library reads the theme when its managers are first used, which the
    // application object already does: register the resources before it.
    Q_INIT_RESOURCE(theme);
    Q_INIT_RESOURCE(gallery);
    orvane::Application app(argc, argv);
    UseInstalledFontsForTheLibrarysFamilies();

    StandardErrorLogSink log_sink;
    orvane::ComponentEngineContext context;
    context.log_writer = &log_sink;
    orvane::InitComponents(context);
    // Screenshots show what the command line asks for, whatever language a user chose last.
    if (!taking_screenshots) {
        orvane::TranslationManager::GetInstance()->SetTranslationConfigFlag(true);
    }
    // The look bar takes these as its starting state, as it takes the managers' state.
    if (const FontSizeName* font_size = Find(kFontSizeNames, arguments.font_size)) {
        orvane::StyleManager::GetInstance()->SetFontSizeType(font_size->type);
    }
    if (const LanguageName* language = Find(kLanguageNames, arguments.language)) {
        orvane::TranslationManager::GetInstance()->SetCurrentLanguageType(language->type, false);
    }

    orvane::SkinManager* skin = orvane::SkinManager::GetInstance();
    app.setStyleSheet(skin->GetSkin());
    QObject::connect(skin, &orvane::SkinManager::signalUpdateStyle, &app,
                     [&app, skin] { app.setStyleSheet(skin->GetSkin()); });

    gallery::GalleryWindow window;
    orvane::QmlDialog::setDefaultReferenceWidget(&window);
    orvane::QmlConfirmationDialog::GetInstance()->setDefaultReferenceWidget(&window);
    std::unique_ptr<gallery::ScreenshotRunner> runner;
    std::unique_ptr<gallery::DesktopShot> desktop_shot;
    if (taking_screenshots) {
        // The pictures keep the window's own size whatever the offscreen screen's.
        window.show();
        runner = std::make_unique<gallery::ScreenshotRunner>(&window, arguments.screenshot_folder);
        QObject::connect(runner.get(), &gallery::ScreenshotRunner::Finished, &app, &QCoreApplication::exit,
                         Qt::QueuedConnection);
        QTimer::singleShot(0, runner.get(), &gallery::ScreenshotRunner::Start);
    } else {
        window.FitToScreen();
        window.Show();
    }
    if (!arguments.desktop_shot_file.isEmpty()) {
        desktop_shot = std::make_unique<gallery::DesktopShot>(&window, arguments.desktop_shot_file);
        QObject::connect(desktop_shot.get(), &gallery::DesktopShot::Finished, &app, &QCoreApplication::exit,
                         Qt::QueuedConnection);
        desktop_shot->Start();
    }
    const int exit_code = app.exec();
    // The library keeps the writer until it is unloaded, which is after this one is gone.
    vesk::VESKLogWriter::Instance().SetSink(nullptr);
    return exit_code;
}
