// A host that uses every shared instance of the library, with a download still waiting
// for its answer, shows its window and quits through its event loop. It must exit with
// 0; the sanitizer builds also report anything left behind or touched after its end.
// Its resources are a few files of the example theme and of the QML bridge tests.
//
//   orvane_exit_host    prints what failed and exits with 1, or exits with 0
#include "support/http_test_server.h"

#include <orvane/application/application.h>
#include <orvane/application/function_transfer.h>
#include <orvane/application/init_components.h>
#include <orvane/application/log.h>
#include <orvane/application/main_thread_task_event.h>
#include <orvane/controls/buttons/ux_button.h>
#include <orvane/look/date_time.h>
#include <orvane/look/skin_manager.h>
#include <orvane/look/style_manager.h>
#include <orvane/look/translation_manager.h>
#include <orvane/qml/qml_confirmation_dialog.h>
#include <orvane/qml/qml_dialog.h>
#include <orvane/qml/qml_event_manager.h>
#include <orvane/qml/qml_manager.h>
#include <orvane/qml/qml_native_tooltip.h>
#include <orvane/utils/shortcut_register.h>
#include <orvane/utils/url_image_loader.h>
#include <orvane/windows/frames/round_shadow_frame_with_arrow.h>
#include <orvane/windows/tips/arrow_tip.h>
#include <orvane/windows/tips/tip.h>
#include <orvane/windows/tips/ux_arrow_tip.h>
#include <orvane/windows/toasts/toast_popup.h>
#include <orvane/windows/toasts/toast_window.h>
#include <orvane/windows/toasts/ux_toast.h>
#include <orvane/windows/tooltips/tool_tip.h>

#include <QDateTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

// Long enough for the shown windows to start their fades and placements, which the
// quit then cuts short.
constexpr int kRunMs = 300;
const char kNeverAnswered[] = "/never.png";

class StandardErrorLogSink : public vesk::LogSink {
public:
    void Write(int level, const char* text, int length) override
    {
        std::fprintf(stderr, "exit host: log[%d] %.*s\n", level, length, text);
    }
};

int Fail(const char* what)
{
    std::fprintf(stderr, "exit host: %s\n", what);
    return 1;
}

// Everything a host may touch on the way, apart from the windows.
void UseServices(QWidget* main_window, HttpTestServer* server)
{
    orvane::TranslationManager* translations = orvane::TranslationManager::GetInstance();
    translations->SetTranslationConfigFlag(true);
    translations->GetTranslatedString(QStringLiteral("TRANS_OK1"));
    orvane::DateTime::GetInstance()->CalculateDateTime(
        static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()),
        orvane::DateTime::DateTimeRelativeDateTime);

    orvane::StyleManager* style = orvane::StyleManager::GetInstance();
    style->SetColorTypes(orvane::StyleManager::BaseColorBL, orvane::StyleManager::NeutralColorDark);
    style->SetFontSizeType(orvane::StyleManager::FontSizeLarge);
    orvane::SkinManager* skin = orvane::SkinManager::GetInstance();
    qApp->setStyleSheet(skin->GetSkin());
    QObject::connect(skin, &orvane::SkinManager::signalUpdateStyle, qApp,
                     [skin] { qApp->setStyleSheet(skin->GetSkin()); });
    skin->SetSkinType(orvane::SkinManager::BaseColorPB, orvane::SkinManager::NeutralColorDark);

    orvane::QmlManager::GetInstance()->Initialize();
    orvane::QmlEventManager::GetInstance();
    orvane::QmlNativeTooltip::GetInstance()->showText(QPoint(10, 10), QStringLiteral("tip"));

    orvane::ShortcutRegister* shortcuts = orvane::ShortcutRegister::Instance();
    shortcuts->InitMainWnd(main_window);
    shortcuts->Register(
        QStringLiteral("Ctrl+S"), [] {}, false);

    orvane::FunctionTransfer::Instance()->execInUiThread([] {});
    if (auto* application = qobject_cast<orvane::Application*>(qApp))
        application->PostMainThreadTaskEvent(new orvane::MainThreadTaskEvent([] {}));

    server->SetHeld(QString::fromLatin1(kNeverAnswered));
    orvane::UrlImageLoader::Instance()->PromiseImageThenDo(server->Url(QString::fromLatin1(kNeverAnswered)),
                                                           [](QImage) {});
}

