#pragma once

#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/orvane_export.h>

#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPersistentModelIndex>
#include <QString>
#include <QVariant>

class QEvent;

namespace orvane {

class UxListViewItemDelegate;
class UxListViewPopup;

// The drop-down selector of the themed set: a checkable UxIconTextButton showing the
// chosen item's text with an icon on its right, which opens, while checked, a
// UxListViewPopup listing the items with a check mark on the chosen one.
//
// Checking the button (a click or setChecked(true)) places and shows the list;
// unchecking hides it. The list opens only for a button that is visible and enabled
// (checking one that is not unchecks it again), and closes, as without a choice, when
// the button is hidden or disabled, itself or through an ancestor. The list closing by
// itself (a press outside, Escape, the application losing activation) unchecks the
// button, and so does a choice in it, which then emits SignalItemSelected. A choice is
// a click on a row or Return or Enter on the current one (taken one event-loop turn
// after the key); the list opens with the chosen row current, and the arrow keys move
// the current row without choosing. The keyboard stays with the button while the list
// shows, as with a combo box: the button's window stays active, and the button passes
// Up, Down, PageUp, PageDown, Home, End, Return, Enter and Escape to the list. A press
// on the button while the list is open closes it through the toggle and does not
// reopen it.
//
// Placement: the list's visible frame starts at the button's left edge, 8 px below its
// bottom edge (PopupDown) or 8 px above its top edge (PopupUp). Where the screen has no
// room on that side, the list opens on the other, and a list taller than the room on
// either side (SetMaxRowCount) is cut to the larger side and opens there, its rows
// scrolling; a list wider than the button that
// would run off the screen is aligned with the button's right edge. With the popup
// width equal to the selector (the default) the list's content is as wide as the
// button.
//
// Items: each row of the popup's QStandardItemModel carries kItemIdRole (the id) and
// the UxListViewItemDelegate roles kTextRole, kIcon2ParamsRole (the mark's place,
// invisible), kIcon2ParamsSelectedRole (the visible mark), kTextColorRole,
// kBackgroundHoverRole, kTextColorSelectedRole (only once a selected text colour is
// set), Qt::FontRole and Qt::SizeHintRole. At the default font size type rows are 36 px
// high and the mark is 20 x 20. Rows are shown in the order given; the view sorts
// them only when the host asks it to (sortByColumn).
//
// Look: the popup is named "popup_panel_" for style sheets. The colours of the rows
// follow the style manager's colour types (the text from the "TI" tag colour, the mark
// from shade 6 of the base colour, a hover of black or, on the dark scale, white at
// alpha 10). Resources loaded: ":/components_images/check.svg", the mark. The button's
// own icon comes from the style sheets.
//
// Surprises:
// - SetItemList replaces the rows but leaves the button's text and chooses nothing.
// - SetItemSelectedTextColor only stores the colour: it reaches the rows at the next
//   SetItemList, SetItemTextColor or colour-type change.
// - With an empty list, checking shows nothing and the button stays checked; the next
//   click unchecks it.
// - A choice in the list sets the text and the current row and unchecks the button at
//   once, on the release; SignalItemSelected follows one event-loop turn later, so that
//   a slot of it may delete the selector (not emitted if the selector is gone by then).
class ORVANE_EXPORT UxSelectorButton : public UxIconTextButton {
    Q_OBJECT
public:
    // The int id of an item.
    static constexpr int kItemIdRole = Qt::UserRole + 1;

    enum PopupDirection {
        PopupDown = 0,  // below the button
        PopupUp = 1,    // above it
    };
    Q_ENUM(PopupDirection)

    // The button's content margins; any other value acts as SelectorHeightSmall.
    enum SelectorButtonHeightType {
        SelectorHeightLarge = 0,   // (12, 8, 12, 8)
        SelectorHeightMedium = 1,  // (12, 6, 12, 6), the margins at construction
        SelectorHeightSmall = 2,   // (12, 4, 12, 4)
    };
    Q_ENUM(SelectorButtonHeightType)

    explicit UxSelectorButton(QWidget* parent = nullptr);

    // Replaces all rows with (id, text) pairs, in the order given.
    void SetItemList(const QList<QPair<int, QString>>& items);
    // The first row with that id becomes the chosen and the view's current row and its
    // text the button's; an unknown id changes nothing.
    void SetItemSelected(int id);
    // `role` of the chosen row; invalid when there is none. Only SetItemSelected and a
    // choice in the list change it; browsing the list does not.
    QVariant GetSelectedItemData(int role) const;

    // Taken at the next opening.
    void SetDirection(PopupDirection direction);
    void SetSelectorButtonHeightType(SelectorButtonHeightType height_type);
    // Passed to UxListViewPopup::SetMaxRowCount.
    void SetMaxRowCount(int count);
    void SetPopupWidthEqualToSelector(bool equal);

    // Stores the colour and re-colours the rows at once; invalid means the skin's.
    void SetItemTextColor(const QColor& color);
    // Stored only: see above.
    void SetItemSelectedTextColor(const QColor& color);

    // The button and the rows follow the font size type, queued.
    void SetFontSizeTypeChangeAware(bool aware);

    UxListViewPopup* GetListViewPopup() const;

signals:
    void SignalItemSelected(int item_id);

protected:
    // Unchecks the button when the popup is hidden or closed; Return and Enter in the
    // open list choose its current row (those keys are consumed).
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnToggled();
    void OnItemSelected(QModelIndex index, int control_type);
    void OnFontSizeTypeChanged();
    void OnColorTypesChanged();

private:
    // Chooses the view's current row as a click on it would, once the key is handled.
    void ChooseCurrentRowSoon();

    UxListViewPopup* popup_ = nullptr;
    bool font_size_type_change_aware_ = false;
    bool popup_width_equal_to_selector_ = true;
    QColor item_text_color_;
    QColor item_selected_text_color_;
    PopupDirection direction_ = PopupDown;
    UxListViewItemDelegate* delegate_ = nullptr;
    // The chosen row. The view's current row follows the keyboard while the list is
    // open and is no choice.
    QPersistentModelIndex chosen_;
};

}  // namespace orvane
