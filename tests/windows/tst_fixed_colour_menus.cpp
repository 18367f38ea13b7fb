// The fixed-colour menu: its rows and separators, clicks, submenus, dismissal, and the
// caller's slots that clear or delete it.
#include "menu_fixtures.h"

#include <orvane/controls/labels/label.h>
#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>
#include <orvane/windows/menus/menu_separator.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QSignalSpy>

using orvane::Label;
using orvane::Menu;
using orvane::MenuItem;
using orvane::MenuSeparator;
using orvane::UxMenu;

// Opens real menus on the screen, moves the pointer, presses, scrolls and types as a user would,
// and checks geometry, visibility and the order of the signals. Many of the tests start from
// MenuFixture, a shown menu with a submenu beside a host window; the others build their own menus
// where the order of making or the number of rows matters. Exposed() comes before any input, and
// OpenSubmenu() before anything aimed at the submenu. The only state shared between tests is the
// application font, saved at the start and handed back after each run along with the pointer's
// place.
Q_DECLARE_METATYPE(QMargins)

namespace {

// The default shadow of the fixed-colour menus, on every side.
constexpr int kShadow = 10;

// The part of the menu inside its shadow, in screen coordinates. With 10-pixel margins, a 200x100
// menu at 50,50 has its body at 60,60, sized 180x80.
QRect BodyOf(Menu* menu)
{
    return menu->geometry().marginsRemoved(menu->GetShadowWidths());
}

// Reads the label by its object name and does not check for null, so the row must have such a
// label.
QString TextOf(MenuItem* row)
{
    return row->findChild<Label*>(QStringLiteral("text_label_"))->Text();
}

// A fixed-colour menu with a plain row (enum 1), a row without an enum and a row whose
// submenu holds one row (enum 21), beside a host window for presses elsewhere.
struct MenuFixture {
    // The menu member already exists when this body runs. The submenu hangs on its row and the
    // rows on the menu, so destroying the menu frees them all.
    MenuFixture()
    {
        host.setGeometry(kHostGeometry);
        host.show();
        plain = NewRow(QStringLiteral("Plain"), 1);
        no_enum = NewRow(QStringLiteral("No enum"));
        parent_row = NewRow(QStringLiteral("More"));
        submenu = new Menu;
        sub_row = NewRow(QStringLiteral("Inner"), 21);
        submenu->AddItem(sub_row);
        parent_row->SetAttachedMenu(submenu);
        menu->AddItem(plain);
        menu->AddItem(no_enum);
        menu->AddItem(parent_row);
        menu->move(kMenuAt);
        menu->show();
    }
    // To be called before any input. Both windows are waited for, because some tests press on the
    // host as well.
    bool Exposed() { return QTest::qWaitForWindowExposed(&host) && QTest::qWaitForWindowExposed(menu.get()); }
    // The pointer over the row is all that opens the submenu. It must be visible as soon as
    // MoveTo() returns; if not, this gives false without waiting for a window that will not come.
    bool OpenSubmenu()
    {
        MoveTo(menu.get(), CentreOf(parent_row));
        return submenu->isVisible() && QTest::qWaitForWindowExposed(submenu);
    }

    QWidget host;
    // The sole owner. The raw pointers below only look into its tree and dangle once the menu or
    // the object they point to is deleted.
    std::unique_ptr<Menu> menu = std::make_unique<Menu>();
    MenuItem* plain = nullptr;
    MenuItem* no_enum = nullptr;
    MenuItem* parent_row = nullptr;
    Menu* submenu = nullptr;
    MenuItem* sub_row = nullptr;
};

// Rows 1 to 3 at their natural widths, then changed as the table row says.
void FillForReshow(Menu* menu)
{
    // Numbered from 1, because 0 is what a row without an enum reports.
    for (int item_enum = 1; item_enum <= 3; ++item_enum) {
        auto* row = new MenuItem;
        row->SetText(QStringLiteral("Row %1").arg(item_enum));
        // The number is a dynamic property of the row. The setters that take an enum look for it,
        // and a click reports it.
        row->setProperty("uItemEnum", item_enum);
        menu->AddItem(row);
    }
}

// An unknown name falls into the last branch, so the strings here must match the table's exactly.
void ChangeForReshow(Menu* menu, const QString& change)
{
    if (change == QStringLiteral("longer text")) {
        menu->SetItemText(2, QStringLiteral("A row whose text is a good deal longer than before"));
    } else if (change == QStringLiteral("shorter text")) {
        for (int item_enum = 1; item_enum <= 3; ++item_enum)
            menu->SetItemText(item_enum, QStringLiteral("A"));
    } else if (change == QStringLiteral("more rows")) {
        // Six more rows on top of the three, nine in all.
        for (int item_enum = 4; item_enum <= 9; ++item_enum)
            menu->AddItem(NewRow(QStringLiteral("More"), item_enum));
    } else {
        // Leaves one row showing. The other two stay in the menu, hidden, and must not take up
        // room in its size.
        menu->SetItemVisible(2, false);
        menu->SetItemVisible(3, false);
    }
}

}  // namespace

