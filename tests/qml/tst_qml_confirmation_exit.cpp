// The confirmation dialog, shown, ends with the application object and the process exits
// cleanly. The QML singletons are used on the way, since they live on past the
// application object.
#include <orvane/application/application.h>
#include <orvane/qml/qml_confirmation_dialog.h>
#include <orvane/qml/qml_native_tooltip.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>

#include <cstdio>
#include <memory>

using orvane::QmlConfirmationDialog;

namespace {

int Fail(const char* what)
{
    std::fprintf(stderr, "confirmation exit: %s\n", what);
    return 1;
}

// Shows the dialog, touches every singleton and turns the event loop once.
QmlConfirmationDialog* ShowAndRun(orvane::Application& app)
{
    QmlConfirmationDialog* dialog = QmlConfirmationDialog::GetInstance();
    dialog->showDialog(1, QStringLiteral("Leave now?"), QString(), QStringLiteral("Leave"));

    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/bridge/singletons.qml")));
    std::unique_ptr<QObject> scene(component.create());
    if (!scene) return nullptr;
    orvane::QmlNativeTooltip::GetInstance()->showText(QPoint(10, 10), QStringLiteral("tip"));

    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    return dialog->isVisible() ? dialog : nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    QPointer<QmlConfirmationDialog> dialog;
    {
        orvane::Application app(argc, argv);
        dialog = ShowAndRun(app);
        if (!dialog) return Fail("the dialog was not shown");
    }
    if (dialog) return Fail("the dialog outlived its application object");
    return 0;
}
