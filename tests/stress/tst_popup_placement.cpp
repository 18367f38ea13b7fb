// Every list, picker and menu of the library opened as a user or a host opens it, beside
// an anchor at each edge and each corner of the available screen, left to right and
// right to left, with ordinary content and with content larger than the screen (see
// placement_sweep.h for what each row checks).
#include "placement_sweep.h"

#include <orvane/orvane.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

using namespace orvane;
using namespace popup_sweep;

namespace {

// A strip narrow enough that its more-button shows.
const QSize kStripSize(300, 32);
constexpr int kTabWidth = 60;
// Twelve tabs of 60 pixels need 720 against a strip of 300, so even the ordinary row leaves tabs
// out of view for the more-button's menu to list.
constexpr int kOrdinaryTabs = 12;
constexpr int kLargeTabs = 120;
constexpr int kRowWidth = 160;
// Wider than the screen, so that only the screen limits the list.
constexpr int kWideItem = 3000;

// The popup is looked up after the click, so it does not matter whether the field makes it early
// or on its first opening. It is a descendant of the field, so the function stored in
// last_row_seen must run while the field lives.
Opened OpenComboLineEdit(const Scene& scene, Spot spot)
{
    auto* field = new ComboLineEdit;
    ComboLineEditPopup::ComboLineEditParam param;
    for (const auto& entry : Entries(RowCount(scene))) param.items.insert(entry.first, entry.second);
    param.checked_id = 1;
    field->InitComboLineEdit(param);
    scene.Put(field, SpotRect(spot, kFieldSize));
    Click(field);
    auto* popup = field->findChild<ComboLineEditPopup*>();
    Opened opened{popup, {}, GlobalRect(field), Axis::Vertical, {}, {}};
    opened.last_row_seen = [popup] {
        auto* box = popup->findChild<QFrame*>(QStringLiteral("content_box_"));
        // The rows are the box's direct children. A deeper search would also return the widgets
        // inside a row, and the last one found would no longer stand for the last row. A missing
        // box counts as not seen.
        return box && LastSeen(box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    };
    return opened;
}

// Takes the same steps as OpenComboLineEdit(), but the value of an item is a pair, whose second
// text is the same throughout the list.
Opened OpenDoubleLineCombo(const Scene& scene, Spot spot)
{
    auto* field = new DoubleLineItemComboLineEdit;
    DoubleLineItemComboPopup::DoubleLineItemParam param;
    for (const auto& entry : Entries(RowCount(scene)))
        param.items.insert(entry.first, {entry.second, QStringLiteral("below")});
    param.checked_id = 1;
    field->InitComboLineEdit(param);
    scene.Put(field, SpotRect(spot, kFieldSize));
    Click(field);
    auto* popup = field->findChild<DoubleLineItemComboPopup*>();
    Opened opened{popup, {}, GlobalRect(field), Axis::Vertical, {}, {}};
    opened.last_row_seen = [popup] {
        auto* box = popup->findChild<QFrame*>(QStringLiteral("content_box_"));
        return box && LastSeen(box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    };
    return opened;
}

// A combo list far wider than its narrow field.
Opened OpenNarrowCombo(const Scene& scene, Spot spot)
{
    auto* field = new ComboLineEdit;
    ComboLineEditPopup::ComboLineEditParam param;
    param.items = {{1, QStringLiteral("one")}, {2, QStringLiteral("two")}};
    // An ordinary item is twice as wide as kFieldSize and the field below half as wide, so the
    // list asks for four times the width of its field. Two short rows make width the point here,
    // so no last-row check is set.
    param.item_size = QSize(scene.large ? kWideItem : 2 * kFieldSize.width(), kFieldSize.height());
    field->InitComboLineEdit(param);
    scene.Put(field, SpotRect(spot, QSize(kFieldSize.width() / 2, kFieldSize.height())));
    Click(field);
    return {field->findChild<ComboLineEditPopup*>(), {}, GlobalRect(field), Axis::Vertical, {}, {}};
}

// Serves Select and UxSelectorButton through the method names they share. The caller passes the
// popup and its view in, so both must exist before the first click.
template <typename Selector>
Opened OpenSelector(const Scene& scene, Spot spot, Selector* selector, QWidget* popup,
                    QAbstractItemView* view)
{
    selector->SetItemList(Entries(RowCount(scene)));
    // With the limit at the number of items, the selector has no reason to cut the list short, and
    // the screen is what bounds a large one.
    selector->SetMaxRowCount(RowCount(scene));
    selector->SetItemSelected(1);
    scene.Put(selector, SpotRect(spot, kFieldSize));
    Click(selector);
    Opened opened{popup, {}, GlobalRect(selector), Axis::Vertical, {}, {}};
    opened.last_row_seen = [view] { return LastIndexSeen(view); };
    // Worked out when called, not now, since the list may still move. Taking the part that is seen
    // keeps the point on the screen even when the viewport reaches past it.
    opened.wheel_at = [view] { return SeenPart(view->viewport()).center(); };
    return opened;
}

Opened OpenSelect(const Scene& scene, Spot spot)
{
    auto* select = new Select;
    return OpenSelector(scene, spot, select, select->GetPopup(), select->GetPopup()->GetView());
}

Opened OpenUxSelector(const Scene& scene, Spot spot, UxSelectorButton::PopupDirection direction)
{
    auto* selector = new UxSelectorButton;
    selector->SetDirection(direction);
    return OpenSelector(scene, spot, selector, selector->GetListViewPopup(),
                        selector->GetListViewPopup()->GetView());
}

Opened OpenDateEdit(const Scene& scene, Spot spot)
{
    auto* field = new DateEditWidget;
    field->SetDate(QDate(2024, 5, 17));
    scene.Put(field, SpotRect(spot, kFieldSize));
    Click(field);
    // The picker is made by the first opening.
    if (!QTest::qWaitFor([field] { return field->findChild<DatePicker*>() != nullptr; })) return {};
    // The picker is no list of rows, so the last-row check stays empty.
    return {field->findChild<DatePicker*>(), {}, GlobalRect(field), Axis::Vertical, {}, {}};
}

// The fixed-colour menu with its body at `spot`, whose last row holds a submenu; the
// pointer on that row opens it.
Opened OpenMenuSubmenu(const Scene& scene, Spot spot)
{
    auto* menu = scene.Stray(new Menu);
    auto* submenu = scene.Stray(new Menu);
    for (int i = 0; i < RowCount(scene); ++i) {
        auto* row = new MenuItem;
        row->SetText(QStringLiteral("Inner %1").arg(i));
        row->setMinimumWidth(kRowWidth);
        submenu->AddItem(row);
    }
    for (const QString& text : {QStringLiteral("First"), QStringLiteral("More")}) {
        auto* row = new MenuItem;
        row->SetText(text);
        row->setMinimumWidth(kRowWidth);
        if (text == QLatin1String("More")) row->SetAttachedMenu(submenu);
        menu->AddItem(row);
    }
    // The menu needs its final size before it shows, because its place is worked out from size()
    // below.
    menu->adjustSize();
    const QMargins shadow = menu->GetShadowWidths();
    const QRect body = SpotRect(spot, menu->size().shrunkBy(shadow));
    // SpotRect() places the body, the window without its shadow, while move() takes the window's
    // corner. With a shadow of 10 on the left and top, a body at (100, 100) needs the window at
    // (90, 90).
    menu->move(body.topLeft() - QPoint(shadow.left(), shadow.top()));
    menu->show();
    if (!QTest::qWaitForWindowExposed(menu)) return {};
    // The submenu's rows are the menu's descendants too: the row that holds it is the one.
    QWidget* parent_row = nullptr;
    for (MenuItem* row : menu->findChildren<MenuItem*>())
        if (row->GetAttachedMenu() == submenu) parent_row = row;
    PointAt(menu, GlobalRect(parent_row).center());
    // The anchor is the row that holds the submenu, not the whole menu, and the submenu opens to
    // one side of it, hence the horizontal axis.
    Opened opened{submenu, {}, GlobalRect(parent_row), Axis::Horizontal, {}, {}};
    opened.last_row_seen = [submenu] { return LastSeen(ShownRows<MenuItem>(submenu)); };
    return opened;
}

UxMenuItem* UxRow(int id, const QString& text)
{
    auto* row = new UxMenuItem;
    row->SetId(id);
    row->SetText(text);
    return row;
}

void FillUxMenu(UxMenu* menu, int rows)
{
    // Ids and texts count from 1: three rows give ids 1 to 3 and "Row 1" to "Row 3".
    for (int i = 0; i < rows; ++i) menu->AddItem(UxRow(i + 1, QStringLiteral("Row %1").arg(i + 1)));
}

// The themed menu opened at a point inside the anchor, as a context menu is.
Opened OpenUxMenu(const Scene& scene, Spot spot)
{
    auto* menu = scene.Stray(new UxMenu);
    FillUxMenu(menu, RowCount(scene));
    const QRect anchor = SpotRect(spot, kAnchorSize);
    menu->Show(anchor.center());
    // The menu opens at a point within the anchor, so no axis is named along which it would stand
    // clear of it.
    Opened opened{menu, {}, anchor, Axis::None, {}, {}};
    opened.last_row_seen = [menu] { return LastSeen(ShownRows<UxMenuItem>(menu)); };
    return opened;
}

Opened OpenUxMenuSubmenu(const Scene& scene, Spot spot)
{
    auto* menu = scene.Stray(new UxMenu);
    menu->AddItem(UxRow(1, QStringLiteral("First")));
    UxMenuItem* parent_row = UxRow(2, QStringLiteral("More"));
    // The row is the submenu's parent and deletes it, so unlike the two menus of OpenMenuSubmenu()
    // this one is not handed to Stray().
    auto* submenu = new UxMenu(parent_row);
    FillUxMenu(submenu, RowCount(scene));
    parent_row->SetAttachedMenu(submenu);
    menu->AddItem(parent_row);
    menu->SetContentWidth(kRowWidth);
    // Shown once to learn its size, then with its body at the spot.
    menu->Show(Available().center());
    if (!QTest::qWaitForWindowExposed(menu) || !QTest::qWaitFor([menu] { return menu->updatesEnabled(); }))
        return {};
    const QMargins shadow = menu->GetShadowMargins();
    menu->hide();
    // Show() gets the body's corner as it is, where the move() in OpenMenuSubmenu() needs the
    // shadow taken off. Hiding first makes this an opening of its own, not a move of a shown menu.
    menu->Show(SpotRect(spot, menu->size().shrunkBy(shadow)).topLeft());
    if (!QTest::qWaitForWindowExposed(menu)) return {};
    // Placed once it paints again.
    if (!QTest::qWaitFor([menu] { return menu->updatesEnabled(); })) return {};
    PointAt(menu, GlobalRect(parent_row).center());
    Opened opened{submenu, {}, GlobalRect(parent_row), Axis::Horizontal, {}, {}};
    opened.last_row_seen = [submenu] { return LastSeen(ShownRows<UxMenuItem>(submenu)); };
    return opened;
}

// The strip's more-button at `spot`: its menu lists the tabs out of view.
Opened OpenStripMenu(const Scene& scene, Spot spot)
{
    auto* strip = new ScrollTabBarWithMenu;
    const int tabs = scene.large ? kLargeTabs : kOrdinaryTabs;
    for (int i = 0; i < tabs; ++i) {
        strip->AddTab(QStringLiteral("Tab %1").arg(i));
        strip->GetTab(i)->setFixedWidth(kTabWidth);
    }
    scene.Put(strip, SpotRect(spot, kStripSize));
    // Laid out again after Put(), because which tabs fit depends on the strip's size there and on
    // the fixed widths set above.
    strip->UpdateTabLayout();
    auto* more = strip->findChild<QAbstractButton*>(QStringLiteral("btn_"));
    if (!more || !QTest::qWaitFor([more] { return more->isVisible(); })) return {};
    Click(more);
    auto* menu = strip->findChild<Menu*>();
    Opened opened{menu, {}, GlobalRect(more), Axis::None, {}, {}};
    opened.last_row_seen = [menu] { return LastSeen(ShownRows<MenuItem>(menu)); };
    return opened;
}

// Builds the list anew at each call, once for the rows and again for a run. It must return the
// same kinds in the same order, or a row could run another kind than its name says.
std::vector<Kind> Kinds()
{
    return {
        {"ComboLineEdit", OpenComboLineEdit},
        {"DoubleLineItemComboLineEdit", OpenDoubleLineCombo},
        {"ComboLineEdit narrow", OpenNarrowCombo},
        {"Select", OpenSelect},
        {"UxSelectorButton down",
         [](const Scene& s, Spot p) { return OpenUxSelector(s, p, UxSelectorButton::PopupDown); }},
        {"UxSelectorButton up",
         [](const Scene& s, Spot p) { return OpenUxSelector(s, p, UxSelectorButton::PopupUp); }},
        // The picker has one size: nothing in it grows.
        {"DateEditWidget", OpenDateEdit, false},
        {"Menu submenu", OpenMenuSubmenu},
        {"UxMenu", OpenUxMenu},
        {"UxMenu submenu", OpenUxMenuSubmenu},
        {"ScrollTabBarWithMenu", OpenStripMenu},
    };
}

}  // namespace

class TestPopupPlacement : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void popupStaysReachable_data();
    void popupStaysReachable();

private:
    std::unique_ptr<QWidget> host_;
    // Windows opened without the host as parent. The test function passes this list to RunRow(),
    // and cleanup() deletes what is left in it.
    std::vector<QPointer<QWidget>> strays_;
};

void TestPopupPlacement::init()
{
    // Without a frame the host's contents fill the available screen exactly; a title bar would
    // keep anchors away from the top edge.
    host_ = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    host_->setGeometry(Available());
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
}

void TestPopupPlacement::cleanup()
{
    // An attached submenu can be deleted along with its menu earlier in this loop. Its QPointer is
    // null by then, and deleting null does nothing.
    for (const QPointer<QWidget>& stray : strays_) delete stray.data();
    strays_.clear();
    host_.reset();
    // The layout direction belongs to the application, so without this a right to left row would
    // pass it on to the next one.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestPopupPlacement::popupStaysReachable_data()
{
    AddRows(Kinds());
}

void TestPopupPlacement::popupStaysReachable()
{
    RunRow(Kinds(), host_.get(), &strays_);
}

QTEST_MAIN(TestPopupPlacement)
#include "tst_popup_placement.moc"