// Qt Test calls initTestCase() once before the tests, and cleanup() after each test function and
// after each row of its table.
class TestFixedColourMenus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void menuItemForm();
    void menuItemMargins_data();
    void menuItemMargins();
    void menuSeparatorForm();
    void clickClosesTheMenuThenReportsTheEnum_data();
    void clickClosesTheMenuThenReportsTheEnum();
    void shownAgainLandsAsAFreshShow_data();
    void shownAgainLandsAsAFreshShow();
    void submenuOpensBesideItsRowAndHidesWhenLeft();
    void submenuShownByTheHostFollowsItsRow();
    void submenuRowReportsThroughBothMenus();
    void outsidePressRules();
    void itemSettersChangeTheFirstMatch();
    void applicationDeactivationDismissesEveryMenu();
    void slotMayClearOrDeleteTheMenu_data();
    void slotMayClearOrDeleteTheMenu();
    void destroyedSubmenuIsForgotten();
    void onlyOpenSubmenusKeepTheMenu_data();
    void onlyOpenSubmenusKeepTheMenu();
    void pressOnAnOpenSubmenusShadowKeepsTheMenu_data();
    void pressOnAnOpenSubmenusShadowKeepsTheMenu();
    void menuLiesOnTheScreenWhereverItIsShown_data();
    void menuLiesOnTheScreenWhereverItIsShown();
    void submenuLiesOnTheScreenBesideItsRow_data();
    void submenuLiesOnTheScreenBesideItsRow();
    void tallMenuIsCutAndEveryRowCanBeReached();
    void escapeClosesTheMenuAndItsSubmenus_data();
    void escapeClosesTheMenuAndItsSubmenus();

private:
    // The application font as it was before any test; cleanup() hands it to RestoreLook(), since
    // some tests set a look of their own.
    QFont font_;
};

void TestFixedColourMenus::initTestCase()
{
    font_ = QApplication::font();
}

// Runs after a failed test too, so a changed look does not leak into the next one. The pointer is
// parked in the corner so that it does not rest where the last test left it, perhaps over a row of
// the next menu.
void TestFixedColourMenus::cleanup()
{
    QCursor::setPos(0, 0);
    RestoreLook(font_);
}

void TestFixedColourMenus::menuItemForm()
{
    MenuItem row;
    QCOMPARE(row.objectName(), QStringLiteral("MenuItem"));
    QCOMPARE(row.height(), 31);
    QCOMPARE(row.minimumHeight(), 31);
    QCOMPARE(row.maximumHeight(), 31);
    auto* layout = qobject_cast<QHBoxLayout*>(row.layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->contentsMargins(), QMargins());
    // Icon, spacer, text, spacer, shortcut, indicator.
    QCOMPARE(layout->count(), 6);
    // The positions are fixed: hidden widgets keep their places, so the indexes used below hold
    // whichever parts are showing.
    QCOMPARE(layout->itemAt(0)->widget(), row.GetLeftIcon());
    QCOMPARE(layout->itemAt(0)->widget()->objectName(), QStringLiteral("left_icon_label_"));
    QCOMPARE(layout->itemAt(2)->widget()->objectName(), QStringLiteral("text_label_"));
    QCOMPARE(layout->itemAt(4)->widget()->objectName(), QStringLiteral("shotcut_label_"));
    QCOMPARE(layout->itemAt(5)->widget()->objectName(), QStringLiteral("right_icon_label_"));
    QVERIFY(layout->itemAt(1)->spacerItem());
    QVERIFY(layout->itemAt(3)->spacerItem());
    QCOMPARE(row.GetLeftIcon()->size(), QSize(16, 16));
    QCOMPARE(layout->itemAt(5)->widget()->size(), QSize(12, 12));
    // The row itself is not shown, so isVisible() would be false for all its children. isHidden()
    // singles out those that were hidden on purpose.
    QVERIFY(row.GetLeftIcon()->isHidden());
    QVERIFY(layout->itemAt(4)->widget()->isHidden());
    QVERIFY(layout->itemAt(5)->widget()->isHidden());
    QVERIFY(!row.GetAttachedMenu());

    row.SetText(QStringLiteral("Open"));
    QCOMPARE(TextOf(&row), QStringLiteral("Open"));
    row.SetShotcut(QStringLiteral("Ctrl+O"));
    QCOMPARE(qobject_cast<QLabel*>(layout->itemAt(4)->widget())->text(), QStringLiteral("Ctrl+O"));
    QVERIFY(!layout->itemAt(4)->widget()->isHidden());
    QCOMPARE(layout->itemAt(1)->geometry().width(), 0);  // not laid out yet: sizes below
    // The size hint is what the spacer asks for, and it can be read without showing the row. The
    // second spacer is 20 wide because a shortcut has been set.
    QCOMPARE(layout->itemAt(1)->sizeHint().width(), 8);
    QCOMPARE(layout->itemAt(3)->sizeHint().width(), 20);

    MenuItem named;
    named.setObjectName(QStringLiteral("mine"));
    // A row made with a parent still gets its default name and not the parent's. The temporary
    // dies at the end of the statement and leaves the parent's children again.
    QCOMPARE(MenuItem(&named).objectName(), QStringLiteral("MenuItem"));
}

void TestFixedColourMenus::menuItemMargins_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("submenu");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("text_spacing");

    // Each side follows its own rule: left is 12 with an icon and 16 without; right is 12 with a
    // shortcut or submenu and 24 without; top and bottom are 10 when custom. The text spacing is
    // 20 only with a shortcut.
    QTest::newRow("bare") << false << QString() << false << false << QMargins(16, 0, 24, 0) << 0;
    QTest::newRow("icon") << true << QString() << false << false << QMargins(12, 0, 24, 0) << 0;
    QTest::newRow("shortcut") << false << QStringLiteral("Ctrl+C") << false << false << QMargins(16, 0, 12, 0)
                              << 20;
    QTest::newRow("submenu") << false << QString() << true << false << QMargins(16, 0, 12, 0) << 0;
    QTest::newRow("shortcut and submenu")
        << true << QStringLiteral("F2") << true << false << QMargins(12, 0, 12, 0) << 20;
    QTest::newRow("custom bare") << false << QString() << false << true << QMargins(16, 10, 24, 10) << 0;
    QTest::newRow("custom icon") << true << QString() << false << true << QMargins(12, 10, 24, 10) << 0;
}

