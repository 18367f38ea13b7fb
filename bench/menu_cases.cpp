// Building and showing menus of many rows: each family beside a QMenu of as many
// actions, and each against itself with half the rows, where it must grow in line with
// its rows. A row of ours is a widget with an application-wide filter by design, so the
// comparison with QMenu has no bar.
#include "cases.h"
#include "harness.h"

#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>
#include <orvane/windows/menus/ux_menu.h>
#include <orvane/windows/menus/ux_menu_item.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPoint>

#include <functional>

namespace bench {
namespace {

constexpr int kRuns = 5;
constexpr int kBesideQt = 500;
constexpr int kFewer = 1000;
constexpr int kMore = 2000;
constexpr double kGrowthBar = 2.3;
constexpr int kMaxHeight = 400;
constexpr int kPlaceTimeoutMs = 5000;
const QPoint kAt(100, 100);

QString RowText(int row)
{
    return QStringLiteral("Menu row %1").arg(row);
}

// Turns the event loop until `done`, as a user's loop would while the menu opens.
void Settle(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents();
    } while (!done() && timer.elapsed() < kPlaceTimeoutMs);
    Expect(done(), "a menu did not show");
}

double BuildAndShowUxMenu(int rows)
{
    orvane::UxMenu* menu = nullptr;
    const double elapsed = Elapsed([&] {
        menu = new orvane::UxMenu;
        menu->SetContentMaxHeight(kMaxHeight);
        for (int row = 0; row < rows; ++row) {
            auto* item = new orvane::UxMenuItem;
            item->SetId(row);
            item->SetText(RowText(row));
            menu->AddItem(item);
        }
        menu->Show(kAt);
        Settle([menu] { return menu->isVisible() && menu->updatesEnabled(); });
    });
    delete menu;
    return elapsed;
}

double BuildAndShowMenu(int rows)
{
    orvane::Menu* menu = nullptr;
    const double elapsed = Elapsed([&] {
        menu = new orvane::Menu;
        for (int row = 0; row < rows; ++row) {
            auto* item = new orvane::MenuItem;
            item->setProperty("uItemEnum", row);
            item->SetText(RowText(row));
            menu->AddItem(item);
        }
        menu->move(kAt);
        menu->show();
        Settle([menu] { return menu->isVisible(); });
    });
    delete menu;
    return elapsed;
}

double BuildAndShowQMenu(int rows)
{
    QMenu* menu = nullptr;
    const double elapsed = Elapsed([&] {
        menu = new QMenu;
        for (int row = 0; row < rows; ++row) menu->addAction(RowText(row))->setData(row);
        menu->popup(kAt);
        Settle([menu] { return menu->isVisible(); });
    });
    delete menu;
    return elapsed;
}

Sample Of(double (*build)(int), int rows)
{
    return [build, rows] { return build(rows); };
}

}  // namespace

void BenchMenus(Report& report)
{
    report.AddTimeWithoutBar(
        QStringLiteral("build and show a 500-row UxMenu vs QMenu"),
        SampleAlternately(kRuns, Of(BuildAndShowUxMenu, kBesideQt), Of(BuildAndShowQMenu, kBesideQt)));
    report.AddTimeWithoutBar(
        QStringLiteral("build and show a 500-row Menu vs QMenu"),
        SampleAlternately(kRuns, Of(BuildAndShowMenu, kBesideQt), Of(BuildAndShowQMenu, kBesideQt)));
    report.AddTime(QStringLiteral("UxMenu of 2000 rows vs itself with 1000"),
                   SampleAlternately(kRuns, Of(BuildAndShowUxMenu, kMore), Of(BuildAndShowUxMenu, kFewer)),
                   kGrowthBar);
    report.AddTime(QStringLiteral("Menu of 2000 rows vs itself with 1000"),
                   SampleAlternately(kRuns, Of(BuildAndShowMenu, kMore), Of(BuildAndShowMenu, kFewer)),
                   kGrowthBar);
}

}  // namespace bench
