// Both menu families against a real window manager: the pointer walks into a submenu
// and chooses a row, and a press elsewhere dismisses the menus, as a person does it.
#include "support/desktop_driver.h"

#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>
#include <orvane/windows/menus/ux_menu.h>
#include <orvane/windows/menus/ux_menu_item.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using orvane::Menu;
using orvane::MenuItem;
using orvane::UxMenu;
using orvane::UxMenuItem;

namespace {

// Menus open at the host's corner plus the offset, at (140, 140). The host also takes the outside
// press and holds the keyboard in the Escape test.
const QRect kHostGeometry(100, 100, 560, 420);
const QPoint kMenuOffset(40, 40);
// Also the unit for setting two menus side by side: the second one stands two row widths, 320
// pixels, to the right.
constexpr int kRowWidth = 160;
constexpr int kChosenEnum = 22;

QPoint CentreOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Near the right end of the row, still on it.
QPoint RightEndOf(QWidget* widget)
{
    // In a row 160 wide this is x = 140, at half its height.
    return widget->mapToGlobal(QPoint(widget->width() - 20, widget->height() / 2));
}

// The number goes into the row's "uItemEnum" property, and the tests expect it back as the
// argument of the menu's click signal. The width is set on each row here, whereas a themed menu
// gets one width for its whole content.
MenuItem* NewRow(const QString& text, int item_enum)
{
    auto* row = new MenuItem;
    row->SetText(text);
    row->setMinimumWidth(kRowWidth);
    row->setProperty("uItemEnum", item_enum);
    return row;
}

UxMenuItem* NewUxRow(const QString& text, int id)
{
    auto* row = new UxMenuItem;
    row->SetText(text);
    row->SetId(id);
    return row;
}

// A fixed-colour menu: "Open" (1), "More" with a submenu of "First" (21) and
// "Second" (22), "Quit" (3).
struct FixedMenu {
    FixedMenu()
    {
        auto* open = NewRow(QStringLiteral("Open"), 1);
        parent_row = NewRow(QStringLiteral("More"), 2);
        submenu = new Menu;
        submenu->AddItem(NewRow(QStringLiteral("First"), 21));
        chosen = NewRow(QStringLiteral("Second"), kChosenEnum);
        submenu->AddItem(chosen);
        parent_row->SetAttachedMenu(submenu);
        menu->AddItem(open);
        menu->AddItem(parent_row);
        menu->AddItem(NewRow(QStringLiteral("Quit"), 3));
    }
    // Shown, then placed: the window manager may map a tool window before it has taken
    // the position asked for, and Qt would then keep the one of the map.
    [[nodiscard]] bool ShowAt(const QPoint& p)
    {
        menu->show();
        // False when the window is not exposed in time. The move after it is only a request to the
        // window manager, so callers still wait with Placed().
        if (!QTest::qWaitForWindowExposed(menu.get())) return false;
        menu->move(p);
        return true;
    }

    // Initialised here, and so ready before the constructor body adds rows to it. The raw pointers
    // below are handles for the tests, which do not delete them.
    std::unique_ptr<Menu> menu = std::make_unique<Menu>();
    MenuItem* parent_row = nullptr;
    Menu* submenu = nullptr;
    MenuItem* chosen = nullptr;
};

// The same rows in a themed menu, with ids for enums.
struct ThemedMenu {
    ThemedMenu()
    {
        auto* open = NewUxRow(QStringLiteral("Open"), 1);
        parent_row = NewUxRow(QStringLiteral("More"), 2);
        submenu = new UxMenu(parent_row);
        submenu->AddItem(NewUxRow(QStringLiteral("First"), 21));
        chosen = NewUxRow(QStringLiteral("Second"), kChosenEnum);
        submenu->AddItem(chosen);
        submenu->SetContentWidth(kRowWidth);
        parent_row->SetAttachedMenu(submenu);
        menu->AddItem(open);
        menu->AddItem(parent_row);
        menu->AddItem(NewUxRow(QStringLiteral("Quit"), 3));
        menu->SetContentWidth(kRowWidth);
    }
    // The point is where the corner of the menu's body goes, not that of its window with the
    // shadow. There is no result to test, so callers rely on Placed().
    void ShowAt(const QPoint& p) { menu->Show(p); }

    std::unique_ptr<UxMenu> menu = std::make_unique<UxMenu>();
    UxMenuItem* parent_row = nullptr;
    UxMenu* submenu = nullptr;
    UxMenuItem* chosen = nullptr;
};

// Shown and where the server has it; a themed menu first places itself.
[[nodiscard]] bool Placed(QWidget* menu)
{
    // Polls until both hold or the time runs out; on a time-out the server is not asked and the
    // result is false.
    return QTest::qWaitFor([menu] { return menu->isVisible() && menu->updatesEnabled(); }) &&
           DesktopDriver::WaitForPlaced(menu);
}

}  // namespace

