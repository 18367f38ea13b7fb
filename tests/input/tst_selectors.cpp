// The two drop-down selectors, driven as a user does: presses go through the windows.
#include "support/click_as_user.h"

#include <orvane/controls/labels/label.h>
#include <orvane/input/selectors/select.h>
#include <orvane/input/selectors/ux_selector_button.h>
#include <orvane/look/skin_manager.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/image_params.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/views/lists/sort_filter_list_delegate.h>
#include <orvane/views/lists/sort_filter_list_view.h>
#include <orvane/views/lists/ux_list_view.h>
#include <orvane/views/lists/ux_list_view_item_delegate.h>
#include <orvane/views/popups/item_enum_role.h>
#include <orvane/views/popups/sort_filter_list_view_popup.h>
#include <orvane/views/popups/ux_list_view_popup.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <memory>

using orvane::kItemEnumRole;
using orvane::Select;
using orvane::SkinManager;
using orvane::SortFilterListDelegate;
using orvane::SortFilterListViewPopup;
using orvane::StyleManager;
using orvane::UxListViewItemDelegate;
using orvane::UxListViewPopup;
using orvane::UxSelectorButton;
using orvane::UxShadowFrame;

using Items = QList<QPair<int, QString>>;
// Test-table columns are stored as Qt metatypes, so addColumn and QFETCH in popupPlacement depend
// on this registration. It has to stand at global scope and ahead of the first use of the type.
Q_DECLARE_METATYPE(UxSelectorButton::PopupDirection)

namespace {

// With the window at y 100 and the selector at 120 inside it, the selector's top is at global y
// 220. An upward list that needs 134 px then starts at 86, so popupPlacement can expect either
// direction without the list being pushed to the other side.
const QRect kHostGeometry(100, 100, 400, 300);
const QRect kSelectorGeometry(40, 120, 200, 32);
const QPoint kOutside(380, 20);  // in the host, away from the selector and its list

// Given out of alphabetical order, in either direction.
const Items kFruit = {{3, "Pear"}, {1, "Apple"}, {7, "Fig"}};

// A press and release at `local` of `widget`, sent to its top-level window with the
// pointer there, so that the application-wide filters see it as they would a user's.
void ClickAt(QWidget* widget, const QPoint& local)
{
    // For a row of an open list this is the popup, which is a top-level window of its own. The
    // same helper therefore serves both the button and the rows.
    QWidget* window = widget->window();
    ClickOn(window, widget->mapTo(window, local));
}

void Click(QWidget* widget)
{
    ClickAt(widget, widget->rect().center());
}

// A click on row `row` of a list view.
void ClickRow(QAbstractItemView* view, int row)
{
    // visualRect answers in viewport coordinates, so the click is aimed at the viewport and not at
    // the view around it. The row counts in the view's own model, after any sorting and filtering,
    // which is what selectThroughProxy relies on.
    ClickAt(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
}

// Reads column 0 of the top-level rows in model order. Passing the view's model gives the order
// the user sees; passing the source model gives the order of insertion.
QStringList Column(const QAbstractItemModel* model, int role)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, 0).data(role).toString();
    return texts;
}

// A shown window holding the selector under test.
template <typename Selector>
struct Host {
    // Declared before the selector, whose initialiser takes this window as its parent. The window
    // owns the selector and deletes it; the QPointer only watches it.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<Selector> selector = new Selector(window.get());

    Host()
    {
        window->setGeometry(kHostGeometry);
        selector->setGeometry(kSelectorGeometry);
        window->show();
    }
    // Tests wait for this before they click or compare global positions, since a window that is
    // not yet on the screen may still be moved by the platform.
    bool Exposed() { return QTest::qWaitForWindowExposed(window.get()); }
};

// Either selector on a page of a shown window, filled with kFruit, with its list's parts.
struct AnyHost {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The extra level between window and button gives ownerStateClosesList an ancestor to disable
    // or hide without touching the button itself. The window owns it.
    QWidget* page = new QWidget(window.get());
    // QPushButton is the base through which the tests check, focus and place either selector. As a
    // QPointer it turns null on deletion, which the tests with deleting slots wait for.
    QPointer<QPushButton> button;
    // The popup and its view belong to the selector, so these plain pointers hold only while it
    // lives. After a slot has deleted the selector, tests look at the button or the window alone.
    QWidget* popup = nullptr;
    QAbstractItemView* view = nullptr;
    // True stands for UxSelectorButton and false for Select. The casts in Themed() and Fixed() are
    // unchecked, so each may be called only when this flag agrees.
    bool themed = false;

    // Passing false for show lets a test set window flags before the first show, because changing
    // them on a visible window hides it. It also gives unusableOwnerOpensNothing a selector that
    // was never shown.
    explicit AnyHost(bool is_themed, const QRect& geometry = kHostGeometry, bool show = true)
        : themed(is_themed)
    {
        window->setGeometry(geometry);
        // The page covers the window from its origin, so a position inside the window is the same
        // position inside the page. Tests that place the button with window->mapFromGlobal()
        // depend on this.
        page->setGeometry(QRect(QPoint(0, 0), geometry.size()));
        if (themed) {
            auto* selector = new UxSelectorButton(page);
            selector->SetItemList(kFruit);
            button = selector;
            popup = selector->GetListViewPopup();
            view = selector->GetListViewPopup()->GetView();
        } else {
            auto* select = new Select(page);
            select->SetItemList(kFruit);
            button = select;
            popup = select->GetPopup();
            view = select->GetPopup()->GetView();
        }
        button->setGeometry(kSelectorGeometry);
        if (show) window->show();
    }
    bool Exposed() { return QTest::qWaitForWindowExposed(window.get()); }
    // The window active and the keyboard on the selector, as after a click or Tab.
    bool Focused()
    {
        // A widget has the keyboard focus only while its window is active, so the activation is
        // awaited before setFocus(). Otherwise hasFocus() could still be false on return.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) return false;
        button->setFocus(Qt::TabFocusReason);
        return button->hasFocus();
    }

    UxSelectorButton* Themed() const { return static_cast<UxSelectorButton*>(button.data()); }
    Select* Fixed() const { return static_cast<Select*>(button.data()); }

    void Choose(int id) const { themed ? Themed()->SetItemSelected(id) : Fixed()->SetItemSelected(id); }
    // What the selector reports as chosen, and what it shows.
    int ChosenId() const
    {
        // Without a choice both branches give 0: an invalid QVariant converts to 0, and Select
        // reports 0 itself. No item of kFruit has the id 0, so the two cases cannot be confused.
        return themed ? Themed()->GetSelectedItemData(UxSelectorButton::kItemIdRole).toInt()
                      : Fixed()->GetSelectedItemEnum();
    }
    QString ChosenText() const
    {
        return themed ? Themed()->GetSelectedItemData(UxListViewItemDelegate::kTextRole).toString()
                      : Fixed()->GetSelectedText();
    }
    QString ShownText() const
    {
        // Select's label is found by its object name, so that name is part of what the tests rest
        // on. A renamed label would make findChild return null here.
        return themed ? Themed()->GetText()
                      : Fixed()->findChild<orvane::Label*>(QStringLiteral("text_label_"))->Text();
    }
    // The visible frame of the open list, in global coordinates.
    QRect ListBody() const
    {
        // The popup's window includes its shadow, so the shadow widths come off each side. As a
        // top-level window its geometry is already in global coordinates; the themed body below is
        // a child and has to be mapped.
        if (!themed) {
            auto* list = static_cast<SortFilterListViewPopup*>(popup);
            return list->geometry().marginsRemoved(list->GetShadowWidths());
        }
        const QWidget* body = static_cast<UxShadowFrame*>(popup)->GetContentFrame();
        return QRect(body->mapToGlobal(QPoint(0, 0)), body->size());
    }
};

