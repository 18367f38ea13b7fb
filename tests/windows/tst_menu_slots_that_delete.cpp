// Both menu families under a caller that deletes from a slot: the object that emitted,
// the submenu the clicked row sits in, or the window that owns the menu, from each signal
// that a click, a press elsewhere or Escape emits. Whatever the slot left alive still closes and reports, and
// nothing touches freed memory (the sanitize preset runs this under AddressSanitizer).
#include "menu_fixtures.h"
#include "support/fill_freed_memory.h"

#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>

#include <QPointer>

using orvane::Menu;
using orvane::MenuItem;
using orvane::UxMenu;
using orvane::UxMenuItem;

namespace {

// Emitter is whichever object the slot is connected to, so its meaning changes with the table row.
// Window is the host, whose deletion takes the menu with it.
enum class Victim { Emitter, Submenu, Window };

}  // namespace

// The macro specialises a Qt template and must stand at global scope, which is why the unnamed
// namespace closes before it and opens again after it. The test table needs the type registered to
// store it in a column.
Q_DECLARE_METATYPE(Victim)

namespace {

// In the host window, clear of the menus and of the size a window has before its first show.
QPoint Elsewhere()
{
    return kHostGeometry.bottomRight() - QPoint(10, 10);
}

// A press and a release on `global`, through the window of `widget`, which a slot may
// delete on the press.
void PressAndRelease(QWidget* widget, const QPoint& global)
{
    // The top-level window is tracked rather than the widget, since both events go through its
    // handle. The local point is worked out before the press, because afterwards there may be no
    // window to map with, and then the release is skipped too.
    QPointer<QWidget> window(widget->window());
    MoveTo(window, global);
    const QPoint local = window->mapFromGlobal(global);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, local);
    if (window) QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, local);
}

// A host window owning a fixed-colour menu: row 1, and a row whose submenu holds row 21.
// The table's "clicked" is MenuItemClicked(); its other menu signal is SignalWillClose().
struct FixedTree {
    using Row = MenuItem;
    using MenuType = Menu;
    // These constants give both trees the same names for their signals, so
    // ClickWithADeletingSlot() can connect to either family without knowing which one it has.
    static constexpr auto kRowClicked = &MenuItem::clicked;
    static constexpr auto kMenuClicked = &Menu::MenuItemClicked;
    static constexpr auto kMenuOther = &Menu::SignalWillClose;

    FixedTree()
    {
        host->setGeometry(kHostGeometry);
        row = NewRow(QStringLiteral("Plain"), 1);
        auto* parent_row = NewRow(QStringLiteral("More"), 2);
        submenu = new Menu;
        sub_row = NewRow(QStringLiteral("Inner"), 21);
        submenu->AddItem(sub_row);
        parent_row->SetAttachedMenu(submenu);
        menu->AddItem(row);
        menu->AddItem(parent_row);
        opener = parent_row;
        host->show();
        menu->move(kMenuAt);
        menu->show();
    }
    // If a slot already deleted the host, the pointer reads null and the delete does nothing, so a
    // struck tree is not freed twice.
    ~FixedTree() { delete host; }
    bool Shown() { return QTest::qWaitForWindowExposed(host) && QTest::qWaitForWindowExposed(menu); }
    bool OpenSubmenu()
    {
        // Hovering the opener row must show this submenu at once, as isVisible() is read straight
        // after the move. The themed tree polls for it instead.
        MoveTo(menu, CentreOf(opener));
        return submenu->isVisible() && QTest::qWaitForWindowExposed(submenu);
    }

    // The member order matters: the host is initialised first because the menu takes it as its
    // parent. Every member is a QPointer, so the test can ask after a strike which objects are
    // still alive.
    QPointer<QWidget> host = new QWidget;
    QPointer<Menu> menu = new Menu(host);
    QPointer<MenuItem> row;
    QPointer<MenuItem> opener;
    QPointer<Menu> submenu;
    QPointer<MenuItem> sub_row;
};

// The same in the themed set: row 1, and a row whose submenu holds row 31. Its other menu
// signal is SignalItemChanged().
struct ThemedTree {
    using Row = UxMenuItem;
    using MenuType = UxMenu;
    static constexpr auto kRowClicked = &UxMenuItem::SignalItemClicked;
    static constexpr auto kMenuClicked = &UxMenu::SignalItemClicked;
    static constexpr auto kMenuOther = &UxMenu::SignalItemChanged;

