/*
 * Drives two families of pop-up menus through real windows and checks what comes out: signals,
 * dynamic properties, widget visibility and geometry. The fixed-colour family is `Menu`,
 * `MenuItem` and `MenuSeparator`; the themed one has the `Ux` prefix, and its tests start at
 * `uxItemForm`. Interaction tests build a fixture on the stack, wait until its windows are
 * exposed, then send pointer events through the native window handles, so the order of construct,
 * show, wait and click matters. Slots ending in `_data` supply the rows for the slot of the same
 * name. The style manager and the mouse pointer are shared by the whole process, so `cleanup` puts
 * both back after each run.
 */
#include <orvane/controls/labels/label.h>
#include <orvane/controls/labels/ux_label.h>
#include <orvane/controls/scroll/ux_scroll_bar.h>
#include <orvane/look/style_manager.h>
#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>
#include <orvane/windows/menus/menu_separator.h>
#include <orvane/windows/menus/ux_menu.h>
#include <orvane/windows/menus/ux_menu_item.h>
#include <orvane/windows/menus/ux_menu_separator.h>

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

using orvane::Label;
using orvane::Menu;
using orvane::MenuItem;
using orvane::MenuSeparator;
using orvane::StyleManager;
using orvane::UxLabel;
using orvane::UxMenu;
using orvane::UxMenuItem;
using orvane::UxMenuSeparator;
using orvane::UxScrollBar;

// Lets `QTest::addColumn` and `QFETCH` carry a `QMargins`, which the `margins` column of
// `menuItemMargins_data` needs. The macro specialises a template, so it has to stay at global
// scope, outside the anonymous namespace and ahead of the first use.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Covers x 420 to 719 and y 380 to 559, so its centre is (569, 469). A fixed-colour menu at
// `kMenuAt` has three rows of 31 pixels and ends far above y 380. A press on the host's centre is
// therefore a press outside the menu; keep the two apart when changing either.
const QRect kHostGeometry(420, 380, 300, 180);
const QPoint kMenuAt(60, 60);
constexpr int kRowWidth = 160;
// The default shadow of the themed menus: left, top, right, bottom.
const QMargins kUxShadow(20, 16, 20, 24);

// Puts the pointer on `global`, over the window of `widget`, the way the pointer does.
void MoveTo(QWidget* widget, const QPoint& global)
{
    // `windowHandle()` is null until the window has been created natively, so the widget's window
    // must have been shown first. The cursor is set as well as the event sent, because `mouseMove`
    // on a `QWindow` delivers an event without moving the cursor, and `QCursor::pos()` has to
    // agree with it. Event positions are local to the window, hence the mapping.
    QWidget* window = widget->window();
    QCursor::setPos(global);
    QTest::mouseMove(window->windowHandle(), window->mapFromGlobal(global));
}

void ClickAt(QWidget* widget, const QPoint& global)
{
    // The move goes first, so hover handling has already run at this point when the press arrives,
    // as with a real click.
    MoveTo(widget, global);
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, window->mapFromGlobal(global));
}

// Gives global coordinates, as `MoveTo` and `ClickAt` expect. The result depends on the current
// layout and window position, so it should be taken after the widget is shown and placed.
QPoint CentreOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

QRect AvailableGeometry()
{
    // Leaves out space reserved by the desktop, such as task bars. The placement tests derive both
    // their input points and the expected flips from this rectangle, so no screen size is
    // hard-coded.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The row is returned without a parent, so the caller has to hand it to a menu or delete it. The
// enum travels as the dynamic property `uItemEnum`; leaving `item_enum` invalid leaves the
// property unset, and a click on such a row is expected to report 0.
MenuItem* NewRow(const QString& text, const QVariant& item_enum = QVariant())
{
    auto* row = new MenuItem;
    row->SetText(text);
    row->setMinimumWidth(kRowWidth);
    if (item_enum.isValid()) row->setProperty("uItemEnum", item_enum);
    return row;
}

QString TextOf(MenuItem* row)
{
    // The label is found by object name, so the name `text_label_` is part of what these tests
    // rely on. `menuItemForm` checks that name.
    return row->findChild<Label*>(QStringLiteral("text_label_"))->Text();
}

// A fixed-colour menu with a plain row (enum 1), a row without an enum and a row whose
// submenu holds one row (enum 21), beside a host window for presses elsewhere.
struct MenuFixture {
    // Only `menu` is owned by the fixture. The raw pointers end up below it: the submenu gets
    // `parent_row` as its parent, and deleting the menu takes its rows along. They dangle once the
    // menu is reset, so tests that destroy things watch them through `QPointer`.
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
    // Must return true before any pointer helper is used, since those need native window handles
    // and final positions.
    bool Exposed() { return QTest::qWaitForWindowExposed(&host) && QTest::qWaitForWindowExposed(menu.get()); }
    bool OpenSubmenu()
    {
        // The submenu has to be visible as soon as the move has been handled: there is no retry
        // here, unlike the themed tests, which poll with `Placed`. The exposure wait then makes
        // the submenu's own window ready for events.
        MoveTo(menu.get(), CentreOf(parent_row));
        return submenu->isVisible() && QTest::qWaitForWindowExposed(submenu);
    }

    QWidget host;
    // Initialised before the constructor body runs, which adds rows to it. Being declared after
    // `host`, it is also destroyed before it.
    std::unique_ptr<Menu> menu = std::make_unique<Menu>();
    MenuItem* plain = nullptr;
    MenuItem* no_enum = nullptr;
    MenuItem* parent_row = nullptr;
    Menu* submenu = nullptr;
    MenuItem* sub_row = nullptr;
};

// The id set here is what the themed menu passes to `SignalItemClicked` and what its setters
// search for. As with `NewRow`, the caller has to give the row an owner.
UxMenuItem* NewUxRow(int id, const QString& text)
{
    auto* row = new UxMenuItem;
    row->SetId(id);
    row->SetText(text);
    return row;
}

// A themed menu with rows 1 and 2 and a row (3) whose submenu holds rows 31 and 32.
struct UxMenuFixture {
    UxMenuFixture()
    {
        host.setGeometry(kHostGeometry);
        host.show();
        first = NewUxRow(1, QStringLiteral("First"));
        second = NewUxRow(2, QStringLiteral("Second"));
        parent_row = NewUxRow(3, QStringLiteral("More"));
        // The parent is passed at construction here, whereas the fixed-colour fixture creates its
        // submenu without one and leaves the parenting to `SetAttachedMenu`.
        submenu = new UxMenu(parent_row);
        sub_first = NewUxRow(31, QStringLiteral("Inner one"));
        sub_second = NewUxRow(32, QStringLiteral("Inner two"));
        submenu->AddItem(sub_first);
        submenu->AddItem(sub_second);
        parent_row->SetAttachedMenu(submenu);
        menu->AddItem(first);
        menu->AddItem(second);
        menu->AddItem(parent_row);
        // Set after the rows are added, so it has to reach rows already in the menu. They become
        // 184 pixels wide: 200 less the side margins of 8 each.
        menu->SetContentWidth(200);
    }
    bool ShowAt(const QPoint& p)
    {
        // `p` is meant for a corner of the visible body, not of the window with its shadow.
        // Exposure doesn't mean the menu has reached its place, so callers also wait for `Placed`
        // before they use any row position.
        menu->Show(p);
        return QTest::qWaitForWindowExposed(&host) && QTest::qWaitForWindowExposed(menu.get());
    }

    QWidget host;
    std::unique_ptr<UxMenu> menu = std::make_unique<UxMenu>();
    UxMenuItem* first = nullptr;
    UxMenuItem* second = nullptr;
    UxMenuItem* parent_row = nullptr;
    UxMenu* submenu = nullptr;
    UxMenuItem* sub_first = nullptr;
    UxMenuItem* sub_second = nullptr;
};

QScrollArea* ScrollAreaOf(UxMenu* menu)
{
    return menu->findChild<QScrollArea*>(QStringLiteral("scroll_area_"));
}

// Whether the menu is placed: Show() turns updates back on once it has moved.
bool Placed(UxMenu* menu)
{
    return menu->isVisible() && menu->updatesEnabled();
}

}  // namespace