void TestFixedColourMenus::menuItemMargins()
{
    QFETCH(bool, icon);
    QFETCH(QString, shortcut);
    QFETCH(bool, submenu);
    QFETCH(bool, custom);
    QFETCH(QMargins, margins);
    QFETCH(int, text_spacing);

    MenuItem row;
    row.SetCustomMarginsAndSpacings(custom);
    QCOMPARE(row.contentsMargins(), QMargins(16, 0, 24, 0));  // stored only
    // The row becomes the parent of the submenu, so the test does not delete it.
    if (submenu) row.SetAttachedMenu(new Menu);
    // An empty shortcut and a hidden icon must still recompute the margins: in the "custom bare"
    // row these two calls are what bring in the 10 pixels above and below.
    row.SetShotcut(shortcut);
    row.SetLeftIconVisible(icon);
    QCOMPARE(row.contentsMargins(), margins);
    QCOMPARE(row.layout()->itemAt(1)->sizeHint().width(), 8);
    QCOMPARE(row.layout()->itemAt(3)->sizeHint().width(), text_spacing);

    // Clearing the shortcut again gives the margin of a row without one.
    row.SetShotcut(QString());
    QVERIFY(row.layout()->itemAt(4)->widget()->isHidden());
    // A submenu alone is enough to keep the narrow margin. The "shortcut" row goes back from 12 to
    // 24, the "shortcut and submenu" row stays at 12.
    QCOMPARE(row.contentsMargins().right(), submenu ? 12 : 24);
    // The height is fixed, so custom margins of 10 above and below come out of the row's own 31
    // pixels.
    QCOMPARE(row.height(), 31);
}

void TestFixedColourMenus::menuSeparatorForm()
{
    MenuSeparator separator;
    QCOMPARE(separator.objectName(), QStringLiteral("MenuSeparator"));
    QCOMPARE(separator.minimumHeight(), 1);
    QCOMPARE(separator.maximumHeight(), 1);
    QCOMPARE(separator.layout()->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(separator.layout()->contentsMargins(), QMargins());
    auto* line = separator.findChild<QFrame*>(QStringLiteral("line_"));
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->frameShadow(), QFrame::Plain);
    QCOMPARE(line->lineWidth(), 0);
    QCOMPARE(line->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(line->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    Menu menu;
    menu.AddSeparator(9);
    auto* added = menu.findChild<MenuSeparator*>();
    QVERIFY(added);
    QCOMPARE(added->property("uItemEnum").toInt(), 9);
    // The separator is placed in the container inside the shadow, not directly in the menu window.
    QCOMPARE(added->parentWidget(), menu.GetContainer());
}

void TestFixedColourMenus::clickClosesTheMenuThenReportsTheEnum_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("item_enum");
    QTest::newRow("with enum") << 0 << 1;
    // A row without the property is expected to report 0, so a caller who gives a row the number 0
    // could not tell the two apart.
    QTest::newRow("without enum") << 1 << 0;
}

void TestFixedColourMenus::clickClosesTheMenuThenReportsTheEnum()
{
    QFETCH(int, row);
    QFETCH(int, item_enum);
    MenuFixture f;
    QVERIFY(f.Exposed());
    QVERIFY(f.menu->windowFlags().testFlag(Qt::Tool));
    QSignalSpy will_close(f.menu.get(), &Menu::SignalWillClose);
    // A spy records only the arguments. The lambda also notes whether the menu was visible at the
    // moment of the signal, which cannot be found out afterwards.
    QList<int> reported;
    QList<bool> visible_then;
    connect(f.menu.get(), &Menu::MenuItemClicked, this, [&](int e) {
        reported.append(e);
        visible_then.append(f.menu->isVisible());
    });

    ClickAt(f.menu.get(), CentreOf(row == 0 ? f.plain : f.no_enum));
    QCOMPARE(reported, QList<int>{item_enum});
    // Hidden before the report, so a slot may open a dialog without the menu standing over it.
    QCOMPARE(visible_then, QList<bool>{false});
    QCOMPARE(will_close.count(), 1);
}

void TestFixedColourMenus::shownAgainLandsAsAFreshShow_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("longer text") << QStringLiteral("longer text");
    QTest::newRow("shorter text") << QStringLiteral("shorter text");
    QTest::newRow("more rows") << QStringLiteral("more rows");
    QTest::newRow("fewer rows") << QStringLiteral("fewer rows");
}

// The expected geometry is taken from a second menu that has the same rows and changes but was not
// shown before. Fixed numbers would not do, as the widths depend on the font.
void TestFixedColourMenus::shownAgainLandsAsAFreshShow()
{
    QFETCH(QString, change);
    const QPoint elsewhere(300, 200);
    Menu again;
    FillForReshow(&again);
    again.move(kMenuAt);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    ChangeForReshow(&again, change);
    // Moved and shown while it is still on the screen, so the size kept from the first show must
    // give way to that of the changed rows.
    again.move(elsewhere);
    again.show();

    Menu fresh;
    FillForReshow(&fresh);
    ChangeForReshow(&fresh, change);
    fresh.move(elsewhere);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QTRY_COMPARE(again.geometry(), fresh.geometry());
}