    ThemedTree()
    {
        host->setGeometry(kHostGeometry);
        row = NewUxRow(1, QStringLiteral("Plain"));
        auto* parent_row = NewUxRow(2, QStringLiteral("More"));
        // This submenu has its opener row as parent, whereas the fixed-colour one is created
        // without a parent.
        submenu = new UxMenu(parent_row);
        sub_row = NewUxRow(31, QStringLiteral("Inner"));
        submenu->AddItem(sub_row);
        parent_row->SetAttachedMenu(submenu);
        menu->AddItem(row);
        menu->AddItem(parent_row);
        menu->SetContentWidth(kRowWidth);
        opener = parent_row;
        host->show();
        menu->Show(kMenuAt);
    }
    ~ThemedTree() { delete host; }
    bool Shown()
    {
        // Being exposed is not enough for the themed menu: the test also waits until its updates
        // are enabled before it sends input. OpenSubmenu() does the same for the submenu.
        return QTest::qWaitForWindowExposed(host) && QTest::qWaitForWindowExposed(menu) &&
               QTest::qWaitFor([this] { return menu->updatesEnabled(); });
    }
    bool OpenSubmenu()
    {
        MoveTo(menu, CentreOf(opener));
        return QTest::qWaitFor([this] { return submenu->isVisible() && submenu->updatesEnabled(); }) &&
               QTest::qWaitForWindowExposed(submenu);
    }

    QPointer<QWidget> host = new QWidget;
    QPointer<UxMenu> menu = new UxMenu(host);
    QPointer<UxMenuItem> row;
    QPointer<UxMenuItem> opener;
    QPointer<UxMenu> submenu;
    QPointer<UxMenuItem> sub_row;
};

// Deletes what the table row names; the pointers read null once their object is gone.
template <typename Tree>
void Strike(Victim victim, const QPointer<QObject>& emitter, Tree& tree)
{
    // The deletes are immediate, not deleteLater(), so the object dies while its own signal is
    // still being emitted. That is the case these tests exist for.
    switch (victim) {
        case Victim::Emitter:
            delete emitter.data();
            break;
        case Victim::Submenu:
            delete tree.submenu.data();
            break;
        case Victim::Window:
            delete tree.host.data();
            break;
    }
}

void AddColumns()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("emitter");
    // For menus, "clicked" picks kMenuClicked and any other text picks kMenuOther. Rows ignore
    // this column, as they have a single signal here.
    QTest::addColumn<QString>("signal");
    QTest::addColumn<Victim>("victim");
    // The ids that the top menu's clicked signal must deliver, in order; an empty list means that
    // no report may arrive.
    QTest::addColumn<QList<int>>("reports");
}