// Qt Test runs the private slots in the order declared here. `initTestCase` runs once at the
// start, and `cleanup` after every test function, once per data row, even when that row failed.
class TestMenus : public QObject {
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
    void submenuOpensBesideItsRowAndHidesWhenLeft();
    void submenuRowReportsThroughBothMenus();
    void outsidePressRules();
    void itemSettersChangeTheFirstMatch();
    void applicationDeactivationDismissesEveryMenu();
    void slotMayClearOrDeleteTheMenu_data();
    void slotMayClearOrDeleteTheMenu();
    void destroyedSubmenuIsForgotten();

    void uxItemForm();
    void uxItemSizeTypes_data();
    void uxItemSizeTypes();
    void uxItemSelectionAndSubmenuMarks_data();
    void uxItemSelectionAndSubmenuMarks();
    void uxItemFollowsTheStyleManager();
    void uxSeparatorForm();
    void uxMenuForm();
    void uxShowPlacement_data();
    void uxShowPlacement();
    void uxRowWidthsFollowTheContentWidth();
    void uxMaxHeightScrollsTheRest();
    void uxClickHidesThenReports();
    void uxSubmenuPlacement_data();
    void uxSubmenuPlacement();
    void uxSubmenuRowReportsThroughBothMenus();
    void uxOutsidePressHides();
    void uxIdSettersChangeTheFirstMatch();
    void uxSlotMayDeleteTheMenuOrTheRow_data();
    void uxSlotMayDeleteTheMenuOrTheRow();
    void uxDestroyedSubmenuIsForgotten();
};

void TestMenus::initTestCase()
{
    // `QSignalSpy` stores signal arguments as `QVariant`, so the pointer type carried by
    // `SignalItemChanged` has to be known to the meta-type system before a spy records it.
    qRegisterMetaType<UxMenuItem*>();
}

void TestMenus::cleanup()
{
    // The style manager is a singleton, so the dark colours and largest font set in
    // `uxItemFollowsTheStyleManager` would otherwise carry over into later tests, which expect the
    // light theme and normal sizes.
    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorLight);
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeNormal);
    // Parks the pointer away from where the next menu appears, so that a row under a leftover
    // pointer doesn't start out hovered.
    QCursor::setPos(0, 0);
}

void TestMenus::menuItemForm()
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
    // Zero on the layout because the row's padding is set on the widget itself; `menuItemMargins`
    // reads it through `row.contentsMargins()`.
    QCOMPARE(layout->contentsMargins(), QMargins());
    // Icon, spacer, text, spacer, shortcut, indicator.
    QCOMPARE(layout->count(), 6);
    QCOMPARE(layout->itemAt(0)->widget(), row.GetLeftIcon());
    QCOMPARE(layout->itemAt(0)->widget()->objectName(), QStringLiteral("left_icon_label_"));
    QCOMPARE(layout->itemAt(2)->widget()->objectName(), QStringLiteral("text_label_"));
    QCOMPARE(layout->itemAt(4)->widget()->objectName(), QStringLiteral("shotcut_label_"));
    QCOMPARE(layout->itemAt(5)->widget()->objectName(), QStringLiteral("right_icon_label_"));
    QVERIFY(layout->itemAt(1)->spacerItem());
    QVERIFY(layout->itemAt(3)->spacerItem());
    QCOMPARE(row.GetLeftIcon()->size(), QSize(16, 16));
    QCOMPARE(layout->itemAt(5)->widget()->size(), QSize(12, 12));
    // `isHidden()` is used throughout for widgets that were never shown: `isVisible()` is false
    // for every child of a hidden parent, while `isHidden()` tells whether the child itself was
    // hidden.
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
    // The size hint is the width the spacer asks for, and it is valid before any layout pass. The
    // 20 after the text is there because a shortcut was set just above; without one that spacer is
    // expected to ask for 0.
    QCOMPARE(layout->itemAt(1)->sizeHint().width(), 8);
    QCOMPARE(layout->itemAt(3)->sizeHint().width(), 20);

    MenuItem named;
    named.setObjectName(QStringLiteral("mine"));
    // A row built with a parent still gets its own default name and doesn't take over the
    // parent's. The temporary is destroyed at the end of the statement, before `named`.
    QCOMPARE(MenuItem(&named).objectName(), QStringLiteral("MenuItem"));
}

void TestMenus::menuItemMargins_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("submenu");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("text_spacing");

    // The columns combine a few rules. The left margin is 16 without an icon and 12 with one. The
    // right margin is 24, or 12 as soon as there is a shortcut or a submenu. Custom margins add 10
    // above and below. The text spacing is 20 with a shortcut and 0 otherwise, even when there is
    // a submenu.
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

void TestMenus::menuItemMargins()
{
    QFETCH(bool, icon);
    QFETCH(QString, shortcut);
    QFETCH(bool, submenu);
    QFETCH(bool, custom);
    QFETCH(QMargins, margins);
    QFETCH(int, text_spacing);

    MenuItem row;
    row.SetCustomMarginsAndSpacings(custom);
    // For the custom rows the top margin is still 0 at this point and becomes 10 only through the
    // setters below, so the flag must not touch the margins by itself.
    QCOMPARE(row.contentsMargins(), QMargins(16, 0, 24, 0));  // stored only
    // The row becomes the parent of the new menu, which is why nothing here deletes it.
    if (submenu) row.SetAttachedMenu(new Menu);
    row.SetShotcut(shortcut);
    row.SetLeftIconVisible(icon);
    QCOMPARE(row.contentsMargins(), margins);
    QCOMPARE(row.layout()->itemAt(1)->sizeHint().width(), 8);
    QCOMPARE(row.layout()->itemAt(3)->sizeHint().width(), text_spacing);

    // Clearing the shortcut again gives the margin of a row without one.
    row.SetShotcut(QString());
    QVERIFY(row.layout()->itemAt(4)->widget()->isHidden());
    // A submenu alone is enough to keep the narrow margin: the "shortcut" row goes from 12 back to
    // 24, while "shortcut and submenu" stays at 12.
    QCOMPARE(row.contentsMargins().right(), submenu ? 12 : 24);
    // Still 31 with custom margins of 10 above and below, because the height is fixed and the
    // margins take their space from inside it.
    QCOMPARE(row.height(), 31);
}