// Types `key` as a person does: to the window that has the keyboard, which hands it to
// its focused widget.
bool TypeKey(Qt::Key key)
{
    // Once the list has the keyboard this is the popup's window, so the same call types first to
    // the button and then to the list. Callers wait for the view to have focus before sending a
    // key meant for it.
    QWindow* window = QGuiApplication::focusWindow();
    // False means that no window of the application has the keyboard. Callers wrap the call in
    // QVERIFY, so a lost focus fails at the key that was not sent.
    if (!window) return false;
    QTest::keyClick(window, key);
    return true;
}

}  // namespace

// Qt Test runs the private slots as tests in the order of declaration, and a slot ending in _data
// fills the table for its namesake. Each test builds its own selectors; what they share is the two
// look singletons and the application's layout direction, which cleanup() puts back.
class TestSelectors : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    // UxSelectorButton
    void rowsAtDefaultFontSize();
    void rowsFollowTheFontSizeType();
    void itemsKeepTheirOrder();
    void popupPlacement_data();
    void popupPlacement();
    void emptyListStaysCheckedWithoutPopup();
    void unknownIdChangesNothing();
    void selectedTextColourTiming();
    void hoverFollowsNeutralScale_data();
    void hoverFollowsNeutralScale();
    void secondItemListReplacesRows();
    void choosingRowUnchecksAndEmits();
    void pressOnOpenButtonCloses_data();
    void pressOnOpenButtonCloses();
    void outsidePressUnchecks_data();
    void outsidePressUnchecks();
    void slotMayDeleteSelector_data();
    void slotMayDeleteSelector();
    void choiceAppliesOnRelease_data();
    void choiceAppliesOnRelease();

    // Both selectors: the screen, the keyboard and the owner's state
    void listStaysOnScreen_data();
    void listStaysOnScreen();
    void wideListAtRightEdgeAlignsRight();
    void listTallerThanTheScreenIsCut_data();
    void listTallerThanTheScreenIsCut();
    void themedListWithoutModelStillOpens();
    void browsingKeepsTheChoice_data();
    void browsingKeepsTheChoice();
    void returnChooses_data();
    void returnChooses();
    void returnSlotMayDelete_data();
    void returnSlotMayDelete();
    void ownerStateClosesList_data();
    void ownerStateClosesList();
    void unusableOwnerOpensNothing_data();
    void unusableOwnerOpensNothing();

    // Select
    void selectListsRepeatedItemsTwice();
    void selectClickWithoutAutoHide();
    void selectMarkRules();
    void selectListLook();
    void selectEmptyListStaysChecked();
    void selectHiddenCurrentRowKeepsText();
    void selectRealWidth();
    void selectPopupPlacement();
    void selectThroughProxy();
    void selectSkinSwitchRepaintsOpenList();
};

// Qt Test calls this after each test, and after each row of a table, even when it failed. A test
// that changes the colours, the skin, the layout direction or the font size can thus leave them
// changed, and the next one starts from the same defaults.
void TestSelectors::cleanup()
{
    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorLight);
    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorPB, SkinManager::NeutralColorLight);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeNormal);
    // Runs the slot calls still queued for any object, including those the resets above may have
    // posted, so that none of them arrives in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// The rows are complete as soon as SetItemList returns, without the list having been shown. The
// height of 36 checked here is also the one that popupPlacement adds up for an upward list.
void TestSelectors::rowsAtDefaultFontSize()
{
    UxSelectorButton selector;
    selector.SetItemList(kFruit);
    const QAbstractItemModel* model = selector.GetListViewPopup()->GetModel();
    QCOMPARE(model->rowCount(), 3);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(Qt::SizeHintRole).toSize(), QSize(0, 36));
        QCOMPARE(index.data(Qt::FontRole).value<QFont>().pixelSize(), 14);
        const auto mark = index.data(UxListViewItemDelegate::kIcon2ParamsRole).value<orvane::IconParams>();
        QCOMPARE(mark.size, QSize(20, 20));
        // An unselected row has the mark at full size but with opacity 0, and only the selected
        // state raises it to 1.
        QCOMPARE(mark.opacity, 0.0);
        const auto selected_mark =
            index.data(UxListViewItemDelegate::kIcon2ParamsSelectedRole).value<orvane::IconParams>();
        QCOMPARE(selected_mark.path, QStringLiteral(":/components_images/check.svg"));
        QCOMPARE(selected_mark.opacity, 1.0);
    }
}

// Made aware, the list's rows take the font and mark of each new font-size type, as the
// button itself does.
void TestSelectors::rowsFollowTheFontSizeType()
{
    UxSelectorButton selector;
    selector.SetItemList(kFruit);
    // Has to come before the change of type, since the test expects the rows to react to that
    // change.
    selector.SetFontSizeTypeChangeAware(true);
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeLargest);
    const QAbstractItemModel* model = selector.GetListViewPopup()->GetModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // The polling allows the update to arrive through the event loop. From the normal type to
        // the largest, the font goes from 14 to 17 px and the mark from 20 to 24 px.
        QTRY_COMPARE(index.data(Qt::FontRole).value<QFont>().pixelSize(), 17);
        QCOMPARE(index.data(UxListViewItemDelegate::kIcon2ParamsRole).value<orvane::IconParams>().size,
                 QSize(24, 24));
    }
}

// Both views sort; neither may reorder the items on its own, and a sort the host asks
// for still works.
void TestSelectors::itemsKeepTheirOrder()
{
    // Sorted upwards the list would read Apple, Fig, Pear, and downwards Pear, Fig, Apple. The
    // given order matches neither, so a sort in either direction shows up.
    const QStringList given = {"Pear", "Apple", "Fig"};

    UxSelectorButton selector;
    selector.SetItemList(kFruit);
    QCOMPARE(Column(selector.GetListViewPopup()->GetView()->model(), UxListViewItemDelegate::kTextRole),
             given);

    Select select;
    select.SetItemList(kFruit);
    QCOMPARE(Column(select.GetPopup()->GetView()->model(), Qt::DisplayRole), given);

    // The proxy goes in after the first items and before the last one. The following comparison
    // therefore covers both rows already there and a row added through the proxy; Select appends,
    // so Banana comes fourth.
    auto* proxy = new QSortFilterProxyModel;
    select.GetPopup()->SetSortFilterModel(proxy);
    select.SetItemList({{9, "Banana"}});
    QCOMPARE(Column(select.GetPopup()->GetView()->model(), Qt::DisplayRole), given + QStringList{"Banana"});

    select.GetPopup()->GetView()->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(Column(select.GetPopup()->GetView()->model(), Qt::DisplayRole),
             (QStringList{"Apple", "Banana", "Fig", "Pear"}));
}

