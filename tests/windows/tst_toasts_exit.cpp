// The shared toasts that have no parent end with the application object, so none is
// left to be destroyed after it; a later application object gets new ones.
#include <orvane/windows/toasts/toast_popup.h>
#include <orvane/windows/toasts/toast_window.h>
#include <orvane/windows/toasts/ux_toast.h>

#include <QApplication>
#include <QPointer>

#include <cstdio>

using orvane::ToastPopup;
using orvane::ToastWindow;
using orvane::UxToast;

namespace {

int Fail(const char* what)
{
    std::fprintf(stderr, "toasts exit: %s\n", what);
    return 1;
}

struct Toasts {
    QPointer<UxToast> ux_toast;
    QPointer<ToastPopup> shared_popup;
    QPointer<ToastPopup> initialized_popup;
    QPointer<ToastWindow> window;
};

// Makes and shows every shared toast.
Toasts ShowAll()
{
    Toasts toasts;
    UxToast::UiParams ux_params;
    ux_params.text = QStringLiteral("themed");
    UxToast::GetIntance()->ShowToast(ux_params);
    toasts.ux_toast = UxToast::GetIntance();

    ToastPopup::ShowToast(nullptr, QStringLiteral("shared"), ToastPopup::ToastSuccess, 0);
    ToastPopup::Initialize(nullptr);
    ToastPopup::Params params;
    params.text = QStringLiteral("initialized");
    ToastPopup::ShowToast(params, false);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* popup = qobject_cast<ToastPopup*>(widget)) {
            if (popup->isVisible() && popup->property("uToastType").toString() == QLatin1String("kSuccess"))
                toasts.shared_popup = popup;
            else
                toasts.initialized_popup = popup;
        }
    }

    toasts.window = ToastWindow::GetInstance();
    toasts.window->setToastText(QStringLiteral("bare"));
    toasts.window->show();
    return toasts;
}

bool AllMade(const Toasts& toasts)
{
    return toasts.ux_toast && toasts.shared_popup && toasts.initialized_popup && toasts.window &&
           toasts.shared_popup != toasts.initialized_popup;
}

bool NoneLeft(const Toasts& toasts)
{
    return !toasts.ux_toast && !toasts.shared_popup && !toasts.initialized_popup && !toasts.window;
}

}  // namespace

int main(int argc, char** argv)
{
    for (int round = 0; round < 2; ++round) {
        Toasts toasts;
        {
            QApplication app(argc, argv);
            toasts = ShowAll();
            if (!AllMade(toasts)) return Fail("a toast was not made");
            app.processEvents();
        }
        if (!NoneLeft(toasts)) return Fail("a toast outlived the application object");
    }
    return 0;
}