// Every shared window and overlay, shown over the main window.
void ShowOverlays(QWidget* main_window, QWidget* button)
{
    orvane::QmlDialog::setDefaultReferenceWidget(main_window);
    orvane::QmlConfirmationDialog* confirmation = orvane::QmlConfirmationDialog::GetInstance();
    confirmation->setDefaultReferenceWidget(main_window);
    confirmation->showDialog(1, QStringLiteral("Leave now?"), QString(), QStringLiteral("Leave"));
    auto* dialog = new orvane::QmlDialog(main_window);
    dialog->showDialog(QStringLiteral("qrc:/exit_host/content.qml"));

    orvane::UxArrowTip::UiParams arrow_params;
    arrow_params.text = QStringLiteral("themed arrow tip");
    arrow_params.anchor = button;
    orvane::UxArrowTip::GetInstance()->Show(arrow_params);
    orvane::UxToast::UiParams toast_params;
    toast_params.anchor = main_window;
    toast_params.text = QStringLiteral("themed toast");
    orvane::UxToast::GetIntance()->ShowToast(toast_params);

    orvane::Tip::Params tip_params;
    tip_params.text = QStringLiteral("tip");
    tip_params.anchor = button;
    orvane::Tip::ShowTip(tip_params);

    orvane::ArrowTip::Init(main_window);
    orvane::ArrowTip::Params arrow_tip_params;
    arrow_tip_params.text = QStringLiteral("arrow tip");
    arrow_tip_params.rect = QRect(main_window->mapToGlobal(QPoint(20, 20)), QSize(40, 20));
    orvane::ArrowTip::ShowTip(arrow_tip_params);

    orvane::ToastPopup::ShowToast(main_window, QStringLiteral("shared toast"),
                                  orvane::ToastPopup::ToastSuccess, 0);
    orvane::ToastPopup::Initialize(main_window);
    orvane::ToastPopup::Params popup_params;
    popup_params.anchor = main_window;
    popup_params.text = QStringLiteral("toast of the window");
    orvane::ToastPopup::ShowToast(popup_params, false);
    orvane::ToastWindow* toast_window = orvane::ToastWindow::GetInstance();
    toast_window->setToastText(QStringLiteral("bare toast"));
    toast_window->show();

    ToolTip::SetSingleLineToolTip(button, QStringLiteral("registered tip"), orvane::ArrowDirLeftCenter);
    ToolTip::ShowSingleLineToolTip(button->mapToGlobal(QPoint(0, 0)), button, QStringLiteral("tip now"),
                                   orvane::ArrowDirLeftCenter);
}

}  // namespace

int main(int argc, char** argv)
{
    // As a host does: its resources first, then the application object, then the library.
    Q_INIT_RESOURCE(exit_host);
    orvane::Application app(argc, argv);
    StandardErrorLogSink log_sink;
    orvane::ComponentEngineContext context;
    context.log_writer = &log_sink;
    orvane::InitComponents(context);

    auto* server = new HttpTestServer(&app);
    if (!server->IsListening()) return Fail("the test server does not listen");

    QWidget window;
    window.resize(400, 300);
    auto* button = new orvane::UxButton(&window);
    button->setText(QStringLiteral("button"));
    (new QVBoxLayout(&window))->addWidget(button);
    window.show();

    UseServices(&window, server);
    ShowOverlays(&window, button);

    QTimer::singleShot(kRunMs, &app, &QCoreApplication::quit);
    const int exit_code = app.exec();
    if (exit_code != 0) return Fail("the event loop did not end with 0");
    if (server->HeldCount() != 1) return Fail("the download was not left waiting");
    // The library keeps the writer until it is unloaded, after this one is gone.
    vesk::VESKLogWriter::Instance().SetSink(nullptr);
    return 0;
}