// Upwards, three rows make 108 px, the frame adds 2 and the margins 16, so the list is 126 px
// tall; with the gap of 8 it starts 134 px above the button's top. The sheet adds 2 + 3 px at the
// top and again at the bottom, which moves the start to 144.
void TestSelectors::popupPlacement_data()
{
    QTest::addColumn<UxSelectorButton::PopupDirection>("direction");
    QTest::addColumn<QString>("sheet");  // of the popup
    QTest::addColumn<int>("y");          // of the list's visible frame, from the button's top
    QTest::newRow("down") << UxSelectorButton::PopupDown << QString() << kSelectorGeometry.height() + 8;
    // Three rows of 36, the view's frame of 1 above and below, and the list's margins of
    // 8 above and below.
    QTest::newRow("up") << UxSelectorButton::PopupUp << QString() << -134;
    // The body's border and padding from a sheet make it taller, still 8 px above.
    QTest::newRow("up, body with border and padding")
        << UxSelectorButton::PopupUp
        << QStringLiteral("#content_frame_ { border: 2px solid #000000; padding: 3px; }") << -144;
}

// The items, the direction and the sheet are all set before the click, because an upward list can
// be placed only from its full height.
void TestSelectors::popupPlacement()
{
    QFETCH(UxSelectorButton::PopupDirection, direction);
    QFETCH(QString, sheet);
    QFETCH(int, y);
    Host<UxSelectorButton> host;
    QVERIFY(host.Exposed());
    host.selector->SetItemList(kFruit);
    host.selector->SetDirection(direction);
    UxListViewPopup* popup = host.selector->GetListViewPopup();
    popup->setStyleSheet(sheet);

    Click(host.selector);

    QTRY_VERIFY(popup->isVisible());
    QVERIFY(host.selector->isChecked());
    const QMargins shadow = popup->GetShadowMargins();
    // pos() is the corner of the window with its shadow, while y is measured to the visible frame,
    // so the shadow is subtracted. Downwards y is 32 + 8 = 40, and the window starts 40 minus the
    // top shadow below the button's top.
    QCOMPARE(popup->pos(), host.selector->mapToGlobal(QPoint(-shadow.left(), y - shadow.top())));
    QTRY_COMPARE(static_cast<UxShadowFrame*>(popup)->GetContentFrame()->width(), kSelectorGeometry.width());
}

// With no rows the button still toggles like any checkable one, but no list appears. The second
// click has to uncheck it again although there was no popup to close.
void TestSelectors::emptyListStaysCheckedWithoutPopup()
{
    for (const auto direction : {UxSelectorButton::PopupDown, UxSelectorButton::PopupUp}) {
        Host<UxSelectorButton> host;
        QVERIFY(host.Exposed());
        host.selector->SetDirection(direction);

        Click(host.selector);
        QVERIFY(host.selector->isChecked());
        // Gives an opening that was put off to the event loop the chance to happen before the list
        // is found hidden.
        QCoreApplication::processEvents();
        QVERIFY(!host.selector->GetListViewPopup()->isVisible());

        Click(host.selector);
        QVERIFY(!host.selector->isChecked());
    }
}

// An id without a row leaves the text and the current row as they were, instead of clearing them.
// Apple happens to have id 1 and row 1; the ids 3, 1 and 7 stand at the rows 0, 1 and 2.
void TestSelectors::unknownIdChangesNothing()
{
    UxSelectorButton selector;
    selector.SetItemList(kFruit);
    selector.SetItemSelected(1);
    QCOMPARE(selector.GetText(), QStringLiteral("Apple"));
    QCOMPARE(selector.GetSelectedItemData(UxSelectorButton::kItemIdRole).toInt(), 1);

    selector.SetItemSelected(42);
    QCOMPARE(selector.GetText(), QStringLiteral("Apple"));
    QCOMPARE(selector.GetListViewPopup()->GetView()->currentIndex().row(), 1);
}

// SetItemList writes the selected colour into the rows it creates. Set afterwards, the colour is
// kept but does not reach the existing rows until SetItemTextColor is called, which writes both
// colours to them.
void TestSelectors::selectedTextColourTiming()
{
    const QColor red(Qt::red);
    const auto selected_colour = [](const UxSelectorButton& selector) {
        return selector.GetListViewPopup()->GetModel()->index(0, 0).data(
            UxListViewItemDelegate::kTextColorSelectedRole);
    };

    UxSelectorButton before;
    before.SetItemSelectedTextColor(red);
    before.SetItemList(kFruit);
    QCOMPARE(selected_colour(before).value<QColor>(), red);

    UxSelectorButton after;
    after.SetItemList(kFruit);
    after.SetItemSelectedTextColor(red);
    QVERIFY(!selected_colour(after).isValid());
    after.SetItemTextColor(Qt::blue);
    QCOMPARE(selected_colour(after).value<QColor>(), red);
    QCOMPARE(after.GetListViewPopup()->GetModel()->index(0, 0).data(UxListViewItemDelegate::kTextColorRole),
             QVariant(QColor(Qt::blue)));
}

void TestSelectors::hoverFollowsNeutralScale_data()
{
    QTest::addColumn<int>("neutral");
    QTest::addColumn<QColor>("hover");
    QTest::newRow("light") << int(StyleManager::NeutralColorLight) << QColor(0, 0, 0, 10);
    QTest::newRow("dark") << int(StyleManager::NeutralColorDark) << QColor(255, 255, 255, 10);
}

void TestSelectors::hoverFollowsNeutralScale()
{
    QFETCH(int, neutral);
    QFETCH(QColor, hover);
    const auto other = neutral == StyleManager::NeutralColorLight ? StyleManager::NeutralColorDark
                                                                  : StyleManager::NeutralColorLight;
    StyleManager* style = StyleManager::GetInstance();
    // Starts from the opposite scale, so that the call further down is a real change and the rows
    // cannot pass with the colour they were created with.
    style->SetColorTypes(StyleManager::BaseColorBCNB, other);
    UxSelectorButton selector;
    selector.SetItemList(kFruit);

    style->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorType(neutral));

    const QAbstractItemModel* model = selector.GetListViewPopup()->GetModel();
    // Compared at once and not polled: the rows must have the new hover colour by the time
    // SetColorTypes returns. It is black on the light scale and white on the dark one, both with
    // an alpha of 10 out of 255.
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->index(row, 0).data(UxListViewItemDelegate::kBackgroundHoverRole).value<QColor>(),
                 hover);
}

// Here a new list replaces the old rows, whereas Select appends to them. The button goes on
// showing the old text, but there is no selected item behind it any more, so its data is invalid.
void TestSelectors::secondItemListReplacesRows()
{
    UxSelectorButton selector;
    selector.SetItemList(kFruit);
    selector.SetItemSelected(7);

    selector.SetItemList({{5, "Plum"}});

    QCOMPARE(Column(selector.GetListViewPopup()->GetModel(), UxListViewItemDelegate::kTextRole),
             QStringList{"Plum"});
    QCOMPARE(selector.GetText(), QStringLiteral("Fig"));
    QVERIFY(!selector.GetSelectedItemData(UxSelectorButton::kItemIdRole).isValid());
}

void TestSelectors::choosingRowUnchecksAndEmits()
{
    Host<UxSelectorButton> host;
    QVERIFY(host.Exposed());
    host.selector->SetItemList(kFruit);
    UxListViewPopup* popup = host.selector->GetListViewPopup();
    QSignalSpy selected(host.selector.data(), &UxSelectorButton::SignalItemSelected);
    Click(host.selector);
    QTRY_VERIFY(popup->isVisible());

    ClickRow(popup->GetView(), 2);

    // SignalItemSelected comes through the event loop, after the release has been handled. Once it
    // is there, the text, the checked state and the hidden popup are final and are compared
    // without waiting.
    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 7);
    QCOMPARE(host.selector->GetText(), QStringLiteral("Fig"));
    QVERIFY(!host.selector->isChecked());
    QVERIFY(!popup->isVisible());
}

