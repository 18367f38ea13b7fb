#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace orvane {

// A menu row watches the whole application (pointer moves elsewhere close its submenu),
// but only while it can be seen. Every event of the process passes every application
// filter, so rows that filtered from their construction would make building and showing
// a menu of N rows cost N squared: each of the rows' own events would pass all the rows
// made before. A row therefore calls this when it first shows, and the rows shown in one
// event-loop turn start filtering together at the next, through `Row::StartFiltering()`.
template <typename Row>
void StartFilteringSoon(Row* row)
{
    static QList<QPointer<Row>> waiting;
    waiting.append(row);
    if (waiting.size() > 1) return;
    QTimer::singleShot(0, qApp, [] {
        const QList<QPointer<Row>> rows = std::exchange(waiting, {});
        for (const QPointer<Row>& shown : rows) {
            if (shown) shown->StartFiltering();
        }
    });
}

}  // namespace orvane