// Arms a slot on the table row's emitter that deletes its victim, clicks as the row says,
// and checks that the rest still closed and reported.
template <typename Tree>
void ClickWithADeletingSlot(QObject* context)
{
    QFETCH(QString, click);
    QFETCH(QString, emitter);
    QFETCH(QString, signal);
    QFETCH(Victim, victim);
    QFETCH(QList<int>, reports);
    Tree f;
    QVERIFY(f.Shown());

    QList<int> reported;
    // The recorder is connected before the deleting slot, and Qt calls slots in connection order.
    // When both sit on the top menu's clicked signal, the id is therefore stored before the menu
    // dies, and the table can expect {1} there.
    QObject::connect(f.menu, Tree::kMenuClicked, context, [&](int id) { reported.append(id); });
    // The casts give the branches one common type. A name other than the first three selects the
    // submenu.
    const QPointer<QObject> source = emitter == QStringLiteral("row")       ? static_cast<QObject*>(f.row)
                                     : emitter == QStringLiteral("sub row") ? static_cast<QObject*>(f.sub_row)
                                     : emitter == QStringLiteral("menu")    ? static_cast<QObject*>(f.menu)
                                                                         : static_cast<QObject*>(f.submenu);
    // Sender and context live in the same thread, so this runs directly inside the emit and not
    // from the event loop. Capturing by reference is enough, as the clicks below happen while
    // these locals exist.
    auto strike = [&] { Strike(victim, source, f); };
    using Row = typename Tree::Row;
    using MenuType = typename Tree::MenuType;
    if (auto* row = qobject_cast<Row*>(source))
        QObject::connect(row, Tree::kRowClicked, context, strike);
    else if (signal == QStringLiteral("clicked"))
        QObject::connect(qobject_cast<MenuType*>(source), Tree::kMenuClicked, context, strike);
    else
        QObject::connect(qobject_cast<MenuType*>(source), Tree::kMenuOther, context, strike);

    if (click == QStringLiteral("row")) {
        PressAndRelease(f.menu, CentreOf(f.row));
    } else if (click == QStringLiteral("sub row")) {
        // The sub row can only be hit once its submenu is open, and Escape is likewise sent with
        // both menus showing.
        QVERIFY(f.OpenSubmenu());
        PressAndRelease(f.submenu, CentreOf(f.sub_row));
    } else if (click == QStringLiteral("escape")) {
        QVERIFY(f.OpenSubmenu());
        QVERIFY(PressKey(Qt::Key_Escape));
    } else if (click == QStringLiteral("outside")) {
        PressAndRelease(f.host, Elsewhere());
    } else {
        // The remaining case is "shadow": a point 3 pixels in from the menu's top-left corner,
        // inside its window but off the rows.
        PressAndRelease(f.menu, f.menu->geometry().topLeft() + QPoint(3, 3));
    }
    // Deletions queued with deleteLater() run now, so that one aimed at an already struck tree
    // shows up inside this test and before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A null source proves that the slot ran; without this check a signal that was never emitted
    // could pass. It also holds for Victim::Submenu, where the emitting row dies along with the
    // submenu around it.
    QVERIFY(!source);
    QCOMPARE(reported, reports);
    // What survived must have closed. Both pointers are tested first, since the slot may have
    // deleted either menu.
    if (f.menu) QVERIFY(!f.menu->isVisible());
    if (f.submenu) QVERIFY(!f.submenu->isVisible());
}

}  // namespace

class TestMenuSlotsThatDelete : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void fixedColour_data();
    void fixedColour();
    void themed_data();
    void themed();
};

void TestMenuSlotsThatDelete::cleanup()
{
    // These menus react to hovering, so the pointer is moved away before the next row builds its
    // own.
    QCursor::setPos(0, 0);
}

void TestMenuSlotsThatDelete::fixedColour_data()
{
    AddColumns();
    const QString row = QStringLiteral("row");
    const QString sub_row = QStringLiteral("sub row");
    const QString menu = QStringLiteral("menu");
    const QString submenu = QStringLiteral("submenu");
    const QString clicked = QStringLiteral("clicked");
    const QString will_close = QStringLiteral("will close");
    const QString outside = QStringLiteral("outside");
    const QString shadow = QStringLiteral("shadow");
    using L = QList<int>;

    QTest::newRow("row clicked, row deleted") << row << row << clicked << Victim::Emitter << L{1};
    QTest::newRow("row clicked, window deleted") << row << row << clicked << Victim::Window << L{1};
    QTest::newRow("menu clicked, menu deleted") << row << menu << clicked << Victim::Emitter << L{1};
    QTest::newRow("menu clicked, window deleted") << row << menu << clicked << Victim::Window << L{1};
    // The closing signal comes before the click report, so deleting the menu there leaves the list
    // empty, although a row was clicked.
    QTest::newRow("menu closing, menu deleted") << row << menu << will_close << Victim::Emitter << L{};
    QTest::newRow("menu closing, window deleted") << row << menu << will_close << Victim::Window << L{};

    QTest::newRow("sub row clicked, sub row deleted")
        << sub_row << sub_row << clicked << Victim::Emitter << L{21};
    // Losing the submenu in the middle of the click must not lose the report: the top menu is
    // still alive and has to pass on 21.
    QTest::newRow("sub row clicked, submenu deleted")
        << sub_row << sub_row << clicked << Victim::Submenu << L{21};
    QTest::newRow("submenu clicked, submenu deleted")
        << sub_row << submenu << clicked << Victim::Emitter << L{21};
    // The submenu signals before the top menu does, so deleting the window at this point stops the
    // report. Compare the last row of this group, where the top menu itself emits and 21 is
    // already recorded.
    QTest::newRow("submenu clicked, window deleted")
        << sub_row << submenu << clicked << Victim::Window << L{};
    QTest::newRow("submenu closing, submenu deleted")
        << sub_row << submenu << will_close << Victim::Emitter << L{21};
    QTest::newRow("submenu closing, window deleted")
        << sub_row << submenu << will_close << Victim::Window << L{};
    QTest::newRow("menu clicked by a sub row, menu deleted")
        << sub_row << menu << clicked << Victim::Emitter << L{21};
    QTest::newRow("menu clicked by a sub row, window deleted")
        << sub_row << menu << clicked << Victim::Window << L{21};

    // No row is chosen by a press outside or on the shadow, or by Escape, so these rows expect no
    // report whatever is deleted.
    QTest::newRow("press elsewhere, menu deleted") << outside << menu << will_close << Victim::Emitter << L{};
    QTest::newRow("press elsewhere, window deleted")
        << outside << menu << will_close << Victim::Window << L{};
    QTest::newRow("press on the shadow, menu deleted")
        << shadow << menu << will_close << Victim::Emitter << L{};
    QTest::newRow("press on the shadow, window deleted")
        << shadow << menu << will_close << Victim::Window << L{};

    // Escape with the submenu open closes both.
    const QString escape = QStringLiteral("escape");
    QTest::newRow("Escape, menu deleted") << escape << menu << will_close << Victim::Emitter << L{};
    QTest::newRow("Escape, window deleted") << escape << menu << will_close << Victim::Window << L{};
    // Only the submenu dies here, so the final checks still require the top menu to be closed by
    // the same key press.
    QTest::newRow("Escape, submenu deleted") << escape << submenu << will_close << Victim::Emitter << L{};
    QTest::newRow("Escape, window deleted as the submenu closes")
        << escape << submenu << will_close << Victim::Window << L{};
}