// The tests for outside presses, for deleting slots, for the order on release and for browsing
// take this table as their own. A row added here runs in all of them.
void TestSelectors::pressOnOpenButtonCloses_data()
{
    QTest::addColumn<bool>("themed");
    QTest::newRow("UxSelectorButton") << true;
    QTest::newRow("Select") << false;
}

// The press reaches the list's outside-press rule and the button's toggle both: the list
// must close once and stay closed.
void TestSelectors::pressOnOpenButtonCloses()
{
    QFETCH(bool, themed);
    AnyHost host(themed);
    QVERIFY(host.Exposed());
    Click(host.button);
    QTRY_VERIFY(host.popup->isVisible());

    Click(host.button);

    QTRY_VERIFY(!host.popup->isVisible());
    // A list closed by its own rule and then toggled by the button would open again a little
    // later, so the events are run before the closed state is checked a second time.
    QCoreApplication::processEvents();
    QVERIFY(!host.button->isChecked());
    QVERIFY(!host.popup->isVisible());

    // And the next press opens it again.
    Click(host.button);
    QTRY_VERIFY(host.popup->isVisible());
    QVERIFY(host.button->isChecked());
}

void TestSelectors::outsidePressUnchecks_data()
{
    pressOnOpenButtonCloses_data();
}

void TestSelectors::outsidePressUnchecks()
{
    QFETCH(bool, themed);
    AnyHost host(themed);
    QVERIFY(host.Exposed());
    Click(host.button);
    QTRY_VERIFY(host.popup->isVisible());

    // The point is at x 380, right of the selector's edge at 240, and at y 20, above its top at
    // 120. A list hanging below the button does not cover it either.
    ClickAt(host.window.get(), kOutside);

    QTRY_VERIFY(!host.popup->isVisible());
    QVERIFY(!host.button->isChecked());
}

void TestSelectors::slotMayDeleteSelector_data()
{
    pressOnOpenButtonCloses_data();
}

// The slot runs from a click on a row of the list, which the selector owns.
void TestSelectors::slotMayDeleteSelector()
{
    QFETCH(bool, themed);
    AnyHost host(themed);
    QVERIFY(host.Exposed());
    QPointer<QPushButton>& button = host.button;
    // Captures the QPointer by reference, so the deletion is visible to the wait below as a null
    // pointer. The window is the context of the connection and outlives the selector.
    const auto delete_selector = [&button] { delete button; };
    if (themed)
        connect(static_cast<UxSelectorButton*>(button.data()), &UxSelectorButton::SignalItemSelected,
                host.window.get(), delete_selector);
    else
        connect(static_cast<Select*>(button.data()), &Select::SignalItemSelected, host.window.get(),
                delete_selector);
    Click(button);
    QTRY_VERIFY(host.popup->isVisible());

    ClickRow(host.view, 1);

    QTRY_VERIFY(!button);
    // Lets events still under way after the deletion run, so that any use of the dead selector or
    // its list would happen inside this test.
    QCoreApplication::processEvents();
    QVERIFY(host.window->isVisible());
}

void TestSelectors::choiceAppliesOnRelease_data()
{
    pressOnOpenButtonCloses_data();
}

// The text, the current row and the checked state change on the release itself, as the
// row's own signal reports it; only SignalItemSelected waits, and comes once, after the
// button is unchecked.
void TestSelectors::choiceAppliesOnRelease()
{
    QFETCH(bool, themed);
    AnyHost host(themed);
    QVERIFY(host.Exposed());
    QPushButton* button = host.button;
    const auto shown_text = [button, themed] {
        return themed ? static_cast<UxSelectorButton*>(button)->GetText()
                      : button->findChild<orvane::Label*>(QStringLiteral("text_label_"))->Text();
    };
    QStringList log;
    // Records the text, the checked state and the current row as they stand when the row's signal
    // is delivered. Directly connected slots run in the order of connection, so the selector's
    // handler has already done its part.
    const auto on_release = [&] {
        log << QStringLiteral("release %1 %2 row %3")
                   .arg(shown_text(), orvane::BoolToString(button->isChecked()))
                   .arg(host.view->currentIndex().row());
    };
    // Connected after the selector's own handler, so it runs right after it.
    if (themed) {
        auto* selector = static_cast<UxSelectorButton*>(button);
        connect(static_cast<UxListViewItemDelegate*>(selector->GetListViewPopup()->GetDelegate()),
                &UxListViewItemDelegate::SignalMouseButtonRelease, host.window.get(), on_release);
        connect(selector, &UxSelectorButton::SignalItemSelected, host.window.get(),
                [&log](int id) { log << QStringLiteral("selected %1").arg(id); });
    } else {
        auto* select = static_cast<Select*>(button);
        connect(host.view, &QAbstractItemView::clicked, host.window.get(), on_release);
        connect(select, &Select::SignalItemSelected, host.window.get(),
                [&log](int item_enum) { log << QStringLiteral("selected %1").arg(item_enum); });
    }
    // The entry for this signal shows that the button is unchecked inside the selector's own
    // handler, since it precedes the release entry in the expected log.
    connect(button, &QPushButton::toggled, host.window.get(),
            [&log](bool checked) { log << QStringLiteral("toggled %1").arg(orvane::BoolToString(checked)); });
    Click(button);
    QTRY_VERIFY(host.popup->isVisible());
    // Drops the "toggled true" from opening the list, so that the log holds only what the choice
    // causes.
    log.clear();

    ClickRow(host.view, 2);

    QTRY_COMPARE(log.size(), 3);
    // Three entries are expected; running the events once more would add a fourth if the signal
    // came twice.
    QCoreApplication::processEvents();
    QCOMPARE(log, (QStringList{"toggled false", "release Fig false row 2", "selected 7"}));
    QVERIFY(!host.popup->isVisible());
}

// A scoped enum, so that its Select does not clash with the class of the same name. It stands at
// global scope because the metatype registration below it requires that.
enum class Opener { ThemedDown, ThemedUp, Select };
Q_DECLARE_METATYPE(Opener)

void TestSelectors::listStaysOnScreen_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QRect>("selector");  // in global coordinates
    QTest::addColumn<bool>("above");      // where the list must open
    // The available area leaves out panels and docks, and the list has to stay inside it as well,
    // not merely on the screen.
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = kSelectorGeometry.size();
    // At the bottom the selector starts 40 px above the last line and is 32 px high, which leaves
    // about 9 px below it, so even a downward list has to open above. At the top only 10 px are
    // free above it, and an upward list has to open below.
    const struct {
        const char* name;
        QRect selector;
        bool above;  // for every opener; the middle keeps each one's own side
    } places[] = {
        {"middle", QRect(a.center() - QPoint(size.width() / 2, 0), size), false},
        {"bottom", QRect(QPoint(a.center().x(), a.bottom() - 40), size), true},
        {"top", QRect(QPoint(a.center().x(), a.top() + 10), size), false},
        {"bottom-left, half off", QRect(QPoint(a.left() - 100, a.bottom() - 40), size), true},
        {"bottom-right, half off", QRect(QPoint(a.right() - 100, a.bottom() - 40), size), true},
        {"top-left", QRect(a.topLeft(), size), false},
        {"top-right", QRect(QPoint(a.right() - size.width() + 1, a.top()), size), false},
    };
    const struct {
        const char* name;
        Opener opener;
    } openers[] = {
        {"PopupDown", Opener::ThemedDown}, {"PopupUp", Opener::ThemedUp}, {"Select", Opener::Select}};
    // Two layout directions, three openers and seven places make 42 rows. In the middle both sides
    // have room, so there alone the expected side depends on the opener.
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft})
        for (const auto& opener : openers)
            for (const auto& place : places) {
                const bool middle = qstrcmp(place.name, "middle") == 0;
                QTest::addRow("%s, %s, %s", opener.name, place.name,
                              direction == Qt::LeftToRight ? "ltr" : "rtl")
                    << opener.opener << direction << place.selector
                    << (middle ? opener.opener == Opener::ThemedUp : place.above);
            }
}