void TestMenus::menuSeparatorForm()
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
    // This menu creates the separator itself and keeps the number in the same `uItemEnum` property
    // that rows use. `UxMenu::AddSeparator` takes a finished separator with its own id instead.
    menu.AddSeparator(9);
    auto* added = menu.findChild<MenuSeparator*>();
    QVERIFY(added);
    QCOMPARE(added->property("uItemEnum").toInt(), 9);
    // The parent is the container inside the menu, not the menu window, so `findChild` above has
    // to search recursively, which it does by default.
    QCOMPARE(added->parentWidget(), menu.GetContainer());
}

void TestMenus::clickClosesTheMenuThenReportsTheEnum_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("item_enum");
    QTest::newRow("with enum") << 0 << 1;
    // A row without `uItemEnum` is still clickable and closes the menu, with 0 as the reported
    // value. A caller that uses 0 as a real enum can't tell the two apart.
    QTest::newRow("without enum") << 1 << 0;
}

void TestMenus::clickClosesTheMenuThenReportsTheEnum()
{
    QFETCH(int, row);
    QFETCH(int, item_enum);
    MenuFixture f;
    QVERIFY(f.Exposed());
    QVERIFY(f.menu->windowFlags().testFlag(Qt::Tool));
    QSignalSpy will_close(f.menu.get(), &Menu::SignalWillClose);
    QList<int> reported;
    QList<bool> visible_then;
    // Visibility is recorded inside the slot, at the moment of the report. Looking only after the
    // click would pass even if the menu were reported first and hidden afterwards.
    connect(f.menu.get(), &Menu::MenuItemClicked, this, [&](int e) {
        reported.append(e);
        visible_then.append(f.menu->isVisible());
    });

    ClickAt(f.menu.get(), CentreOf(row == 0 ? f.plain : f.no_enum));
    QCOMPARE(reported, QList<int>{item_enum});
    QCOMPARE(visible_then, QList<bool>{false});
    // Exactly one: the click closes the menu a single time before it reports.
    QCOMPARE(will_close.count(), 1);
}

void TestMenus::submenuOpensBesideItsRowAndHidesWhenLeft()
{
    MenuFixture f;
    QVERIFY(f.Exposed());
    // The fixture created the submenu without a parent, so this shows that `SetAttachedMenu` set
    // one. A parented widget would normally be embedded in its parent, which is why the window
    // state and the `Qt::Tool` flag are checked as well.
    QCOMPARE(f.submenu->parentWidget(), f.parent_row);
    QVERIFY(f.submenu->isWindow());
    QVERIFY(f.submenu->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!f.parent_row->findChild<QWidget*>(QStringLiteral("right_icon_label_"))->isHidden());
    QSignalSpy clicked(f.parent_row, &MenuItem::clicked);
    QSignalSpy reported(f.menu.get(), &Menu::MenuItemClicked);

    QVERIFY(f.OpenSubmenu());
    // The hover state is a string property, "true" or "false", not a bool, so comparisons have to
    // use text.
    QCOMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));
    // Half the default 10-pixel shadow overlaps the row.
    QCOMPARE(f.submenu->pos(), f.parent_row->mapToGlobal(QPoint(f.parent_row->width() - 5, 0)));

    // A click on the row only keeps its submenu open.
    ClickAt(f.menu.get(), CentreOf(f.parent_row));
    // The row itself must stay silent too, not just the menu. `destroyedSubmenuIsForgotten` checks
    // the opposite once the submenu is gone.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(reported.count(), 0);
    QVERIFY(f.menu->isVisible());
    QVERIFY(f.submenu->isVisible());

    // Into the submenu: the row stays highlighted.
    MoveTo(f.submenu, CentreOf(f.sub_row));
    // The retry runs the event loop, so the row may settle its highlight after the pointer has
    // crossed from one window to the other. What counts is the state it ends in.
    QTRY_COMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));
    QVERIFY(f.submenu->isVisible());

    // Away over another row, then over another window: the submenu goes.
    MoveTo(f.menu.get(), CentreOf(f.plain));
    // A second move, one pixel on, gives the menu a further event at a new position after the one
    // that brought the pointer in. The same pair is used for the host below and in
    // `uxSubmenuPlacement`.
    MoveTo(f.menu.get(), CentreOf(f.plain) + QPoint(1, 0));
    QTRY_VERIFY(!f.submenu->isVisible());
    QCOMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("false"));
    // Opening again shows that hiding left the submenu attached and usable.
    QVERIFY(f.OpenSubmenu());
    // These moves are delivered to the host's window, so the submenu has to go although the menu's
    // window gets no move of its own.
    MoveTo(&f.host, kHostGeometry.center());
    MoveTo(&f.host, kHostGeometry.center() + QPoint(1, 0));
    QTRY_VERIFY(!f.submenu->isVisible());
}

void TestMenus::submenuRowReportsThroughBothMenus()
{
    MenuFixture f;
    QVERIFY(f.Exposed());
    QVERIFY(f.OpenSubmenu());
    QStringList order;
    // The two slots append to one list, which fixes the order between the menus as well as the
    // values. The bool is formatted as 0 or 1, so "sub 21 0" reads as enum 21 with the submenu
    // already hidden.
    connect(f.submenu, &Menu::MenuItemClicked, this,
            [&](int e) { order.append(QStringLiteral("sub %1 %2").arg(e).arg(f.submenu->isVisible())); });
    connect(f.menu.get(), &Menu::MenuItemClicked, this,
            [&](int e) { order.append(QStringLiteral("top %1 %2").arg(e).arg(f.menu->isVisible())); });

    ClickAt(f.submenu, CentreOf(f.sub_row));
    // The inner menu reports first, then the outer one with the same enum. A listener on the top
    // menu alone therefore also receives clicks from submenus.
    QCOMPARE(order, (QStringList{QStringLiteral("sub 21 0"), QStringLiteral("top 21 0")}));
    QVERIFY(!f.submenu->isVisible());
}