// Each test builds its menus as locals, so they are gone before cleanup() destroys the host. The
// spies come after the menus and go before them.
class TestDesktopMenus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void walkIntoTheSubmenuAndChoose();
    void themedWalkIntoTheSubmenuAndChoose();
    void outsidePressDismissesBoth();
    void escapeClosesEitherMenuWithItsSubmenu_data();
    void escapeClosesEitherMenuWithItsSubmenu();
    void openedAtTheScreensCornerBothLieOnIt();

private:
    std::unique_ptr<QWidget> host_;
};

void TestDesktopMenus::init()
{
    // Away from where the menus open: a pointer left at that place would hover a row as soon as
    // the menu appeared.
    QVERIFY(DesktopDriver::MovePointer({0, 0}));
    host_ = std::make_unique<QWidget>();
    host_->setGeometry(kHostGeometry);
    host_->show();
    QVERIFY(DesktopDriver::WaitForPlaced(host_.get()));
}

void TestDesktopMenus::cleanup()
{
    host_.reset();
}

void TestDesktopMenus::walkIntoTheSubmenuAndChoose()
{
    FixedMenu f;
    // A choice in the submenu has to be reported by both menus with the same number, so each gets
    // its own spy.
    QSignalSpy top(f.menu.get(), &Menu::MenuItemClicked);
    QSignalSpy sub(f.submenu, &Menu::MenuItemClicked);
    QVERIFY(f.ShowAt(host_->geometry().topLeft() + kMenuOffset));
    QVERIFY(Placed(f.menu.get()));

    QVERIFY(DesktopDriver::MovePointer(CentreOf(f.parent_row)));
    QTRY_VERIFY(f.submenu->isVisible());
    QVERIFY(Placed(f.submenu));
    // The pointer goes along the row to its end before crossing over, as a hand would; the submenu
    // has to stay open all the way.
    QVERIFY(DesktopDriver::MovePointer(RightEndOf(f.parent_row)));
    QVERIFY(DesktopDriver::MovePointer(CentreOf(f.chosen)));
    // The hover event arrives some time after the move, hence the wait. By then the parent row
    // must still be marked too, as the way to the open submenu.
    QTRY_COMPARE(f.chosen->property("uHover").toString(), QStringLiteral("true"));
    QCOMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));
    QVERIFY(f.submenu->isVisible());

    QVERIFY(DesktopDriver::Click(CentreOf(f.chosen)));
    // Only this check waits. The submenu's signal and the hiding of both menus must have happened
    // by the time the top menu's signal is seen.
    QTRY_COMPARE(top.count(), 1);
    QCOMPARE(top.at(0).at(0).toInt(), kChosenEnum);
    QCOMPARE(sub.count(), 1);
    QCOMPARE(sub.at(0).at(0).toInt(), kChosenEnum);
    QVERIFY(!f.menu->isVisible());
    QVERIFY(!f.submenu->isVisible());
}

void TestDesktopMenus::themedWalkIntoTheSubmenuAndChoose()
{
    ThemedMenu f;
    QSignalSpy top(f.menu.get(), &UxMenu::SignalItemClicked);
    QSignalSpy sub(f.submenu, &UxMenu::SignalItemClicked);
    QSignalSpy closed(f.menu.get(), &UxMenu::SignalClosed);
    const QPoint at = host_->geometry().topLeft() + kMenuOffset;
    f.ShowAt(at);
    QVERIFY(Placed(f.menu.get()));
    // mapToGlobal() of the frame's own origin gives the body's corner on the screen, so the shadow
    // around it must not shift the body from the point asked for.
    QCOMPARE(f.menu->GetContentFrame()->mapToGlobal(QPoint()), at);  // the body's corner

    QVERIFY(DesktopDriver::MovePointer(CentreOf(f.parent_row)));
    QTRY_VERIFY(f.submenu->isVisible());
    QVERIFY(Placed(f.submenu));
    QVERIFY(DesktopDriver::MovePointer(RightEndOf(f.parent_row)));
    QVERIFY(DesktopDriver::MovePointer(CentreOf(f.chosen)));
    QTRY_COMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));
    QVERIFY(f.submenu->isVisible());

    QVERIFY(DesktopDriver::Click(CentreOf(f.chosen)));
    QTRY_COMPARE(top.count(), 1);
    QCOMPARE(top.at(0).at(0).toInt(), kChosenEnum);
    QCOMPARE(sub.count(), 1);
    QCOMPARE(sub.at(0).at(0).toInt(), kChosenEnum);
    QVERIFY(!f.menu->isVisible());
    QVERIFY(!f.submenu->isVisible());
    QCOMPARE(closed.count(), 0);  // hidden, not closed
}