void TestFixedColourMenus::submenuOpensBesideItsRowAndHidesWhenLeft()
{
    MenuFixture f;
    QVERIFY(f.Exposed());
    QCOMPARE(f.submenu->parentWidget(), f.parent_row);
    // A child of its row and yet a window of its own: the row owns it, while it has its own place
    // on the screen.
    QVERIFY(f.submenu->isWindow());
    QVERIFY(f.submenu->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!f.parent_row->findChild<QWidget*>(QStringLiteral("right_icon_label_"))->isHidden());
    QSignalSpy clicked(f.parent_row, &MenuItem::clicked);
    QSignalSpy reported(f.menu.get(), &Menu::MenuItemClicked);

    QVERIFY(f.OpenSubmenu());
    QCOMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));
    // Half the default 10-pixel shadow overlaps the row.
    QCOMPARE(f.submenu->pos(), f.parent_row->mapToGlobal(QPoint(f.parent_row->width() - 5, 0)));

    // A click on the row only keeps its submenu open.
    ClickAt(f.menu.get(), CentreOf(f.parent_row));
    // A row with a submenu does not emit clicked, so the menu has nothing to report or to close
    // on.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(reported.count(), 0);
    QVERIFY(f.menu->isVisible());
    QVERIFY(f.submenu->isVisible());

    // Into the submenu: the row stays highlighted.
    MoveTo(f.submenu, CentreOf(f.sub_row));
    // Retried, as the highlight may be settled only once the event loop has handled the pointer's
    // change of window.
    QTRY_COMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));
    QVERIFY(f.submenu->isVisible());

    // Away over another row, then over another window: the submenu goes.
    MoveTo(f.menu.get(), CentreOf(f.plain));
    // A second move, one pixel on, so that a move within the plain row follows the one that enters
    // it.
    MoveTo(f.menu.get(), CentreOf(f.plain) + QPoint(1, 0));
    QTRY_VERIFY(!f.submenu->isVisible());
    QCOMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("false"));
    // Opening it again proves that hiding left the submenu attached and usable.
    QVERIFY(f.OpenSubmenu());
    MoveTo(&f.host, kHostGeometry.center());
    MoveTo(&f.host, kHostGeometry.center() + QPoint(1, 0));
    QTRY_VERIFY(!f.submenu->isVisible());
}

// Shown by the host, not by the pointer over its row: the row keeps it as its own,
// highlighted while the pointer is in it and hidden once the pointer is over neither.
void TestFixedColourMenus::submenuShownByTheHostFollowsItsRow()
{
    MenuFixture f;
    QVERIFY(f.Exposed());
    // Unlike a submenu opened by its row, this one does not overlap it: its window starts exactly
    // at the row's right edge.
    f.submenu->move(f.parent_row->mapToGlobal(QPoint(f.parent_row->width(), 0)));
    f.submenu->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.submenu));

    MoveTo(f.submenu, CentreOf(f.sub_row));
    QTRY_COMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));
    MoveTo(f.menu.get(), CentreOf(f.plain));
    MoveTo(f.menu.get(), CentreOf(f.plain) + QPoint(1, 0));
    QTRY_VERIFY(!f.submenu->isVisible());
    QCOMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("false"));
}

void TestFixedColourMenus::submenuRowReportsThroughBothMenus()
{
    MenuFixture f;
    QVERIFY(f.Exposed());
    QVERIFY(f.OpenSubmenu());
    QStringList order;
    // The second number is isVisible() printed as 0 or 1, so "sub 21 0" means row 21 reported with
    // the submenu already hidden.
    connect(f.submenu, &Menu::MenuItemClicked, this,
            [&](int e) { order.append(QStringLiteral("sub %1 %2").arg(e).arg(f.submenu->isVisible())); });
    connect(f.menu.get(), &Menu::MenuItemClicked, this,
            [&](int e) { order.append(QStringLiteral("top %1 %2").arg(e).arg(f.menu->isVisible())); });

    ClickAt(f.submenu, CentreOf(f.sub_row));
    // One click gives two reports with the same enum, the submenu's first. A caller connected only
    // to the top menu still learns of it.
    QCOMPARE(order, (QStringList{QStringLiteral("sub 21 0"), QStringLiteral("top 21 0")}));
    QVERIFY(!f.submenu->isVisible());
}

void TestFixedColourMenus::outsidePressRules()
{
    MenuFixture f;
    QVERIFY(f.Exposed());
    QVERIFY(f.OpenSubmenu());

    // A press on the parent row keeps the submenu; one in the body keeps the menu.
    ClickAt(f.menu.get(), f.parent_row->mapToGlobal(QPoint(10, f.parent_row->height() / 2)));
    QVERIFY(f.submenu->isVisible());
    QVERIFY(f.menu->isVisible());
    // The submenu counts as part of the menu.
    QTest::mousePress(f.submenu->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
    // Checked between press and release, because the press is what could dismiss. The point 2,2 is
    // in the submenu's shadow but also over the parent row, since the submenu's window starts 5
    // pixels inside that row.
    QVERIFY(f.menu->isVisible());
    QTest::mouseRelease(f.submenu->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));

    // The shadow margin is outside: it closes the menu, and the submenu with it.
    const QPoint on_shadow = f.menu->geometry().topLeft() + QPoint(3, 3);
    // The point is 3 pixels in from the corner, well inside the 10-pixel shadow and so outside the
    // body.
    QSignalSpy will_close(f.menu.get(), &Menu::SignalWillClose);
    ClickAt(f.menu.get(), on_shadow);
    QVERIFY(!f.menu->isVisible());
    QVERIFY(!f.submenu->isVisible());
    // The submenu closes along with it, but the top menu announces its own close just once.
    QCOMPARE(will_close.count(), 1);

    // A press in another window closes a shown menu; it can be shown again.
    f.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.menu.get()));
    ClickAt(&f.host, kHostGeometry.center());
    QVERIFY(!f.menu->isVisible());
    // The spy has been counting since the first close, hence 2.
    QCOMPARE(will_close.count(), 2);
}

