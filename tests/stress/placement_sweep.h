#pragma once

// The placement sweep's rows: an anchor at each edge and each corner of the available
// screen, a popup opened beside it as a user or a host opens it, left to right and right
// to left, with ordinary content and with content larger than the screen, and the checks
// that say the user can reach all of it: the body (inside the shadow) on the screen, the
// anchor left uncovered where the other side has room, the last row brought into view
// (with the wheel where the window scrolls).

#include "popup_sweep.h"

#include <QAbstractItemView>
#include <QByteArray>
#include <QDebug>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace popup_sweep {

enum class Spot { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
const Spot kSpots[] = {Spot::TopLeft,     Spot::Top,    Spot::TopRight,   Spot::Right,
                       Spot::BottomRight, Spot::Bottom, Spot::BottomLeft, Spot::Left};
const char* const kSpotNames[] = {"top-left",     "top",    "top-right",   "right",
                                  "bottom-right", "bottom", "bottom-left", "left"};

// Which way a popup sits beside its anchor; None for those that stand over it or at a
// point.
enum class Axis { None, Vertical, Horizontal };

const QSize kAnchorSize(120, 32);
const QSize kFieldSize(200, 32);
constexpr int kOrdinaryRows = 5;
// Rows enough to be taller than any screen a test runs on.
constexpr int kLargeRows = 40;
// Longer than any screen is wide, on one line.
const QString kLongText = QString(QStringLiteral("A message that goes on and on ")).repeated(13);
const QString kShortText = QStringLiteral("Short tip");
// How long a window must keep its place and opacity to count as settled.
constexpr int kSettledMs = 30;
constexpr int kSettleTimeoutMs = 3000;
// More than any list here needs to scroll from its first row to its last.
constexpr int kMaxNotches = 400;

// A rectangle of `size` touching the available geometry at `spot` (centred along an edge).
inline QRect SpotRect(Spot spot, const QSize& size)
{
    const QRect screen = Available();
    const int left = screen.left();
    const int right = screen.right() - size.width() + 1;
    const int top = screen.top();
    const int bottom = screen.bottom() - size.height() + 1;
    const int mid_x = screen.center().x() - size.width() / 2;
    const int mid_y = screen.center().y() - size.height() / 2;
    switch (spot) {
        case Spot::TopLeft:
            return QRect(QPoint(left, top), size);
        case Spot::Top:
            return QRect(QPoint(mid_x, top), size);
        case Spot::TopRight:
            return QRect(QPoint(right, top), size);
        case Spot::Right:
            return QRect(QPoint(right, mid_y), size);
        case Spot::BottomRight:
            return QRect(QPoint(right, bottom), size);
        case Spot::Bottom:
            return QRect(QPoint(mid_x, bottom), size);
        case Spot::BottomLeft:
            return QRect(QPoint(left, bottom), size);
        case Spot::Left:
            return QRect(QPoint(left, mid_y), size);
    }
    return QRect();
}

// What a row measures once its popup shows.
struct Opened {
    QPointer<QWidget> window;
    // The part the user sees; the window's body unless the kind says otherwise.
    std::function<QRect()> body;
    QRect anchor;
    Axis axis = Axis::None;
    // Whether the last row shows whole; null for a popup without rows.
    std::function<bool()> last_row_seen;
    // Where the wheel is turned; the body's centre unless the kind says otherwise.
    std::function<QPoint()> wheel_at;
};

// A host window over the whole available screen, and what a row made besides it.
struct Scene {
    QWidget* host = nullptr;
    bool large = false;
    // Windows the row made without a parent, deleted after it.
    std::vector<QPointer<QWidget>>* strays = nullptr;