// The host cannot know where its window will stand: near an edge the list opens on the
// side of the selector that has room, and always wholly on the screen.
void TestSelectors::listStaysOnScreen()
{
    QFETCH(Opener, opener);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QRect, selector);
    QFETCH(bool, above);
    QGuiApplication::setLayoutDirection(direction);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    AnyHost host(opener != Opener::Select, available, false);
    // Without a title bar and borders the client area starts at the window's origin and can reach
    // the edges of the available area, where the selector is to be placed.
    host.window->setWindowFlag(Qt::FramelessWindowHint);
    host.window->show();
    QVERIFY(host.Exposed());
    host.button->setGeometry(QRect(host.window->mapFromGlobal(selector.topLeft()), selector.size()));
    // Confirms that the platform put the window where it was asked to. Otherwise the distances
    // below would be measured against a selector standing elsewhere.
    QCOMPARE(QRect(host.button->mapToGlobal(QPoint(0, 0)), host.button->size()), selector);
    if (opener == Opener::ThemedUp) host.Themed()->SetDirection(UxSelectorButton::PopupUp);

    // The checked state alone opens the list, so no click is needed on a selector that may be
    // partly outside the screen.
    host.button->setChecked(true);

    QTRY_VERIFY(host.popup->isVisible());
    const int gap = opener == Opener::Select ? 4 : 8;
    // Waits until the list has taken the selector's width, and only then is its frame read once
    // for the remaining checks.
    QTRY_COMPARE(host.ListBody().width(), selector.width());
    const QRect body = host.ListBody();
    QVERIFY2(available.contains(body), qPrintable(QStringLiteral("list at %1, %2 %3 x %4")
                                                      .arg(body.x())
                                                      .arg(body.y())
                                                      .arg(body.width())
                                                      .arg(body.height())));
    // QRect::bottom() is the last line inside the rectangle, hence the 1. For Select, a list whose
    // bottom is 395 ends at 396, and with the gap of 4 the selector starts at 400.
    if (above)
        QCOMPARE(body.bottom() + 1 + gap, selector.top());
    else
        QCOMPARE(body.top(), selector.bottom() + 1 + gap);
    // Aligned with the selector wherever the selector itself is on the screen.
    if (available.contains(selector)) QCOMPARE(body.left(), selector.left());
}

// A list wider than its button, which would run off the right edge from the button's
// left edge, ends at the button's right edge instead.
void TestSelectors::wideListAtRightEdgeAlignsRight()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    AnyHost host(true, available, false);
    host.window->setWindowFlag(Qt::FramelessWindowHint);
    host.window->show();
    QVERIFY(host.Exposed());
    // 50 px short of the edge, so that the list moved inside would end elsewhere.
    const QRect selector(
        QPoint(available.right() - 50 - kSelectorGeometry.width() + 1, available.center().y()),
        kSelectorGeometry.size());
    host.button->setGeometry(QRect(host.window->mapFromGlobal(selector.topLeft()), selector.size()));
    // The list normally takes the button's width, so this has to be switched off for the fixed
    // width set below to hold.
    host.Themed()->SetPopupWidthEqualToSelector(false);
    UxListViewPopup* popup = host.Themed()->GetListViewPopup();
    // The list is 300 px wide for a button of 200. From the button's left edge it would end 50 px
    // beyond the available area; pushed back just far enough it would end at the area's edge, 50
    // px right of the button's. Only alignment with the button's right edge passes.
    popup->SetContentFixedWidth(selector.width() + 100);

    host.button->setChecked(true);

    QTRY_VERIFY(popup->isVisible());
    const QRect body = host.ListBody();
    QCOMPARE(body.width(), selector.width() + 100);
    QCOMPARE(body.right(), selector.right());
    QCOMPARE(body.top(), selector.bottom() + 1 + 8);
}

void TestSelectors::listTallerThanTheScreenIsCut_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<bool>("above");  // the larger side, where the list must open
    const struct {
        const char* name;
        Opener opener;
    } openers[] = {
        {"PopupDown", Opener::ThemedDown}, {"PopupUp", Opener::ThemedUp}, {"Select", Opener::Select}};
    for (const auto& opener : openers)
        for (bool above : {false, true})
            QTest::addRow("%s, more room %s", opener.name, above ? "above" : "below")
                << opener.opener << above;
}