void TestFixedColourMenus::itemSettersChangeTheFirstMatch()
{
    Menu menu;
    auto* parent_row = NewRow(QStringLiteral("More"), 5);
    auto* submenu = new Menu;
    auto* inner = NewRow(QStringLiteral("Inner"), 7);
    submenu->AddItem(inner);
    submenu->AddSeparator(3);
    parent_row->SetAttachedMenu(submenu);
    auto* later = NewRow(QStringLiteral("Later"), 7);
    menu.AddItem(parent_row);
    menu.AddItem(later);
    menu.AddSeparator(3);
    // Taken by position: the two rows hold 0 and 1. A findChild() from the menu could just as well
    // come upon the separator in the submenu.
    auto* outer_separator = menu.GetContainer()->layout()->itemAt(2)->widget();

    // Depth first: the submenu's row and separator come before the later ones.
    menu.SetItemText(7, QStringLiteral("Changed"));
    QCOMPARE(TextOf(inner), QStringLiteral("Changed"));
    QCOMPARE(TextOf(later), QStringLiteral("Later"));
    menu.SetItemObjectName(7, QStringLiteral("renamed"));
    QCOMPARE(inner->objectName(), QStringLiteral("renamed"));
    QCOMPARE(later->objectName(), QStringLiteral("MenuItem"));
    menu.SetItemVisible(7, false);
    // Neither menu is shown here, so isHidden() is asked and not isVisible().
    QVERIFY(inner->isHidden());
    QVERIFY(!later->isHidden());
    menu.SetSeparatorVisible(3, false);
    QVERIFY(submenu->findChild<MenuSeparator*>()->isHidden());
    QVERIFY(!outer_separator->isHidden());

    // No match: nothing.
    menu.SetItemText(99, QStringLiteral("none"));
    QCOMPARE(TextOf(later), QStringLiteral("Later"));
}

void TestFixedColourMenus::applicationDeactivationDismissesEveryMenu()
{
    MenuFixture f;
    UxMenuFixture ux;
    QVERIFY(f.Exposed());
    // A menu of the other family is open at the same time, to show that one event dismisses both.
    QVERIFY(ux.ShowAt(QPoint(300, 60)));
    QSignalSpy ux_closed(ux.menu.get(), &UxMenu::SignalClosed);
    QVERIFY(f.OpenSubmenu());

    QEvent deactivate(QEvent::ApplicationDeactivate);
    // Handed straight to the application, without a real change of focus. sendEvent() returns
    // after the event has been handled, so the checks need no wait.
    QApplication::sendEvent(qApp, &deactivate);
    QVERIFY(!f.menu->isVisible());
    QVERIFY(!f.submenu->isVisible());
    QVERIFY(!ux.menu->isVisible());
    QCOMPARE(ux_closed.count(), 0);  // hidden, not closed
}

void TestFixedColourMenus::slotMayClearOrDeleteTheMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("clear and refill") << QStringLiteral("clear");
    QTest::newRow("delete the menu") << QStringLiteral("delete menu");
    QTest::newRow("delete the row") << QStringLiteral("delete row");
}

void TestFixedColourMenus::slotMayClearOrDeleteTheMenu()
{
    QFETCH(QString, action);
    MenuFixture f;
    QVERIFY(f.Exposed());
    // The QPointers tell which objects are gone. After some of these actions the plain pointers in
    // the fixture must not be used.
    QPointer<Menu> menu(f.menu.get());
    QPointer<MenuItem> old_row(f.plain);
    QPointer<Menu> old_submenu(f.submenu);
    MenuItem* fresh = nullptr;
    int reports = 0;
    bool kept_until_its_signal_ends = false;
    if (action == QStringLiteral("delete row")) {
        // The caller's own connection, made before the menu's.
        auto* row = NewRow(QStringLiteral("Self-deleting"), 4);
        // Slots run in the order they were connected, so this one has to be connected before
        // AddItem(). It deletes the row in the middle of the row's own signal.
        connect(row, &MenuItem::clicked, this, [row] { delete row; });
        f.menu->AddItem(row);
        old_row = row;
        // The menu is already on the screen. Without a new size the added row might lie outside
        // the window and miss the click.
        f.menu->adjustSize();
    }
    connect(f.menu.get(), &Menu::MenuItemClicked, this, [&](int) {
        ++reports;
        if (action == QStringLiteral("clear")) {
            menu->Clear();
            // The row that was clicked is still emitting at this point. Clear() must take it out
            // of sight but leave it alive until its signal has ended.
            kept_until_its_signal_ends = old_row && old_row->isHidden();
            fresh = NewRow(QStringLiteral("Fresh"), 1);
            menu->AddItem(fresh);
            // The old row has the enum 1 as well and may still exist. The text must reach the new
            // row, so a cleared row no longer counts in the search.
            menu->SetItemText(1, QStringLiteral("Refilled"));
        } else if (action == QStringLiteral("delete menu")) {
            // Destroys the menu while it is emitting this very signal, so the menu may not touch
            // itself after the slot returns.
            f.menu.reset();
        }
    });

    QTRY_VERIFY(old_row->isVisible());
    ClickAt(f.menu.get(), CentreOf(old_row));
    if (action == QStringLiteral("clear")) {
        QCOMPARE(reports, 1);
        QVERIFY(kept_until_its_signal_ends);
        QCOMPARE(TextOf(fresh), QStringLiteral("Refilled"));
        // The deletion is deferred to the event loop, hence the retry. The old submenu goes too,
        // along with the row that owned it.
        QTRY_VERIFY(!old_row);
        QTRY_VERIFY(!old_submenu);
        // Only the new row is left in the layout.
        QCOMPARE(menu->GetContainer()->layout()->count(), 1);
    } else if (action == QStringLiteral("delete menu")) {
        QCOMPARE(reports, 1);
        QVERIFY(!menu);
        QVERIFY(!old_row);
    } else {
        // Qt drops the menu's connection with the row, yet the menu still closes and reports.
        QVERIFY(!old_row);
        QVERIFY(menu);
        QCOMPARE(reports, 1);
        QVERIFY(!menu->isVisible());
    }
}