void TestMenus::outsidePressRules()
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
    // Checked between press and release, because the press alone is what could count as outside.
    // The point (2, 2) is local to the submenu's window and close to its corner, away from its
    // row.
    QVERIFY(f.menu->isVisible());
    QTest::mouseRelease(f.submenu->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));

    // The shadow margin is outside: it closes the menu, and the submenu with it.
    const QPoint on_shadow = f.menu->geometry().topLeft() + QPoint(3, 3);
    // Created only now, so the earlier presses can't add to the count. The point is 3 pixels
    // inside the window's corner, within the 10-pixel shadow.
    QSignalSpy will_close(f.menu.get(), &Menu::SignalWillClose);
    ClickAt(f.menu.get(), on_shadow);
    QVERIFY(!f.menu->isVisible());
    QVERIFY(!f.submenu->isVisible());
    // One signal although two windows went away: the spy listens to the top menu only.
    QCOMPARE(will_close.count(), 1);

    // A press in another window closes a shown menu; it can be shown again.
    f.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.menu.get()));
    ClickAt(&f.host, kHostGeometry.center());
    QVERIFY(!f.menu->isVisible());
    // The count adds up over the test: one from the shadow press and one from this press on the
    // host.
    QCOMPARE(will_close.count(), 2);
}

void TestMenus::itemSettersChangeTheFirstMatch()
{
    Menu menu;
    // Enum 7 is given to a row in the submenu and to a later top-level row, and 3 to a separator
    // on each level, so that every setter has two candidates and the search order shows.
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
    // Taken by position: `parent_row` is 0, `later` is 1 and the separator is 2. A recursive
    // `findChild` could return the submenu's separator, as the submenu is a descendant of this
    // menu.
    auto* outer_separator = menu.GetContainer()->layout()->itemAt(2)->widget();

    // Depth first: the submenu's row and separator come before the later ones.
    menu.SetItemText(7, QStringLiteral("Changed"));
    QCOMPARE(TextOf(inner), QStringLiteral("Changed"));
    QCOMPARE(TextOf(later), QStringLiteral("Later"));
    menu.SetItemObjectName(7, QStringLiteral("renamed"));
    QCOMPARE(inner->objectName(), QStringLiteral("renamed"));
    // Each setter stops at its first match. If it went on, this row, which has the same enum,
    // would be renamed too.
    QCOMPARE(later->objectName(), QStringLiteral("MenuItem"));
    menu.SetItemVisible(7, false);
    QVERIFY(inner->isHidden());
    QVERIFY(!later->isHidden());
    menu.SetSeparatorVisible(3, false);
    QVERIFY(submenu->findChild<MenuSeparator*>()->isHidden());
    QVERIFY(!outer_separator->isHidden());

    // No match: nothing.
    menu.SetItemText(99, QStringLiteral("none"));
    QCOMPARE(TextOf(later), QStringLiteral("Later"));
}

void TestMenus::applicationDeactivationDismissesEveryMenu()
{
    MenuFixture f;
    UxMenuFixture ux;
    QVERIFY(f.Exposed());
    // Placed to the right of the fixed-colour menu, which starts at x 60, so that two independent
    // top-level menus are open at the same time.
    QVERIFY(ux.ShowAt(QPoint(300, 60)));
    QSignalSpy ux_closed(ux.menu.get(), &UxMenu::SignalClosed);
    QVERIFY(f.OpenSubmenu());

    // The event is sent straight to the application object, so the test doesn't depend on another
    // program taking the focus. `sendEvent` returns after delivery, which is why the checks below
    // need no retry.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    QVERIFY(!f.menu->isVisible());
    QVERIFY(!f.submenu->isVisible());
    QVERIFY(!ux.menu->isVisible());
    QCOMPARE(ux_closed.count(), 0);  // hidden, not closed
}

void TestMenus::slotMayClearOrDeleteTheMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("clear and refill") << QStringLiteral("clear");
    QTest::newRow("delete the menu") << QStringLiteral("delete menu");
    QTest::newRow("delete the row") << QStringLiteral("delete row");
}

void TestMenus::slotMayClearOrDeleteTheMenu()
{
    QFETCH(QString, action);
    MenuFixture f;
    QVERIFY(f.Exposed());
    // `QPointer` turns null when its object is destroyed, so these can be tested after the slot
    // has deleted things. The fixture's raw pointers could not.
    QPointer<Menu> menu(f.menu.get());
    QPointer<MenuItem> old_row(f.plain);
    QPointer<Menu> old_submenu(f.submenu);
    MenuItem* fresh = nullptr;
    int reports = 0;
    bool kept_until_its_signal_ends = false;
    if (action == QStringLiteral("delete row")) {
        // The caller's own connection, made before the menu's.
        auto* row = NewRow(QStringLiteral("Self-deleting"), 4);
        // Qt calls slots in the order they were connected, so the row is gone before the handler
        // that `AddItem` connects would get its turn. The deletion happens inside the row's own
        // `clicked`, so code that follows the emission must not touch the row any more.
        connect(row, &MenuItem::clicked, this, [row] { delete row; });
        f.menu->AddItem(row);
        old_row = row;
        // The menu is already shown, so it has to grow to make room for the fourth row before that
        // can be clicked.
        f.menu->adjustSize();
    }
    connect(f.menu.get(), &Menu::MenuItemClicked, this, [&](int) {
        ++reports;
        if (action == QStringLiteral("clear")) {
            menu->Clear();
            // The clicked row is still inside its own signal here, so `Clear()` has to hide it and
            // put off its deletion; deleting it at once would leave the emission working on a dead
            // object.
            kept_until_its_signal_ends = old_row && old_row->isHidden();
            fresh = NewRow(QStringLiteral("Fresh"), 1);
            menu->AddItem(fresh);
            // The fresh row has the same enum 1 as the cleared one, which still exists at this
            // point. The text must reach the new row, so cleared rows may not take part in the
            // search any longer.
            menu->SetItemText(1, QStringLiteral("Refilled"));
        } else if (action == QStringLiteral("delete menu")) {
            f.menu.reset();
        }
    });

    // The self-deleting row joins a menu that is already visible, so its turning visible is waited
    // for before its position is used.
    QTRY_VERIFY(old_row->isVisible());
    ClickAt(f.menu.get(), CentreOf(old_row));
    if (action == QStringLiteral("clear")) {
        QCOMPARE(reports, 1);
        QVERIFY(kept_until_its_signal_ends);
        QCOMPARE(TextOf(fresh), QStringLiteral("Refilled"));
        // The retry lets the event loop run the postponed deletion. The submenu goes as well, as a
        // child of the cleared `parent_row`.
        QTRY_VERIFY(!old_row);
        QTRY_VERIFY(!old_submenu);
        // Only the fresh row is counted, so the three old ones have also left the layout.
        QCOMPARE(menu->GetContainer()->layout()->count(), 1);
    } else if (action == QStringLiteral("delete menu")) {
        QCOMPARE(reports, 1);
        QVERIFY(!menu);
        QVERIFY(!old_row);
    } else {
        // The slot deleted the row itself, and the menu has to outlive the click. The number of
        // reports is left open for this case.
        QVERIFY(!old_row);
        QVERIFY(menu);
    }
}