// A list whose rows the host asks for all at once, taller than either side of the
// selector leaves, fills the larger side and scrolls there to its last row.
void TestSelectors::listTallerThanTheScreenIsCut()
{
    QFETCH(Opener, opener);
    QFETCH(bool, above);
    constexpr int kRows = 60;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    AnyHost host(opener != Opener::Select, available, false);
    host.window->setWindowFlag(Qt::FramelessWindowHint);
    host.window->show();
    QVERIFY(host.Exposed());
    // Puts the selector at two thirds or one third of the height. In an area 900 px high that is y
    // 600, with 600 px above it and 268 below, or y 300 with the larger part below.
    const int y = available.top() + available.height() * (above ? 2 : 1) / 3;
    const QRect selector(QPoint(available.center().x(), y), kSelectorGeometry.size());
    host.button->setGeometry(QRect(host.window->mapFromGlobal(selector.topLeft()), selector.size()));
    Items items;
    for (int id = 1; id <= kRows; ++id) items.append({id, QStringLiteral("Row %1").arg(id)});
    if (host.themed) {
        host.Themed()->SetItemList(items);
        // Raises the number of rows shown at once to all 60. At 36 px each they need 2160 px, so
        // it is the screen that limits the height and not the row count.
        host.Themed()->SetMaxRowCount(kRows);
        if (opener == Opener::ThemedUp) host.Themed()->SetDirection(UxSelectorButton::PopupUp);
    } else {
        // Select appends, so the three rows of kFruit have to go first. Otherwise they would stay
        // in front, and the row at kRows - 1 would not be the last one.
        host.Fixed()->GetPopup()->GetSourceModel()->clear();
        host.Fixed()->SetItemList(items);
        host.Fixed()->SetMaxRowCount(kRows);
    }

    host.button->setChecked(true);

    QTRY_VERIFY(host.popup->isVisible());
    const int gap = opener == Opener::Select ? 4 : 8;
    const QRect body = host.ListBody();
    QVERIFY2(available.contains(body), qPrintable(QStringLiteral("list at %1, %2 %3 x %4")
                                                      .arg(body.x())
                                                      .arg(body.y())
                                                      .arg(body.width())
                                                      .arg(body.height())));
    if (above) {
        QCOMPARE(body.bottom() + 1 + gap, selector.top());
        QCOMPARE(body.top(), available.top());
    } else {
        QCOMPARE(body.top(), selector.bottom() + 1 + gap);
        QCOMPARE(body.bottom(), available.bottom());
    }

    // The wheel over the list brings its last row into view.
    QWidget* viewport = host.view->viewport();
    const QModelIndex last = host.view->model()->index(kRows - 1, 0);
    // The whole row must lie inside the viewport; a last row cut off at the bottom edge does not
    // count as seen.
    const auto last_seen = [&] { return viewport->rect().contains(host.view->visualRect(last)); };
    const QPoint at = viewport->mapToGlobal(viewport->rect().center());
    QWidget* list_window = host.popup->window();
    QCursor::setPos(at);
    // One notch per row is the upper limit, so the loop ends even if the list does not scroll at
    // all, and the check after it then fails.
    for (int notch = 0; notch < kRows && !last_seen(); ++notch) {
        QWheelEvent wheel(list_window->mapFromGlobal(at), at, QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Marks the event as coming from the window system, and the next line hands it to the
        // popup's window handle. It thus takes the path of a real wheel event instead of going
        // straight to the view.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(list_window->windowHandle(), &wheel);
    }
    QVERIFY(last_seen());
}

// A host may take the model away; the list then opens at the height it has, as its
// popup's Show() does.
void TestSelectors::themedListWithoutModelStillOpens()
{
    AnyHost host(true);
    QVERIFY(host.Exposed());
    // A missing model differs from one without rows: in emptyListStaysCheckedWithoutPopup the list
    // stays closed, while here it opens.
    host.Themed()->GetListViewPopup()->SetModel(nullptr);

    host.button->setChecked(true);

    QTRY_VERIFY(host.popup->isVisible());
}

void TestSelectors::browsingKeepsTheChoice_data()
{
    pressOnOpenButtonCloses_data();
}

// Opened with Space, browsed with Down, closed with Escape: nothing is chosen, what the
// selector reports is what it shows, and the keyboard is back on it.
void TestSelectors::browsingKeepsTheChoice()
{
    QFETCH(bool, themed);
    AnyHost host(themed);
    QVERIFY(host.Exposed());
    host.Choose(1);  // Apple, the second row
    QVERIFY(host.Focused());
    // The button is held as a QPushButton, which has no such signal to point to. The signature
    // given as a string is looked up in the actual class at run time and fits both selectors.
    QSignalSpy selected(host.button.data(), SIGNAL(SignalItemSelected(int)));

    QVERIFY(TypeKey(Qt::Key_Space));
    QTRY_VERIFY(host.popup->isVisible());
    // Down must not be sent before the list has taken the keyboard, or the key would go elsewhere.
    QTRY_VERIFY(host.view->hasFocus());
    QVERIFY(TypeKey(Qt::Key_Down));
    // The current row moves from 1 to 2 while the chosen id stays 1: the current row is only where
    // the keyboard stands, and the choice is kept apart from it.
    QCOMPARE(host.view->currentIndex().row(), 2);
    QCOMPARE(host.ChosenId(), 1);
    QVERIFY(TypeKey(Qt::Key_Escape));

    QTRY_VERIFY(!host.popup->isVisible());
    QVERIFY(!host.button->isChecked());
    QCOMPARE(host.ChosenId(), 1);
    QCOMPARE(host.ChosenText(), QStringLiteral("Apple"));
    QCOMPARE(host.ShownText(), QStringLiteral("Apple"));
    QTRY_VERIFY(host.button->hasFocus());
    // The signal is delivered through the event loop, so one that was wrongly queued has to get
    // its turn before the count is trusted to be zero.
    QCoreApplication::processEvents();
    QCOMPARE(selected.count(), 0);

    // Opened again, the list starts on the choice, not where the browsing left it.
    QVERIFY(TypeKey(Qt::Key_Space));
    QTRY_VERIFY(host.popup->isVisible());
    QCOMPARE(host.view->currentIndex().row(), 1);
}

// Return is the key of the main block and Enter the one of the keypad. Qt reports them as
// different keys, so each is tried on both selectors.
void TestSelectors::returnChooses_data()
{
    QTest::addColumn<bool>("themed");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("UxSelectorButton, Return") << true << Qt::Key_Return;
    QTest::newRow("UxSelectorButton, Enter") << true << Qt::Key_Enter;
    QTest::newRow("Select, Return") << false << Qt::Key_Return;
    QTest::newRow("Select, Enter") << false << Qt::Key_Enter;
}

// Return or Enter on the current row does what a click on it does.
void TestSelectors::returnChooses()
{
    QFETCH(bool, themed);
    QFETCH(Qt::Key, key);
    AnyHost host(themed);
    QVERIFY(host.Exposed());
    host.Choose(1);
    QVERIFY(host.Focused());
    QSignalSpy selected(host.button.data(), SIGNAL(SignalItemSelected(int)));
    QVERIFY(TypeKey(Qt::Key_Space));
    QTRY_VERIFY(host.popup->isVisible());
    QTRY_VERIFY(host.view->hasFocus());
    // Moves from Apple, in row 1, to Fig in row 2, so the id 7 expected below can only come from
    // the row the keyboard reached.
    QVERIFY(TypeKey(Qt::Key_Down));

    QVERIFY(TypeKey(key));

    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 7);
    QCOMPARE(host.ChosenId(), 7);
    QCOMPARE(host.ShownText(), QStringLiteral("Fig"));
    QVERIFY(!host.popup->isVisible());
    QVERIFY(!host.button->isChecked());
    QTRY_VERIFY(host.button->hasFocus());
    QCoreApplication::processEvents();
    // Counted again after the events have run, since a key handled by both the view and the
    // selector would report the choice twice.
    QCOMPARE(selected.count(), 1);
}

void TestSelectors::returnSlotMayDelete_data()
{
    QTest::addColumn<bool>("themed");
    QTest::addColumn<bool>("window");  // the slot deletes the selector's window, not the selector
    QTest::newRow("UxSelectorButton") << true << false;
    QTest::newRow("UxSelectorButton's window") << true << true;
    QTest::newRow("Select") << false << false;
    QTest::newRow("Select's window") << false << true;
}

// Here the slot runs from a key press in the list, not from a click, and in half of the rows it
// takes the whole window away. Both the selector and the list that received the key are gone
// afterwards.
void TestSelectors::returnSlotMayDelete()
{
    QFETCH(bool, themed);
    QFETCH(bool, window);
    AnyHost host(themed);
    QVERIFY(host.Exposed());
    QVERIFY(host.Focused());
    // release() takes the window out of the host's ownership, so that it is deleted by the slot
    // alone and not a second time when the host goes out of scope.
    QPointer<QWidget> doomed = window ? host.window.release() : static_cast<QWidget*>(host.button.data());
    // The connection needs a context that outlives both the selector and its window, so neither of
    // those can serve.
    QObject context;
    const auto delete_now = [&doomed] { delete doomed; };
    if (themed)
        connect(host.Themed(), &UxSelectorButton::SignalItemSelected, &context, delete_now);
    else
        connect(host.Fixed(), &Select::SignalItemSelected, &context, delete_now);
    QVERIFY(TypeKey(Qt::Key_Space));
    QTRY_VERIFY(host.popup->isVisible());
    QTRY_VERIFY(host.view->hasFocus());
    QVERIFY(TypeKey(Qt::Key_Down));

    QVERIFY(TypeKey(Qt::Key_Return));

    QTRY_VERIFY(!doomed);
    QCoreApplication::processEvents();
    QVERIFY(!host.button);
}