void TestFixedColourMenus::destroyedSubmenuIsForgotten()
{
    MenuFixture f;
    QVERIFY(f.Exposed());
    QVERIFY(f.OpenSubmenu());
    // The row owns the submenu, but a QObject leaves its parent when deleted, so it is not freed
    // twice. The fixture's pointer dangles from here on and is not used again.
    delete f.submenu;
    QVERIFY(!f.parent_row->GetAttachedMenu());

    QSignalSpy clicked(f.parent_row, &MenuItem::clicked);
    QSignalSpy reported(f.menu.get(), &Menu::MenuItemClicked);
    // Takes the pointer off the row first, so that the click enters it anew, now with no submenu
    // to open.
    MoveTo(f.menu.get(), CentreOf(f.plain));
    ClickAt(f.menu.get(), CentreOf(f.parent_row));
    QCOMPARE(clicked.count(), 1);  // an ordinary row now: it closes the menu and reports
    QVERIFY(!f.menu->isVisible());
    QCOMPARE(reported.count(), 1);
    // The row was made without an enum, so it reports 0.
    QCOMPARE(reported.at(0).at(0).toInt(), 0);
}

void TestFixedColourMenus::onlyOpenSubmenusKeepTheMenu_data()
{
    QTest::addColumn<bool>("opened_before");
    QTest::newRow("submenu never opened") << false;
    QTest::newRow("where the submenu stood") << true;
}

void TestFixedColourMenus::onlyOpenSubmenusKeepTheMenu()
{
    QFETCH(bool, opened_before);
    MenuFixture f;
    QVERIFY(f.Exposed());
    QWidget other;
    QPoint at;
    if (opened_before) {
        QVERIFY(f.OpenSubmenu());
        // Where the submenu stands now. It is then closed by leaving it, and a press at that spot
        // must count as outside, even though the hidden window still remembers its place.
        at = f.submenu->geometry().center();
        MoveTo(f.menu.get(), CentreOf(f.plain));
        MoveTo(f.menu.get(), CentreOf(f.plain) + QPoint(1, 0));
        QTRY_VERIFY(!f.submenu->isVisible());
    } else {
        // A window never shown has the geometry of a new one, over the top-left corner.
        at = QPoint(300, 300);
        // Makes sure the case really tests something: the point has to lie within the geometry of
        // the submenu that was not opened.
        QVERIFY(f.submenu->geometry().contains(at));
    }
    // The point must also miss the menu itself, or the press would say nothing about the submenu.
    QVERIFY(!f.menu->geometry().contains(at));
    // A 60x60 window around the point, so that the press lands on a plain window of the
    // application.
    other.setGeometry(QRect(at - QPoint(30, 30), QSize(60, 60)));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    QSignalSpy will_close(f.menu.get(), &Menu::SignalWillClose);
    ClickAt(&other, at);
    QVERIFY(!f.menu->isVisible());
    QTRY_COMPARE(will_close.count(), 1);
}

void TestFixedColourMenus::pressOnAnOpenSubmenusShadowKeepsTheMenu_data()
{
    // The filters run in the reverse order of the menus' making; the outcome must not.
    QTest::addColumn<bool>("submenu_first");
    QTest::newRow("menu made first") << false;
    QTest::newRow("submenu made first") << true;
}

void TestFixedColourMenus::pressOnAnOpenSubmenusShadowKeepsTheMenu()
{
    QFETCH(bool, submenu_first);
    // Made here or after the menu, depending on the row. Either way it is attached to a row of the
    // menu below, which then owns and frees it.
    Menu* submenu = submenu_first ? new Menu : nullptr;
    Menu menu;
    if (!submenu) submenu = new Menu;
    submenu->AddItem(NewRow(QStringLiteral("Inner"), 21));
    auto* parent_row = NewRow(QStringLiteral("More"));
    parent_row->SetAttachedMenu(submenu);
    menu.AddItem(NewRow(QStringLiteral("Plain"), 1));
    menu.AddItem(parent_row);
    menu.move(kMenuAt);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    MoveTo(&menu, CentreOf(parent_row));
    QVERIFY(submenu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(submenu));

    // The submenu's right shadow: outside its body, inside its geometry, clear of the menu.
    const QRect outer = submenu->geometry();
    // Three pixels in from the right edge, so within the 10-pixel shadow, and at half height to
    // stay away from the corners.
    const QPoint on_shadow(outer.right() - 3, outer.center().y());
    QVERIFY(!menu.geometry().contains(on_shadow));
    QSignalSpy will_close(&menu, &Menu::SignalWillClose);
    QSignalSpy submenu_will_close(submenu, &Menu::SignalWillClose);
    ClickAt(submenu, on_shadow);
    // The submenu takes the press as outside its own body and closes, while to the menu it is
    // still inside an open submenu. One press closes one level only.
    QVERIFY(!submenu->isVisible());
    QVERIFY(menu.isVisible());
    QTRY_COMPARE(submenu_will_close.count(), 1);
    QCOMPARE(will_close.count(), 0);
}