void TestMenus::destroyedSubmenuIsForgotten()
{
    MenuFixture f;
    QVERIFY(f.Exposed());
    QVERIFY(f.OpenSubmenu());
    // Deleted while it is open, the hardest moment for the row: it has to drop its pointer at
    // once, as the next line reads it without running the event loop.
    delete f.submenu;
    QVERIFY(!f.parent_row->GetAttachedMenu());

    QSignalSpy clicked(f.parent_row, &MenuItem::clicked);
    // Moving to another row first makes the pointer enter `parent_row` anew, so its hover handling
    // runs without the submenu before the click.
    MoveTo(f.menu.get(), CentreOf(f.plain));
    ClickAt(f.menu.get(), CentreOf(f.parent_row));
    QCOMPARE(clicked.count(), 1);  // an ordinary row now
}

void TestMenus::uxItemForm()
{
    UxMenuItem row;
    QCOMPARE(row.objectName(), QStringLiteral("UxMenuItem"));
    // -1 stands for no id until `SetId` is called; `UxMenuSeparator` starts the same way.
    QCOMPARE(row.GetId(), -1);
    QVERIFY(!row.GetAttachedMenu());
    auto* layout = qobject_cast<QHBoxLayout*>(row.layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(layout->contentsMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(layout->spacing(), 8);
    const QStringList names{QStringLiteral("left_icon_label_"), QStringLiteral("text_label_"),
                            QStringLiteral("shotcut_label_"), QStringLiteral("right_icon_label_")};
    // Four widgets and no spacers, unlike the six entries of `MenuItem`. The gaps come from the
    // layout's spacing of 8, which follows the font size.
    QCOMPARE(layout->count(), names.size());
    for (int i = 0; i < names.size(); ++i) QCOMPARE(layout->itemAt(i)->widget()->objectName(), names[i]);
    QCOMPARE(layout->itemAt(0)->widget(), row.GetLeftIconLabel());
    QCOMPARE(layout->itemAt(1)->widget(), row.GetTextLabel());
    QCOMPARE(layout->itemAt(3)->widget(), row.GetRightIconLabel());
    auto* shortcut = qobject_cast<UxLabel*>(layout->itemAt(2)->widget());

    QCOMPARE(row.GetTextLabel()->text(), QStringLiteral("menu text"));
    QCOMPARE(row.GetTextLabel()->font().pixelSize(), 14);
    QCOMPARE(row.GetTextLabel()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The label holds this text from the start but stays hidden until `SetShotcut` gets a
    // non-empty string, so it never appears unasked. The "menu text" above is different: that
    // label isn't hidden, so a row without `SetText` would show it.
    QCOMPARE(shortcut->text(), QStringLiteral("ctrl+c"));
    QCOMPARE(shortcut->font().pixelSize(), 12);
    QCOMPARE(row.GetLeftIconLabel()->size(), QSize(16, 16));
    QCOMPARE(row.GetRightIconLabel()->size(), QSize(12, 12));
    QVERIFY(row.GetLeftIconLabel()->isHidden());
    QVERIFY(shortcut->isHidden());
    QVERIFY(row.GetRightIconLabel()->isHidden());
    QCOMPARE(row.property("uNeutralColorType").toString(), QStringLiteral("light"));

    row.SetText(QStringLiteral("Copy"));
    QCOMPARE(row.GetTextLabel()->text(), QStringLiteral("Copy"));
    row.SetShotcut(QStringLiteral("Ctrl+C"));
    QVERIFY(!shortcut->isHidden());
    QCOMPARE(shortcut->text(), QStringLiteral("Ctrl+C"));
    row.SetShotcut(QString());
    QVERIFY(shortcut->isHidden());
    row.SetLeftIconPath(QStringLiteral(":/icons/copy.svg"));
    QVERIFY(!row.GetLeftIconLabel()->isHidden());
    QCOMPARE(row.GetLeftIconLabel()->GetIconPath(), QStringLiteral(":/icons/copy.svg"));
    row.SetLeftIconPath(QString());
    QVERIFY(row.GetLeftIconLabel()->isHidden());

    row.setEnabled(false);
    // The enabled state is mirrored into a string property, in the same way as `uHover`.
    QCOMPARE(row.property("uEnabled").toString(), QStringLiteral("false"));
    row.setEnabled(true);
    QCOMPARE(row.property("uEnabled").toString(), QStringLiteral("true"));
}

void TestMenus::uxItemSizeTypes_data()
{
    QTest::addColumn<int>("size_type");
    QTest::addColumn<QSize>("icon_size");
    QTest::addColumn<int>("pixel_size");
    QTest::newRow("small") << int(UxMenuItem::SizeSmall) << QSize(14, 14) << 13;
    QTest::newRow("normal after small") << int(UxMenuItem::SizeNormal) << QSize(16, 16) << 14;
    QTest::newRow("unknown is stored only") << 7 << QSize(14, 14) << 13;
}

void TestMenus::uxItemSizeTypes()
{
    QFETCH(int, size_type);
    QFETCH(QSize, icon_size);
    QFETCH(int, pixel_size);
    UxMenuItem row;
    // Starting from small lets each row prove something. "Normal" has to bring the icon back from
    // 14 to 16 pixels and the font from 13 to 14. The value 7 matches no size, so 14 and 13 must
    // remain; from a fresh row it would show 16 and 14.
    row.SetSizeType(UxMenuItem::SizeSmall);
    row.SetSizeType(UxMenuItem::SizeType(size_type));
    QCOMPARE(row.GetLeftIconLabel()->size(), icon_size);
    QCOMPARE(row.GetTextLabel()->font().pixelSize(), pixel_size);
}

void TestMenus::uxItemSelectionAndSubmenuMarks_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("submenu");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("mark");
    QTest::newRow("selected") << true << false << QStringLiteral("selected") << true;
    // `uType` becomes "selected" even when `SetSelected(false)` is called. It can't be used to
    // tell whether a row is selected; the mark on the right shows that.
    QTest::newRow("not selected") << false << false << QStringLiteral("selected") << false;
    // The mark stays because the right-hand icon is shared with the submenu indicator, and
    // unselecting must not remove the sign that there is a submenu. The type still changes from
    // "attached_menu" to "selected".
    QTest::newRow("not selected with submenu") << false << true << QStringLiteral("selected") << true;
}

void TestMenus::uxItemSelectionAndSubmenuMarks()
{
    QFETCH(bool, selected);
    QFETCH(bool, submenu);
    QFETCH(QString, type);
    QFETCH(bool, mark);
    UxMenuItem row;
    if (submenu) {
        row.SetAttachedMenu(new UxMenu(&row));
        QCOMPARE(row.property("uType").toString(), QStringLiteral("attached_menu"));
        QVERIFY(!row.GetRightIconLabel()->isHidden());
    }
    row.SetSelected(selected);
    QCOMPARE(row.property("uType").toString(), type);
    QCOMPARE(!row.GetRightIconLabel()->isHidden(), mark);
}

void TestMenus::uxItemFollowsTheStyleManager()
{
    UxMenuItem row;
    UxMenuSeparator separator;
    auto* line = separator.findChild<QFrame*>(QStringLiteral("line_"));
    // The sheet is kept and compared with the later one, so the test needs no knowledge of the
    // actual colours. The check that it isn't empty makes sure there was a light style to begin
    // with.
    const QString light_line = line->styleSheet();
    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorDark);
    // Reading straight after the change must still give the old value, since updates arrive
    // through the event loop. Code that changes the theme can't rely on rows having followed on
    // the next line.
    QCOMPARE(row.property("uNeutralColorType").toString(), QStringLiteral("light"));  // queued
    QTRY_COMPARE(row.property("uNeutralColorType").toString(), QStringLiteral("dark"));
    QVERIFY(!light_line.isEmpty());
    QTRY_VERIFY(line->styleSheet() != light_line);

    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeLargest);
    // 136 / 14 is about 9.7, so the spacing is rounded to the nearest pixel; cutting it off would
    // give 9.
    QTRY_COMPARE(row.layout()->spacing(), 10);  // 8 x 17 / 14
}

