// The benchmark against plain Qt: every case prints our median, Qt's median, their ratio
// and the highest ratio that passes. Exits 1 when a case misses its bar.
#include "cases.h"
#include "harness.h"

#include <orvane/application/application.h>
#include <orvane/application/init_components.h>

#include <QByteArray>
#include <QLatin1String>
#include <QString>

namespace {

QtMessageHandler default_handler = nullptr;

// The offscreen platform says so for every window of fixed size; that tells nothing
// about the cases, and would bury the table.
void DropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    default_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    default_handler = qInstallMessageHandler(DropOffscreenNotes);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // The managers read the theme on first use, which the application object does.
    Q_INIT_RESOURCE(theme);
    orvane::Application app(argc, argv);
    orvane::InitComponents(orvane::ComponentEngineContext());

    bench::Report report;
    bench::BenchBubbles(report);
    bench::BenchUnrelatedEvent(report);
    bench::BenchKeystroke(report);
    bench::BenchPaste(report);
    bench::BenchChatPaste(report);
    bench::BenchSetText(report);
    bench::BenchLinkSetText(report);
    bench::BenchLightToDark(report);
    bench::BenchDelegates(report);
    bench::BenchMenus(report);
    return report.AllMet() ? 0 : 1;
}