// The words are evaluated in the test: a label starting with "page" changes the page and any other
// the button, and one ending in "disabled" switches the enabled state while any other hides. A new
// label has to follow this pattern.
void TestSelectors::ownerStateClosesList_data()
{
    QTest::addColumn<bool>("themed");
    QTest::addColumn<QString>("change");
    for (const bool themed : {true, false})
        for (const char* change : {"disabled", "page disabled", "hidden", "page hidden"})
            QTest::addRow("%s, %s", themed ? "UxSelectorButton" : "Select", change) << themed << change;
}

// The host disables or hides the selector, or the page it sits on, while the list
// shows: the list closes as without a choice and stays closed when the page comes back.
void TestSelectors::ownerStateClosesList()
{
    QFETCH(bool, themed);
    QFETCH(QString, change);
    AnyHost host(themed);
    QVERIFY(host.Exposed());
    host.Choose(3);
    QSignalSpy selected(host.button.data(), SIGNAL(SignalItemSelected(int)));
    Click(host.button);
    QTRY_VERIFY(host.popup->isVisible());
    QWidget* changed = change.startsWith(QLatin1String("page")) ? host.page : host.button.data();
    const bool disable = change.endsWith(QLatin1String("disabled"));

    disable ? changed->setEnabled(false) : changed->hide();

    QTRY_VERIFY(!host.popup->isVisible());
    QVERIFY(!host.button->isChecked());
    QCOMPARE(host.ChosenId(), 3);
    // Brings the selector back into use. A list that had merely been hidden along with its owner
    // could reappear now, which is why both states are checked again below.
    disable ? changed->setEnabled(true) : changed->show();
    QCoreApplication::processEvents();
    QVERIFY(!host.popup->isVisible());
    QVERIFY(!host.button->isChecked());
    QCOMPARE(selected.count(), 0);
}

void TestSelectors::unusableOwnerOpensNothing_data()
{
    QTest::addColumn<bool>("themed");
    QTest::addColumn<bool>("shown");  // a disabled selector in a shown window, else one never shown
    QTest::newRow("UxSelectorButton never shown") << true << false;
    QTest::newRow("UxSelectorButton disabled") << true << true;
    QTest::newRow("Select never shown") << false << false;
    QTest::newRow("Select disabled") << false << true;
}

// setChecked(true) by the host opens no stray or greyed window, and the selector does
// not claim to be open.
void TestSelectors::unusableOwnerOpensNothing()
{
    QFETCH(bool, themed);
    QFETCH(bool, shown);
    AnyHost host(themed, kHostGeometry, shown);
    if (shown) {
        QVERIFY(host.Exposed());
        host.button->setEnabled(false);
    }

    host.button->setChecked(true);

    QCoreApplication::processEvents();
    QVERIFY(!host.popup->isVisible());
    // Unlike with an empty list, where the button stays checked, a selector that is disabled or
    // not visible takes the checked state back.
    QVERIFY(!host.button->isChecked());
}

// Select appends without looking for duplicates, so the id 7 stands in the rows 2 and 5. A lookup
// by id takes the first, hence row 2. An id that is not in the list gives an empty text.
void TestSelectors::selectListsRepeatedItemsTwice()
{
    Select select;
    select.SetItemList(kFruit);
    select.SetItemList(kFruit);
    QCOMPARE(select.GetPopup()->GetSourceModel()->rowCount(), 6);
    QCOMPARE(select.GetSelectedItemEnum(), 0);

    select.SetItemSelected(7);

    QCOMPARE(select.GetPopup()->GetView()->currentIndex().row(), 2);
    QCOMPARE(select.GetSelectedItemEnum(), 7);
    QCOMPARE(select.GetSelectedText(), QStringLiteral("Fig"));
    QCOMPARE(select.GetItemText(1), QStringLiteral("Apple"));
    QCOMPARE(select.GetItemText(42), QString());
}

// With automatic hiding off, a click still changes the text and the chosen id and emits the
// signal, but the list stays open and the button stays checked with it.
void TestSelectors::selectClickWithoutAutoHide()
{
    Host<Select> host;
    QVERIFY(host.Exposed());
    host.selector->SetItemList(kFruit);
    host.selector->SetSelectedAutoHidePopup(false);
    SortFilterListViewPopup* popup = host.selector->GetPopup();
    QSignalSpy selected(host.selector.data(), &Select::SignalItemSelected);
    Click(host.selector);
    QTRY_VERIFY(popup->isVisible());

    ClickRow(popup->GetView(), 1);

    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 1);
    QCOMPARE(host.selector->findChild<orvane::Label*>(QStringLiteral("text_label_"))->Text(),
             QStringLiteral("Apple"));
    QCOMPARE(host.selector->GetSelectedItemEnum(), 1);
    QVERIFY(popup->isVisible());
    QVERIFY(host.selector->isChecked());
}

void TestSelectors::selectMarkRules()
{
    // Returns the role's raw value and not a bool, since the test tells three states apart: no
    // value at all, a value without a path, and a value with the mark's path.
    const auto has_mark = [](const Select& select, int row) {
        return select.GetPopup()->GetSourceModel()->index(row, 0).data(
            SortFilterListDelegate::kRightIconSelectedRole);
    };
    SkinManager* skin = SkinManager::GetInstance();
    skin->SetSkinType(SkinManager::BaseColorPB, SkinManager::NeutralColorLight);
    Select select;
    select.SetItemList({{1, "Apple"}});
    QVERIFY(!has_mark(select, 0).isValid());

    // Applies to rows added from here on. Apple, added before, gets no mark value, and Fig,
    // appended as row 1, gets one.
    select.SetSelectMarkVisible(true);
    select.SetItemList({{2, "Fig"}});
    QVERIFY(!has_mark(select, 0).isValid());
    const auto mark = has_mark(select, 1).value<orvane::ImageParams>();
    QCOMPARE(mark.path, QStringLiteral(":/images/check.svg"));
    QCOMPARE(mark.type, 0);
    QCOMPARE(mark.replaced_color1, QColor(skin->getBaseColorString(SkinManager::ColorNumber60)));

    skin->SetSkinType(SkinManager::BaseColorPR, SkinManager::NeutralColorLight);

    const QColor new_base(skin->getBaseColorString(SkinManager::ColorNumber60));
    // The change of skin writes the role into every row. Apple then holds parameters with the new
    // colour but an empty path, so it still has no picture, while Fig keeps its mark in the new
    // colour.
    QTRY_VERIFY(has_mark(select, 0).isValid());
    const auto reserved = has_mark(select, 0).value<orvane::ImageParams>();
    QVERIFY(reserved.path.isEmpty());
    QCOMPARE(reserved.replaced_color1, new_base);
    QCOMPARE(has_mark(select, 1).value<orvane::ImageParams>().replaced_color1, new_base);
    QCOMPARE(select.GetDelegate()->GetUiParams().selected_text_color, new_base);
}