void TestMenus::uxSeparatorForm()
{
    UxMenuSeparator separator;
    QCOMPARE(separator.objectName(), QStringLiteral("UxMenuSeparator"));
    QCOMPARE(separator.GetId(), -1);
    separator.SetId(4);
    QCOMPARE(separator.GetId(), 4);
    QCOMPARE(separator.minimumHeight(), 6);
    QCOMPARE(separator.maximumHeight(), 6);
    QCOMPARE(separator.layout()->objectName(), QStringLiteral("horizontalLayout"));
    // The side margins inset the line from the edges of the separator, which itself still takes
    // the full row width.
    QCOMPARE(separator.layout()->contentsMargins(), QMargins(6, 0, 6, 0));
    QCOMPARE(separator.layout()->spacing(), 0);
    auto* line = separator.findChild<QFrame*>(QStringLiteral("line_"));
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->lineWidth(), 0);
    QCOMPARE(line->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void TestMenus::uxMenuForm()
{
    UxMenu menu;
    QVERIFY(menu.windowFlags().testFlag(Qt::Tool));
    QVERIFY(menu.hasMouseTracking());
    QVERIFY(menu.GetTitleFrame()->isHidden());
    QCOMPARE(menu.GetShadowMargins(), kUxShadow);
    QCOMPARE(menu.GetContentFrame()->objectName(), QStringLiteral("content_frame_"));
    // Padding is split between two layouts. Top and bottom belong to the frame around the scroll
    // area, so they stay in place while rows scroll; left and right belong to the rows inside it.
    QCOMPARE(menu.GetContentFrame()->layout()->contentsMargins(), QMargins(0, 8, 0, 8));
    QScrollArea* area = ScrollAreaOf(&menu);
    QVERIFY(area);
    QCOMPARE(area->parentWidget(), menu.GetContentFrame());
    QCOMPARE(area->frameShape(), QFrame::NoFrame);
    // The built-in bar is switched off and a `UxScrollBar` inside the area takes its place. The
    // built-in one still holds the scroll position, as `uxMaxHeightScrollsTheRest` shows.
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->widget()->objectName(), QStringLiteral("scroll_area_content"));
    QLayout* rows = area->widget()->layout();
    QCOMPARE(rows->contentsMargins(), QMargins(8, 0, 8, 0));
    QCOMPARE(rows->spacing(), 0);
    // With this constraint the content widget always has the layout's preferred size, so adding a
    // row or changing its height resizes the content by itself.
    QCOMPARE(rows->sizeConstraint(), QLayout::SetFixedSize);
    auto* bar = area->findChild<UxScrollBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->orientation(), Qt::Vertical);

    // Four different values make the split visible: left 4 and right 6 go to the rows, top 5 and
    // bottom 7 to the frame.
    menu.SetContentMargins(QMargins(4, 5, 6, 7));
    QCOMPARE(rows->contentsMargins(), QMargins(4, 0, 6, 0));
    QCOMPARE(menu.GetContentFrame()->layout()->contentsMargins(), QMargins(0, 5, 0, 7));
    menu.SetItemSpacing(3);
    QCOMPARE(rows->spacing(), 3);
}

void TestMenus::uxShowPlacement_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QString>("corner");
    const QRect available = AvailableGeometry();
    // The second column names the corner of the menu body that has to land on `p`. The top-left
    // corner is the normal case; near an edge the body opens towards the other side, separately
    // for each direction.
    QTest::newRow("fits below and right")
        << available.topLeft() + QPoint(40, 40) << QStringLiteral("top-left");
    QTest::newRow("near the bottom-right corner")
        << available.bottomRight() - QPoint(10, 10) << QStringLiteral("bottom-right");
    QTest::newRow("near the bottom edge")
        << QPoint(available.left() + 40, available.bottom() - 10) << QStringLiteral("bottom-left");
    // A point outside every screen gives no edges to flip against, so the menu is expected to open
    // unflipped, exactly as asked.
    QTest::newRow("on no screen") << available.bottomRight() + QPoint(500, 500) << QStringLiteral("top-left");
}

void TestMenus::uxShowPlacement()
{
    QFETCH(QPoint, p);
    QFETCH(QString, corner);
    UxMenuFixture f;
    QVERIFY(f.ShowAt(p));
    QTRY_VERIFY(Placed(f.menu.get()));
    // `Show` aligns the body, so the shadow is taken off the window's geometry first. The right
    // and bottom of a `QRect` are the last pixels inside it: a body at x 100 and 50 wide has
    // `right()` 149, while its edge is at 150. That is where the added 1 comes from.
    const QRect body = f.menu->geometry().marginsRemoved(kUxShadow);
    const QPoint expected = corner == QStringLiteral("top-left") ? body.topLeft()
                            : corner == QStringLiteral("bottom-right")
                                ? body.bottomRight() + QPoint(1, 1)
                                : QPoint(body.left(), body.bottom() + 1);
    QCOMPARE(expected, p);
}

void TestMenus::uxRowWidthsFollowTheContentWidth()
{
    UxMenu menu;
    auto* row = NewUxRow(1, QStringLiteral("Row"));
    menu.AddItem(row);
    QCOMPARE(row->minimumWidth(), 0);
    QCOMPARE(row->maximumWidth(), QWIDGETSIZE_MAX);  // width 0: natural widths

    auto* separator = new UxMenuSeparator;
    menu.AddSeparator(separator);
    menu.SetContentWidth(200);
    // Both casts are needed because the elements of a braced list must have one common type.
    for (QWidget* widget : {static_cast<QWidget*>(row), static_cast<QWidget*>(separator)}) {
        // 200 less the default side margins of 8 and 8. Minimum and maximum are equal, so the
        // width is fixed for rows and separators alike.
        QCOMPARE(widget->minimumWidth(), 184);
        QCOMPARE(widget->maximumWidth(), 184);
    }
    auto* later = NewUxRow(2, QStringLiteral("Later"));
    menu.AddItem(later);
    // The width is also remembered for rows added after `SetContentWidth`, so the order of the
    // calls doesn't matter.
    QCOMPARE(later->maximumWidth(), 184);
    menu.Show(QPoint(100, 100));
    QTRY_VERIFY(Placed(&menu));
    // The scroll area takes the full 200, as the side margins lie inside it, around the rows.
    QCOMPARE(ScrollAreaOf(&menu)->width(), 200);
    QCOMPARE(menu.GetContentFrame()->width(), 200);
}