void TestMenuSlotsThatDelete::fixedColour()
{
    ClickWithADeletingSlot<FixedTree>(this);
}

void TestMenuSlotsThatDelete::themed_data()
{
    AddColumns();
    const QString row = QStringLiteral("row");
    const QString sub_row = QStringLiteral("sub row");
    const QString menu = QStringLiteral("menu");
    const QString submenu = QStringLiteral("submenu");
    const QString clicked = QStringLiteral("clicked");
    const QString changed = QStringLiteral("changed");
    using L = QList<int>;

    QTest::newRow("row clicked, row deleted") << row << row << clicked << Victim::Emitter << L{1};
    QTest::newRow("row clicked, window deleted") << row << row << clicked << Victim::Window << L{1};
    QTest::newRow("menu clicked, menu deleted") << row << menu << clicked << Victim::Emitter << L{1};
    QTest::newRow("menu clicked, window deleted") << row << menu << clicked << Victim::Window << L{1};
    // Unlike the fixed-colour closing signal, the changed signal follows the clicked one, so the
    // id is already recorded when the slot deletes the menu or the window.
    QTest::newRow("menu changed, menu deleted") << row << menu << changed << Victim::Emitter << L{1};
    QTest::newRow("menu changed, window deleted") << row << menu << changed << Victim::Window << L{1};

    QTest::newRow("sub row clicked, sub row deleted")
        << sub_row << sub_row << clicked << Victim::Emitter << L{31};
    QTest::newRow("sub row clicked, submenu deleted")
        << sub_row << sub_row << clicked << Victim::Submenu << L{31};
    QTest::newRow("submenu clicked, submenu deleted")
        << sub_row << submenu << clicked << Victim::Emitter << L{31};
    QTest::newRow("submenu clicked, window deleted")
        << sub_row << submenu << clicked << Victim::Window << L{};
    QTest::newRow("submenu changed, submenu deleted")
        << sub_row << submenu << changed << Victim::Emitter << L{31};
    // Both submenu signals come before the top menu's report, so a window deleted from either
    // leaves the list empty. If only the submenu is deleted, 31 still arrives.
    QTest::newRow("submenu changed, window deleted")
        << sub_row << submenu << changed << Victim::Window << L{};
    QTest::newRow("menu clicked by a sub row, menu deleted")
        << sub_row << menu << clicked << Victim::Emitter << L{31};
    QTest::newRow("menu changed by a sub row, window deleted")
        << sub_row << menu << changed << Victim::Window << L{31};
}

void TestMenuSlotsThatDelete::themed()
{
    ClickWithADeletingSlot<ThemedTree>(this);
}

QTEST_MAIN(TestMenuSlotsThatDelete)
#include "tst_menu_slots_that_delete.moc"