void TestFixedColourMenus::menuLiesOnTheScreenWhereverItIsShown_data()
{
    AddScreenPlacesTable();
}

// Runs over many places and looks, and works out the expected position per axis from the size the
// menu really got, since that varies with the font.
void TestFixedColourMenus::menuLiesOnTheScreenWhereverItIsShown()
{
    QFETCH(QPoint, p);
    QFETCH(bool, rtl);
    QFETCH(int, font_px);
    ApplyLook(rtl, font_px);
    const QRect available = AvailableGeometry();
    // Used for both menus, so that their geometries can be compared directly.
    auto fill = [](Menu* menu) {
        FillForReshow(menu);
        menu->SetItemText(2, QStringLiteral("A longer row than the others"));
    };
    Menu menu;
    fill(&menu);
    menu.move(p);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QRect body = BodyOf(&menu);
    QVERIFY2(available.contains(body), qPrintable(QStringLiteral("body %1,%2 %3x%4")
                                                      .arg(body.x())
                                                      .arg(body.y())
                                                      .arg(body.width())
                                                      .arg(body.height())));
    // Where its corner on p fits, it stays there; else, where that fits, its other
    // corner is on p (each axis on its own).
    auto fits = [](int start, int length, int first, int last) {
        // The shadow may hang over the screen's edge, the body may not. With first 0, last 799 and
        // length 200, a start from -10 to 610 fits.
        return start + kShadow >= first && start + length - kShadow - 1 <= last;
    };
    if (fits(p.x(), menu.width(), available.left(), available.right())) {
        QCOMPARE(menu.x(), p.x());
    } else if (fits(p.x() - menu.width(), menu.width(), available.left(), available.right())) {
        QCOMPARE(menu.x(), p.x() - menu.width());
    }
    // The vertical axis decides for itself, so a menu may turn over in one direction and not in
    // the other.
    if (fits(p.y(), menu.height(), available.top(), available.bottom())) {
        QCOMPARE(menu.y(), p.y());
    } else if (fits(p.y() - menu.height(), menu.height(), available.top(), available.bottom())) {
        QCOMPARE(menu.y(), p.y() - menu.height());
    }

    // Shown again while it shows, from the middle: where the fresh show put it.
    Menu again;
    fill(&again);
    again.move(available.center() - QPoint(100, 100));
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    again.move(p);
    again.show();
    // Compared without a retry: show() must have placed the menu by the time it returns.
    QCOMPARE(again.geometry(), menu.geometry());
    // And shown again where it is: nothing moves.
    again.show();
    QCOMPARE(again.geometry(), menu.geometry());
}

void TestFixedColourMenus::submenuLiesOnTheScreenBesideItsRow_data()
{
    AddScreenPlacesTable();
}

void TestFixedColourMenus::submenuLiesOnTheScreenBesideItsRow()
{
    QFETCH(QPoint, p);
    QFETCH(bool, rtl);
    QFETCH(int, font_px);
    ApplyLook(rtl, font_px);
    MenuFixture f;
    f.host.hide();  // it would lie under the menu at some places
    // The fixture has already shown the menu at its usual place, so this moves an open menu and
    // shows it again.
    f.menu->move(p);
    f.menu->show();
    QVERIFY(f.Exposed());
    QVERIFY(f.OpenSubmenu());
    const QRect available = AvailableGeometry();
    const QRect body = BodyOf(f.submenu);
    QVERIFY(available.contains(body));
    // Beside its row, never over it: the row's side with room.
    const QRect row(f.parent_row->mapToGlobal(QPoint()), f.parent_row->size());
    QVERIFY(!body.intersects(row));
    // On the right the window starts 5 before the row's edge and its last 10 pixels are shadow. A
    // row ending at 499 and a submenu 200 wide give 500 + 200 - 5 - 10 = 685, which fits on an
    // 800-pixel screen.
    const bool room_right =
        row.right() + 1 + f.submenu->width() - kShadow / 2 - kShadow <= available.right() + 1;
    // Holds in both directions: with room the body must be to the right, and without it the body,
    // which does not touch the row, must not be.
    QCOMPARE(body.left() > row.right(), room_right);
    // As with the width, only the body has to fit, so the lower shadow is left out of the sum.
    const bool room_below = row.top() + f.submenu->height() - kShadow <= available.bottom() + 1;
    if (room_below) {
        QCOMPARE(f.submenu->y(), row.top());
    } else {
        // Without room below, the submenu grows upwards: its window, shadow included, ends level
        // with the row.
        QCOMPARE(f.submenu->geometry().bottom(), row.bottom());
    }
}