void TestMenus::uxMaxHeightScrollsTheRest()
{
    constexpr int kRows = 10;
    constexpr int kRowHeight = 50;
    UxMenu menu;
    for (int i = 0; i < kRows; ++i) {
        auto* row = NewUxRow(i, QStringLiteral("Row %1").arg(i));
        // A fixed height keeps the sums independent of the font: ten rows of 50 make 500 pixels of
        // content.
        row->setFixedHeight(kRowHeight);
        menu.AddItem(row);
    }
    menu.SetContentMaxHeight(300);
    menu.Show(QPoint(100, 20));
    QTRY_VERIFY(Placed(&menu));
    QScrollArea* area = ScrollAreaOf(&menu);
    QTRY_COMPARE(area->widget()->height(), kRows * kRowHeight);
    QTRY_COMPARE(area->height(), 300);
    // The limit applies to the scroll area alone; the frame adds its top and bottom margins of 8,
    // which gives 316.
    QCOMPARE(menu.GetContentFrame()->height(), 300 + 8 + 8);

    auto* bar = area->findChild<UxScrollBar*>();
    QTRY_VERIFY(bar->isVisible());
    // 500 pixels of content less the 300 shown leaves 200 to scroll.
    QCOMPARE(bar->maximum(), kRows * kRowHeight - 300);
    bar->setValue(bar->maximum());
    // Moving the themed bar has to move the hidden built-in one, which in turn shifts the content
    // up, to y -200.
    QCOMPARE(area->verticalScrollBar()->value(), 200);
    QTRY_COMPARE(area->widget()->y(), -200);

    // No limit again: the next content change shows everything.
    menu.SetContentMaxHeight(0);
    menu.AddItem(NewUxRow(kRows, QStringLiteral("Last")));
    QTRY_COMPARE(area->height(), area->widget()->height());
}

void TestMenus::uxClickHidesThenReports()
{
    UxMenuFixture f;
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    QSignalSpy closed(f.menu.get(), &UxMenu::SignalClosed);
    QSignalSpy changed(f.menu.get(), &UxMenu::SignalItemChanged);
    QList<int> reported;
    QList<bool> visible_then;
    connect(f.menu.get(), &UxMenu::SignalItemClicked, this, [&](int id) {
        reported.append(id);
        visible_then.append(f.menu->isVisible());
    });

    MoveTo(f.menu.get(), CentreOf(f.second));
    QCOMPARE(f.second->property("uHover").toString(), QStringLiteral("true"));
    ClickAt(f.menu.get(), CentreOf(f.second));
    QCOMPARE(reported, QList<int>{2});
    QCOMPARE(visible_then, QList<bool>{false});
    // A click gives two signals, one with the id and one with the row itself, so listeners can use
    // either.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<UxMenuItem*>(), f.second);
    // Choosing a row only hides the menu and is not announced as closing. `Menu` differs here: it
    // emits `SignalWillClose` for a click.
    QCOMPARE(closed.count(), 0);

    // A row with a submenu reports nothing and keeps the menu open.
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    ClickAt(f.menu.get(), CentreOf(f.parent_row));
    // Still the single report from the first click, as `reported` isn't cleared in between.
    QCOMPARE(reported.size(), 1);
    QVERIFY(f.menu->isVisible());
}

void TestMenus::uxSubmenuPlacement_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<bool>("flipped");
    const QRect available = AvailableGeometry();
    QTest::newRow("room on the right") << available.topLeft() + QPoint(40, 40) << false;
    QTest::newRow("at the bottom-right corner") << available.bottomRight() - QPoint(10, 10) << true;
}

void TestMenus::uxSubmenuPlacement()
{
    QFETCH(QPoint, p);
    QFETCH(bool, flipped);
    UxMenuFixture f;
    QVERIFY(f.ShowAt(p));
    QTRY_VERIFY(Placed(f.menu.get()));
    MoveTo(f.menu.get(), CentreOf(f.parent_row));
    // The submenu is placed in the same delayed way as a top-level menu, so its position can't be
    // read right after the move.
    QTRY_VERIFY(Placed(f.submenu));
    QCOMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));

    const QPoint q = f.parent_row->mapToGlobal(QPoint(f.parent_row->width(), 0));
    const QSize size = f.submenu->size();
    // `q` is the row's top-right corner. Normally the window starts there, raised by the 16-pixel
    // top shadow, so the body is level with the row's top. When flipped, take `q` (1000, 700), a
    // row of 184 x 32 and a window of 240 x 100: x is 1000 - 184 - 240 = 576 and y is 700 + 24 +
    // 32 - 100 = 656. The body then ends at 656 + 100 - 24 = 732, the row's lower edge.
    const QPoint expected = flipped
                                ? QPoint(q.x() - f.parent_row->width() - size.width(),
                                         q.y() + kUxShadow.bottom() + f.parent_row->height() - size.height())
                                : QPoint(q.x(), q.y() - kUxShadow.top());
    QCOMPARE(f.submenu->pos(), expected);
    if (flipped) {
        // The body ends level with the row's bottom.
        QCOMPARE(f.submenu->geometry().marginsRemoved(kUxShadow).bottom(),
                 f.parent_row->mapToGlobal(f.parent_row->rect().bottomLeft()).y());
    }

    // Over neither the row nor the submenu: it hides.
    MoveTo(f.menu.get(), CentreOf(f.first));
    MoveTo(f.menu.get(), CentreOf(f.first) + QPoint(1, 0));
    QTRY_VERIFY(!f.submenu->isVisible());
    QCOMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("false"));
    // Only the submenu goes; the pointer is still over the parent menu.
    QVERIFY(f.menu->isVisible());
}