// The list's row margins and colours come from the skin palettes.
void TestSelectors::selectListLook()
{
    // The skin is set first, so that the delegate's parameters and the palette strings they are
    // compared with come from the same palette.
    SkinManager* skin = SkinManager::GetInstance();
    skin->SetSkinType(SkinManager::BaseColorPB, SkinManager::NeutralColorLight);
    Select select;
    const auto neutral = [skin](SkinManager::ColorNumber number) {
        return QColor(skin->getNeutralColorString(number));
    };

    const SortFilterListDelegate::UiParams params = select.GetDelegate()->GetUiParams();

    QCOMPARE(params.icon_a_left_margin, 12);
    QCOMPARE(params.right_icon_right_margin, 12);
    QCOMPARE(params.background_color, neutral(SkinManager::ColorNumber0));
    QCOMPARE(params.hover_background_color, neutral(SkinManager::ColorNumber100));
    QCOMPARE(params.selected_background_color, neutral(SkinManager::ColorNumber100));
    QCOMPARE(params.text_color, neutral(SkinManager::ColorNumber900));
    QCOMPARE(params.selected_text_color, QColor(skin->getBaseColorString(SkinManager::ColorNumber60)));
    QCOMPARE(select.property("uSelfClass").toString(), QStringLiteral("Select"));
}

void TestSelectors::selectEmptyListStaysChecked()
{
    Host<Select> host;
    QVERIFY(host.Exposed());

    Click(host.selector);

    QVERIFY(host.selector->isChecked());
    QCoreApplication::processEvents();
    QVERIFY(!host.selector->GetPopup()->isVisible());
}

// SetItemHidden takes an id, while isRowHidden takes a row; for Apple both are 1. Hiding the
// chosen row does not change the text the button shows.
void TestSelectors::selectHiddenCurrentRowKeepsText()
{
    Select select;
    select.SetItemList(kFruit);
    select.SetItemSelected(1);

    select.SetItemHidden(1, true);

    QVERIFY(select.GetPopup()->GetView()->isRowHidden(1, QModelIndex()));
    QVERIFY(!select.GetPopup()->GetView()->isRowHidden(0, QModelIndex()));
    QCOMPARE(select.findChild<orvane::Label*>(QStringLiteral("text_label_"))->Text(),
             QStringLiteral("Apple"));
}

void TestSelectors::selectRealWidth()
{
    Select select;
    select.SetItemList(kFruit);
    select.SetItemSelected(3);
    const QFont font = select.findChild<orvane::Label*>(QStringLiteral("text_label_"))->font();

    // The fixed parts add up to 48 px, and the rest is the width of the chosen text in the label's
    // own font. Measuring with any other font would give a different total.
    QCOMPARE(select.GetSelectRealWidth(), 24 + 8 + 16 + QFontMetrics(font).horizontalAdvance("Pear"));
}

// Select keeps a gap of 4 px, so the list's visible frame starts 32 + 4 = 36 px below the button's
// top. The window is larger than the button by the shadow on either side.
void TestSelectors::selectPopupPlacement()
{
    Host<Select> host;
    QVERIFY(host.Exposed());
    host.selector->SetItemList(kFruit);
    SortFilterListViewPopup* popup = host.selector->GetPopup();

    Click(host.selector);

    QTRY_VERIFY(popup->isVisible());
    const QMargins shadow = popup->GetShadowWidths();
    QCOMPARE(popup->pos(), host.selector->mapToGlobal(
                               QPoint(-shadow.left(), kSelectorGeometry.height() - shadow.top() + 4)));
    QCOMPARE(popup->width(), kSelectorGeometry.width() + shadow.left() + shadow.right());
}

// With a host's proxy filtering and sorting, the item operations still find their rows.
void TestSelectors::selectThroughProxy()
{
    Host<Select> host;
    QVERIFY(host.Exposed());
    Select* select = host.selector;
    auto* proxy = new QSortFilterProxyModel;
    select->GetPopup()->SetSortFilterModel(proxy);
    select->SetItemList(kFruit);
    select->SetItemList({{9, "Banana"}});
    proxy->sort(0, Qt::DescendingOrder);  // Pear, Fig, Banana, Apple
    // Needed for Apple, whose only a is a capital; a case-sensitive filter would drop it along
    // with Fig.
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setFilterFixedString(QStringLiteral("a"));  // Pear, Banana, Apple
    QCOMPARE(Column(proxy, Qt::DisplayRole), (QStringList{"Pear", "Banana", "Apple"}));

    // Banana is row 3 of the source and row 1 of the view. The current row must be the mapped one,
    // or the list would mark a different item.
    select->SetItemSelected(9);
    QCOMPARE(select->GetPopup()->GetView()->currentIndex().row(), 1);
    QCOMPARE(select->GetSelectedItemEnum(), 9);
    QCOMPARE(select->GetSelectedText(), QStringLiteral("Banana"));

    select->SetItemHidden(1, true);
    // Apple is row 1 of the source but row 2 of the view. If the source row were used unmapped,
    // Banana would be hidden instead, which the next line excludes.
    QVERIFY(select->GetPopup()->GetView()->isRowHidden(2, QModelIndex()));
    QVERIFY(!select->GetPopup()->GetView()->isRowHidden(1, QModelIndex()));

    QSignalSpy selected(select, &Select::SignalItemSelected);
    Click(select);
    QTRY_VERIFY(select->GetPopup()->isVisible());
    ClickRow(select->GetPopup()->GetView(), 0);
    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 3);
    QCOMPARE(select->GetSelectedItemEnum(), 3);
}

// The list's colours follow the skin while it shows: what the screen shows changes, not
// only the delegate's parameters.
void TestSelectors::selectSkinSwitchRepaintsOpenList()
{
    SkinManager* skin = SkinManager::GetInstance();
    skin->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
    Host<Select> host;
    QVERIFY(host.Exposed());
    host.selector->SetItemList(kFruit);
    SortFilterListViewPopup* popup = host.selector->GetPopup();
    Click(host.selector);
    QTRY_VERIFY(popup->isVisible());
    // A popup that counts as visible may not be on the screen yet, and the pixels are read from
    // the screen itself.
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // The right end of the first row, clear of its text, with the pointer elsewhere.
    const QWidget* viewport = popup->GetView()->viewport();
    const QRect row = popup->GetView()->visualRect(popup->GetSourceModel()->index(0, 0));
    // The captured image starts at the popup's corner, so the point is mapped from the viewport to
    // the popup. It lies 4 px inside the row's right end.
    const QPoint spot = viewport->mapTo(popup, QPoint(row.right() - 4, row.center().y()));
    const auto on_screen = [popup, spot] {
        return popup->screen()->grabWindow(popup->winId()).toImage().pixelColor(spot);
    };
    // Matching the light background first shows that the chosen point really lies on the row's
    // background, before the skin changes.
    QTRY_COMPARE(on_screen(), QColor(skin->getNeutralColorString(SkinManager::ColorNumber0)));

    // Only the neutral scale changes and the base colour stays, so the row's background is what
    // has to differ.
    skin->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorDark);

    const QColor dark(skin->getNeutralColorString(SkinManager::ColorNumber0));
    // Guards the last comparison: if the dark palette's background were white, a list that is
    // still white could pass as repainted.
    QVERIFY(dark != QColor(Qt::white));
    QTRY_COMPARE(on_screen(), dark);
}

// Supplies main() with an application object and runs the slots of the class. The moc file is
// included after it because a Q_OBJECT class declared in a source file needs its generated code
// compiled in that same file.
QTEST_MAIN(TestSelectors)
#include "tst_selectors.moc"