void TestFixedColourMenus::tallMenuIsCutAndEveryRowCanBeReached()
{
    // At 31 pixels each, 60 rows need 1860 pixels. The test relies on the available screen height
    // being less than that.
    constexpr int kRows = 60;
    MenuFixture f;  // for its host window
    Menu menu;
    QList<MenuItem*> rows;
    for (int item_enum = 1; item_enum <= kRows; ++item_enum) {
        rows.append(NewRow(QStringLiteral("Row %1").arg(item_enum), item_enum));
        menu.AddItem(rows.last());
    }
    const QRect available = AvailableGeometry();
    menu.move(available.topLeft() + QPoint(100, 40));
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QRect body = BodyOf(&menu);
    QVERIFY(available.contains(body));
    // Cut to exactly the available height, with the shadow left to go past the edges.
    QCOMPARE(body.height(), available.height());
    // True only for a row lying wholly inside the body, so one cut in half counts as not shown.
    // The body is read once, so the menu must not move in the meantime.
    auto shown = [&body](QWidget* row) {
        return body.contains(QRect(row->mapToGlobal(QPoint()), row->size()));
    };
    QVERIFY(shown(rows.first()));
    QVERIFY(!shown(rows.last()));

    // Down to the last row, which a click then chooses.
    for (int notch = 0; notch < kRows && !shown(rows.last()); ++notch)
        WheelAsUser(rows.first()->window(), -120);
    // The loop above stops after 60 notches at most, so a menu that does not scroll fails here and
    // does not hang the test.
    QVERIFY(shown(rows.last()));
    QVERIFY(!shown(rows.first()));
    QSignalSpy reported(&menu, &Menu::MenuItemClicked);
    // The click goes to where the row now lies after scrolling, so hit testing has to follow the
    // scrolled position.
    ClickAt(&menu, CentreOf(rows.last()));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toInt(), kRows);

    // Shown again: from the top, cut as before. Up past the top stays there.
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The scroll position is not kept from the last time: the menu opens at the top again.
    QVERIFY(shown(rows.first()));
    WheelAsUser(&menu, 120);
    QVERIFY(shown(rows.first()));
    // Exactly at the body's top edge, so scrolling up further leaves no gap above the first row.
    QCOMPARE(rows.first()->mapToGlobal(QPoint()).y(), body.top());
}

void TestFixedColourMenus::escapeClosesTheMenuAndItsSubmenus_data()
{
    QTest::addColumn<bool>("submenu_open");
    QTest::addColumn<bool>("slot_deletes");
    QTest::addColumn<bool>("host_has_keyboard");
    QTest::addColumn<bool>("host_shortcut");  // the host window has an Escape shortcut
    QTest::newRow("the menu") << false << false << false << false;
    QTest::newRow("with its submenu open") << true << false << false << false;
    QTest::newRow("the host window has the keyboard") << true << false << true << false;
    QTest::newRow("the host window has the keyboard and an Escape shortcut") << true << false << true << true;
    // The submenu is open as well, so the deletion happens with two menus in the middle of
    // closing.
    QTest::newRow("a slot of the close deletes the menu") << true << true << false << false;
}

void TestFixedColourMenus::escapeClosesTheMenuAndItsSubmenus()
{
    QFETCH(bool, submenu_open);
    QFETCH(bool, slot_deletes);
    QFETCH(bool, host_has_keyboard);
    QFETCH(bool, host_shortcut);
    MenuFixture f;
    QVERIFY(f.Exposed());
    if (submenu_open) QVERIFY(f.OpenSubmenu());
    if (host_has_keyboard) QVERIFY(Activate(&f.host));
    // Counts the Escape presses that get through to the host. The menu must take the key even when
    // the host has the keyboard.
    EscapeCounter host_escapes(&f.host);
    // With an empty key sequence the shortcut cannot fire, so the same code serves the rows that
    // do not want one.
    QShortcut host_escape(host_shortcut ? QKeySequence(Qt::Key_Escape) : QKeySequence(), &f.host);
    QSignalSpy host_shortcuts(&host_escape, &QShortcut::activated);
    QSignalSpy closed(f.menu.get(), &Menu::SignalWillClose);
    QSignalSpy sub_closed(f.submenu, &Menu::SignalWillClose);
    QSignalSpy reported(f.menu.get(), &Menu::MenuItemClicked);
    QSignalSpy sub_reported(f.submenu, &Menu::MenuItemClicked);
    QPointer<Menu> menu(f.menu.get());
    // Connected after the spies, so they have counted the close before the menu goes. The spies
    // are objects of their own and can be read after it is deleted.
    if (slot_deletes) connect(f.menu.get(), &Menu::SignalWillClose, this, [&f] { f.menu.reset(); });

    QVERIFY(PressKey(Qt::Key_Escape));
    if (!slot_deletes) QVERIFY(!f.menu->isVisible());
    QTRY_COMPARE(closed.count(), 1);
    // A submenu that was not open has nothing to close, so it must stay silent.
    QCOMPARE(sub_closed.count(), submenu_open ? 1 : 0);
    // Escape chooses nothing, so neither menu may report a row.
    QCOMPARE(reported.count() + sub_reported.count(), 0);
    QCOMPARE(host_escapes.count, 0);  // taken by the menu
    QCOMPARE(host_shortcuts.count(), 0);
    if (slot_deletes) {
        QTRY_VERIFY(!menu);
        // The menu took its submenu with it, so the fixture's pointers must not be touched below.
        return;
    }
    QVERIFY(!f.submenu->isVisible());
    // Closed, not gone: it shows again.
    f.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.menu.get()));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestFixedColourMenus)
#include "tst_fixed_colour_menus.moc"