void TestMenus::uxSubmenuRowReportsThroughBothMenus()
{
    UxMenuFixture f;
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    MoveTo(f.menu.get(), CentreOf(f.parent_row));
    QTRY_VERIFY(Placed(f.submenu));
    QVERIFY(QTest::qWaitForWindowExposed(f.submenu));
    // The spies start after the submenu has opened, so their counts cover the click alone.
    QSignalSpy sub_reported(f.submenu, &UxMenu::SignalItemClicked);
    QSignalSpy top_reported(f.menu.get(), &UxMenu::SignalItemClicked);
    QSignalSpy top_changed(f.menu.get(), &UxMenu::SignalItemChanged);

    MoveTo(f.submenu, CentreOf(f.sub_second));
    // The pointer is now in another window, yet the parent row must keep its highlight while its
    // submenu is in use.
    QTRY_COMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));
    ClickAt(f.submenu, CentreOf(f.sub_second));
    QCOMPARE(sub_reported.count(), 1);
    QCOMPARE(sub_reported.at(0).at(0).toInt(), 32);
    QCOMPARE(top_reported.count(), 1);
    QCOMPARE(top_reported.at(0).at(0).toInt(), 32);
    // The top menu passes on the submenu's own row, the very same pointer, so a receiver may get a
    // row that isn't directly in the menu it listens to.
    QCOMPARE(top_changed.at(0).at(0).value<UxMenuItem*>(), f.sub_second);
    QVERIFY(!f.submenu->isVisible());
    QVERIFY(!f.menu->isVisible());
}

void TestMenus::uxOutsidePressHides()
{
    UxMenuFixture f;
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    QSignalSpy closed(f.menu.get(), &UxMenu::SignalClosed);

    // Over the menu, even on its shadow, and over an open submenu: it stays.
    ClickAt(f.menu.get(), f.menu->geometry().topLeft() + QPoint(3, 3));
    // The opposite of `outsidePressRules`, where a press at the same offset closes the menu: the
    // themed menu counts its shadow as part of itself.
    QVERIFY(f.menu->isVisible());
    MoveTo(f.menu.get(), CentreOf(f.parent_row));
    QTRY_VERIFY(Placed(f.submenu));
    QVERIFY(QTest::qWaitForWindowExposed(f.submenu));
    // The press below is placed at `QCursor::pos()`, so the cursor has to be inside the submenu
    // beforehand.
    MoveTo(f.submenu, f.submenu->geometry().center() + QPoint(0, 1));
    QTest::mousePress(f.submenu->windowHandle(), Qt::LeftButton, {},
                      f.submenu->mapFromGlobal(QCursor::pos()));
    // Checked before the release, since a complete click on a row would hide the menus for a
    // different reason.
    QVERIFY(f.menu->isVisible());
    QVERIFY(f.submenu->isVisible());
    QTest::mouseRelease(f.submenu->windowHandle(), Qt::LeftButton, {},
                        f.submenu->mapFromGlobal(QCursor::pos()));

    ClickAt(&f.host, kHostGeometry.center());
    QVERIFY(!f.menu->isVisible());
    QVERIFY(!f.submenu->isVisible());
    // As with a click on a row, an outside press hides the menu without `SignalClosed`.
    QCOMPARE(closed.count(), 0);

    // Shown again with Show().
    QVERIFY(f.ShowAt(QPoint(80, 80)));
    QTRY_VERIFY(Placed(f.menu.get()));
}

void TestMenus::uxIdSettersChangeTheFirstMatch()
{
    UxMenuFixture f;
    // Shares id 31 with `sub_first` and is added behind `parent_row`, so it comes after the
    // submenu in the search.
    auto* twin = NewUxRow(31, QStringLiteral("Twin"));
    f.menu->AddItem(twin);
    auto* sub_separator = new UxMenuSeparator;
    sub_separator->SetId(6);
    f.submenu->AddSeparator(sub_separator);
    auto* separator = new UxMenuSeparator;
    separator->SetId(6);
    f.menu->AddSeparator(separator);

    // Depth first: the submenu's row 31 comes before the twin added later.
    f.menu->SetItemText(31, QStringLiteral("Changed"));
    QCOMPARE(f.sub_first->GetTextLabel()->text(), QStringLiteral("Changed"));
    QCOMPARE(twin->GetTextLabel()->text(), QStringLiteral("Twin"));
    f.menu->SetItemEnabled(31, false);
    QVERIFY(!f.sub_first->isEnabled());
    QVERIFY(twin->isEnabled());
    f.menu->SetItemSelected(31, true);
    QCOMPARE(f.sub_first->property("uType").toString(), QStringLiteral("selected"));
    // The property must not exist at all on the twin, which is stricter than comparing its text:
    // the row was never touched by `SetItemSelected`.
    QVERIFY(!twin->property("uType").isValid());
    f.menu->SetItemVisible(31, false);
    QVERIFY(f.sub_first->isHidden());
    QVERIFY(!twin->isHidden());
    f.menu->SetSeparatorVisible(6, false);
    QVERIFY(sub_separator->isHidden());
    QVERIFY(!separator->isHidden());
    f.menu->SetItemText(99, QStringLiteral("none"));
    QCOMPARE(twin->GetTextLabel()->text(), QStringLiteral("Twin"));
}

void TestMenus::uxSlotMayDeleteTheMenuOrTheRow_data()
{
    QTest::addColumn<bool>("delete_menu");
    QTest::newRow("menu") << true;
    QTest::newRow("row") << false;
}

void TestMenus::uxSlotMayDeleteTheMenuOrTheRow()
{
    QFETCH(bool, delete_menu);
    UxMenuFixture f;
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    QPointer<UxMenu> menu(f.menu.get());
    QPointer<UxMenuItem> row(f.first);
    QSignalSpy changed(f.menu.get(), &UxMenu::SignalItemChanged);
    // The slot runs while the menu is still handling the click, so whatever follows
    // `SignalItemClicked` in the menu has to cope with the menu or the row being gone.
    connect(f.menu.get(), &UxMenu::SignalItemClicked, this, [&] {
        if (delete_menu)
            f.menu.reset();
        else
            delete row;
    });

    ClickAt(f.menu.get(), CentreOf(f.first));
    // Holds in both cases, because deleting the menu deletes its rows.
    QVERIFY(!row);
    QCOMPARE(bool(menu), !delete_menu);
    // `SignalItemChanged` would come after the id signal and carry a pointer to the row. With the
    // row destroyed in between, it must not be sent.
    QCOMPARE(changed.count(), 0);  // no row left to report
}

void TestMenus::uxDestroyedSubmenuIsForgotten()
{
    UxMenuFixture f;
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    // Deleted before it was ever opened, so the row has to let go of a submenu that was only
    // attached.
    delete f.submenu;
    QVERIFY(!f.parent_row->GetAttachedMenu());
    QSignalSpy clicked(f.parent_row, &UxMenuItem::SignalItemClicked);
    QSignalSpy reported(f.menu.get(), &UxMenu::SignalItemClicked);
    ClickAt(f.menu.get(), CentreOf(f.parent_row));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(reported.count(), 1);
    // The former parent row now reports its own id 3 like any other row; with its submenu
    // attached, the same click reports nothing in `uxClickHidesThenReports`.
    QCOMPARE(reported.at(0).at(0).toInt(), 3);
}

// Supplies `main` with an application object for widgets and runs the slots of `TestMenus`. The
// `.moc` include below is needed because the `Q_OBJECT` class is defined in a source file rather
// than a header.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