void TestDesktopMenus::outsidePressDismissesBoth()
{
    FixedMenu fixed;
    ThemedMenu themed;
    QVERIFY(fixed.ShowAt(host_->geometry().topLeft() + kMenuOffset));
    // At (460, 140), with the fixed menu at (140, 140): 320 pixels apart, so that neither covers
    // the other.
    themed.ShowAt(host_->geometry().topLeft() + kMenuOffset + QPoint(2 * kRowWidth, 0));
    QVERIFY(Placed(fixed.menu.get()));
    QVERIFY(Placed(themed.menu.get()));
    QSignalSpy will_close(fixed.menu.get(), &Menu::SignalWillClose);
    // Lives through both showings of the themed menu, so the zero at the end covers both times it
    // is hidden.
    QSignalSpy closed(themed.menu.get(), &UxMenu::SignalClosed);

    // A press on one menu is elsewhere for the other.
    QVERIFY(DesktopDriver::Click(CentreOf(fixed.menu->GetContainer())));
    QVERIFY(fixed.menu->isVisible());
    QTRY_VERIFY(!themed.menu->isVisible());
    // The first press hid it; it is shown again so that the next press has two menus to dismiss at
    // once.
    themed.ShowAt(host_->geometry().topLeft() + kMenuOffset + QPoint(2 * kRowWidth, 0));
    QVERIFY(Placed(themed.menu.get()));

    // The host's bottom right is (659, 519), so this is (629, 489), still on the host. The two
    // checks below make sure that no menu, shadow included, reaches that far.
    const QPoint elsewhere = host_->geometry().bottomRight() - QPoint(30, 30);
    QVERIFY(!fixed.menu->geometry().contains(elsewhere));
    QVERIFY(!themed.menu->geometry().contains(elsewhere));
    QVERIFY(DesktopDriver::Click(elsewhere));
    QTRY_VERIFY(!fixed.menu->isVisible());
    QTRY_VERIFY(!themed.menu->isVisible());
    // The fixed menu announces its closing once, for this press and not for the one on itself.
    QCOMPARE(will_close.count(), 1);
    QCOMPARE(closed.count(), 0);
}

void TestDesktopMenus::escapeClosesEitherMenuWithItsSubmenu_data()
{
    // Each row of the table is a full run of the test, with its own init() and cleanup().
    QTest::addColumn<bool>("themed");
    QTest::newRow("fixed colour") << false;
    QTest::newRow("themed") << true;
}

void TestDesktopMenus::escapeClosesEitherMenuWithItsSubmenu()
{
    // The submenu open; Escape from the keyboard.
    QFETCH(bool, themed);
    // Both menus are built in either run, but only the one chosen by the row is shown.
    FixedMenu fixed;
    ThemedMenu ux;
    const QPoint at = host_->geometry().topLeft() + kMenuOffset;
    // The cast gives both branches the common type QWidget*, so the rest of the test is the same
    // for either family.
    QWidget* menu = themed ? static_cast<QWidget*>(ux.menu.get()) : fixed.menu.get();
    QWidget* submenu = themed ? static_cast<QWidget*>(ux.submenu) : fixed.submenu;
    QWidget* parent_row = themed ? static_cast<QWidget*>(ux.parent_row) : fixed.parent_row;
    if (themed) {
        ux.ShowAt(at);
    } else {
        QVERIFY(fixed.ShowAt(at));
    }
    QVERIFY(Placed(menu));
    QVERIFY(DesktopDriver::MovePointer(CentreOf(parent_row)));
    QTRY_VERIFY(submenu->isVisible());
    QVERIFY(Placed(submenu));
    // The keyboard stays with the host, as the menus are tool windows: Escape reaches
    // them through the application.
    host_->activateWindow();
    // The key goes to whichever window has the keyboard, so it is sent only once the host is
    // active.
    QTRY_COMPARE(QApplication::activeWindow(), host_.get());

    QVERIFY(DesktopDriver::Key(QStringLiteral("Escape")));
    QTRY_VERIFY(!menu->isVisible());
    // No second wait: the submenu must be gone by the time its parent menu is.
    QVERIFY(!submenu->isVisible());
}

void TestDesktopMenus::openedAtTheScreensCornerBothLieOnIt()
{
    FixedMenu fixed;
    ThemedMenu ux;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Four pixels in from the corner of the area free of panels: with a last pixel of (1919, 1079)
    // this is (1915, 1075). A menu left there would hang off the screen on two sides.
    const QPoint corner = available.bottomRight() - QPoint(4, 4);
    // Moved before it is shown, unlike in ShowAt(), whose last step is the move: that would take
    // the menu back to the corner after any correction made on showing.
    fixed.menu->move(corner);
    fixed.menu->show();
    QVERIFY(Placed(fixed.menu.get()));
    // Only the body has to lie on the screen; the shadow may reach past its edge.
    QVERIFY(available.contains(fixed.menu->geometry().marginsRemoved(fixed.menu->GetShadowWidths())));
    ux.ShowAt(corner);
    QVERIFY(Placed(ux.menu.get()));
    // The frame's geometry is relative to the menu, so the menu's position is added to get screen
    // coordinates.
    QVERIFY(available.contains(ux.menu->GetContentFrame()->geometry().translated(ux.menu->pos())));
}

QTEST_MAIN(TestDesktopMenus)
#include "tst_menus.moc"