    // Puts `widget` into the host at `global`.
    void Put(QWidget* widget, const QRect& global) const
    {
        widget->setParent(host);
        widget->setGeometry(QRect(host->mapFromGlobal(global.topLeft()), global.size()));
        widget->show();
    }
    template <typename T>
    T* Stray(T* window) const
    {
        strays->push_back(window);
        return window;
    }
};

using Open = std::function<Opened(const Scene&, Spot)>;

struct Kind {
    QByteArray name;
    Open open;
    bool has_large = true;
    // A fault the library still has with content larger than the screen, said where the
    // row expects its body off the screen; null once the kind keeps it on.
    const char* large_fault = nullptr;
};

inline bool LastSeen(const QList<QWidget*>& rows)
{
    return !rows.isEmpty() && WhollySeen(rows.last());
}

template <typename Row>
QList<QWidget*> ShownRows(QWidget* menu)
{
    QList<QWidget*> rows;
    for (Row* row : menu->findChildren<Row*>())
        if (!row->isHidden()) rows.append(row);
    return rows;
}

inline bool LastIndexSeen(QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    if (!model || model->rowCount() == 0 || !view->viewport()->isVisible()) return false;
    const QRect local = view->visualRect(model->index(model->rowCount() - 1, 0));
    const QRect global(view->viewport()->mapToGlobal(local.topLeft()), local.size());
    return !local.isEmpty() && (SeenPart(view->viewport()) & global) == global;
}

inline QList<QPair<int, QString>> Entries(int count)
{
    QList<QPair<int, QString>> entries;
    for (int i = 1; i <= count; ++i) entries.append({i, QStringLiteral("Entry %1").arg(i)});
    return entries;
}

inline int RowCount(const Scene& scene)
{
    return scene.large ? kLargeRows : kOrdinaryRows;
}

// --- the kinds -----------------------------------------------------------------------

inline QString Describe(const QRect& rect)
{
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Turns the event loop until `window` shows, paints and has kept its place and opacity
// for kSettledMs.
inline bool Settle(QWidget* window, const std::function<QRect()>& body)
{
    QString last;
    QElapsedTimer unchanged;
    const auto settled = [&] {
        QString now;
        QDebug(&now) << body() << window->windowOpacity() << window->isVisible() << window->updatesEnabled();
        if (now != last || !unchanged.isValid()) {
            last = now;
            unchanged.start();
        }
        return window->isVisible() && window->updatesEnabled() && unchanged.elapsed() >= kSettledMs;
    };
    QElapsedTimer waited;
    waited.start();
    while (!settled() && waited.elapsed() < kSettleTimeoutMs) QTest::qWait(5);
    return settled();
}

// The rows of a sweep over `kinds`: every spot, both directions, both contents.
inline void AddRows(const std::vector<Kind>& kinds)
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("spot");
    QTest::addColumn<bool>("right_to_left");
    QTest::addColumn<bool>("large");
    for (int kind = 0; kind < int(kinds.size()); ++kind)
        for (int spot = 0; spot < int(std::size(kSpots)); ++spot)
            for (bool right_to_left : {false, true})
                for (bool large : {false, true}) {
                    if (large && !kinds[kind].has_large) continue;
                    QTest::addRow("%s/%s/%s/%s", kinds[kind].name.constData(), kSpotNames[spot],
                                  right_to_left ? "rtl" : "ltr", large ? "large" : "ordinary")
                        << kind << spot << right_to_left << large;
                }
}

// Opens the row's popup in `host` and checks that the user can reach all of it.
inline void RunRow(const std::vector<Kind>& kinds, QWidget* host, std::vector<QPointer<QWidget>>* strays)
{
    QFETCH(int, kind);
    QFETCH(int, spot);
    QFETCH(bool, right_to_left);
    QFETCH(bool, large);
    const Qt::LayoutDirection direction = right_to_left ? Qt::RightToLeft : Qt::LeftToRight;
    QApplication::setLayoutDirection(direction);
    host->setLayoutDirection(direction);

    const Scene scene{host, large, strays};
    Opened opened = kinds[kind].open(scene, kSpots[spot]);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(opened.window, "the popup was not found");
    QWidget* window = opened.window;
    if (!opened.body) opened.body = [window] { return Body(window); };
    QVERIFY2(Settle(window, opened.body), "the popup did not show and settle");

    const QRect screen = Available();
    const QRect body = opened.body();
    if (large && kinds[kind].large_fault) QEXPECT_FAIL("", kinds[kind].large_fault, Abort);
    QVERIFY2(screen.contains(body),
             qPrintable(QStringLiteral("body %1 off the screen %2").arg(Describe(body), Describe(screen))));

    // Beside its anchor, it takes the side that has room for it.
    const QRect& anchor = opened.anchor;
    bool room = false;
    if (opened.axis == Axis::Vertical)
        room = body.height() <= std::max(anchor.top() - screen.top(), screen.bottom() - anchor.bottom());
    else if (opened.axis == Axis::Horizontal)
        room = body.width() <= std::max(anchor.left() - screen.left(), screen.right() - anchor.right());
    if (room)
        QVERIFY2(
            !body.intersects(anchor),
            qPrintable(QStringLiteral("body %1 covers its anchor %2").arg(Describe(body), Describe(anchor))));

    if (!opened.last_row_seen) return;
    const QPoint wheel_at = opened.wheel_at ? opened.wheel_at() : body.center();
    for (int notch = 0; notch < kMaxNotches && !opened.last_row_seen(); ++notch) {
        TurnWheel(window, wheel_at);
        QCoreApplication::processEvents();
    }
    QVERIFY2(opened.last_row_seen(), "the last row cannot be brought into view");
}

}  // namespace popup_sweep
