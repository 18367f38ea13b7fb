// The cost that application-wide filters put on every event of the process: one event
// that none of them cares about, with 500 line edits alive, against 500 filters that do
// nothing.
#include "cases.h"
#include "harness.h"

#include <orvane/input/line_edits/line_edit.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace bench {
namespace {

constexpr int kRuns = 9;
constexpr int kWatchers = 500;
constexpr int kEventsPerRun = 2000;
constexpr double kBar = 2;

// The plain-Qt twin: an application-wide filter that lets everything pass.
class IdleFilter : public QObject {
public:
    IdleFilter() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent*) override { return false; }
};

// Nanoseconds per event sent to a bystander while `watchers` exist.
double TimePerEvent()
{
    QObject bystander;
    const double total = Elapsed([&] {
        for (int sent = 0; sent < kEventsPerRun; ++sent) {
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&bystander, &event);
        }
    });
    return total / kEventsPerRun;
}

double WithLineEdits()
{
    QWidget page;
    for (int made = 0; made < kWatchers; ++made) new orvane::LineEdit(&page);
    return TimePerEvent();
}

double WithIdleFilters()
{
    std::vector<std::unique_ptr<IdleFilter>> filters;
    for (int made = 0; made < kWatchers; ++made) filters.push_back(std::make_unique<IdleFilter>());
    return TimePerEvent();
}

}  // namespace

void BenchUnrelatedEvent(Report& report)
{
    report.AddTime(QStringLiteral("one unrelated event, 500 LineEdit vs 500 idle filters"),
                   SampleAlternately(kRuns, WithLineEdits, WithIdleFilters), kBar);
}

}  // namespace bench
