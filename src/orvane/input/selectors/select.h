#pragma once

#include <orvane/controls/buttons/button.h>
#include <orvane/orvane_export.h>

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPersistentModelIndex>
#include <QString>
#include <QVariant>

class QResizeEvent;

namespace orvane {

class Label;
class SortFilterListDelegate;
class SortFilterListViewPopup;

// The drop-down selector of the fixed-colour set: a checkable Button showing the chosen
// item's text in a Label followed by a 16 x 16 icon label, which opens, while checked,
// a SortFilterListViewPopup below itself listing the items. Each item carries an int
// item enum (kItemEnumRole) that the host uses as its key.
//
// Checking shows the list, its visible frame at the Select's left edge and 4 px below
// its bottom edge, as wide as the Select; where the screen has no room below, the list
// opens 4 px above the top edge instead. A list taller than the room on either side
// (SetMaxRowCount) is cut to the larger side and opens there; its rows scroll. Unchecking
// hides it. The list opens only for a
// Select that is visible and enabled (checking one that is not unchecks it again), and
// closes, as without a choice, when the Select is hidden or disabled, itself or through
// an ancestor. The list closing by itself (a press outside, Escape, deactivation)
// unchecks the Select, and so does a click on a row while selected auto hide popup is on
// (the default). A click on a row unchecks (with auto hide), shows its text and makes it
// the chosen and current row at once; SignalItemSelected follows one event-loop turn
// later, so that a slot of it may delete the Select (not emitted if the Select is gone
// by then). Return or Enter in the open list chooses its current row as a click does,
// one turn after the key. The list opens with the chosen row current; the arrow keys
// move the current row without choosing. The keyboard stays with the Select while the
// list shows, as with a combo box: the Select's window stays active, and the Select
// passes Up, Down, PageUp, PageDown, Home, End, Return, Enter and Escape to the list.
//
// Items live in the popup's source model. Every lookup by enum runs over its rows from
// the top and stops at the first match; SetItemList appends, so items given twice are
// listed twice. Rows are shown in the order given; the view sorts them only when the host
// asks it to (sortByColumn, or a proxy that sorts).
//
// A proxy installed by the host (GetPopup()->SetSortFilterModel) is honoured: the item
// operations still address the source model, and their rows are mapped to the view's
// model with mapFromSource, the view's rows back with mapToSource. A row that
// the proxy filters out cannot be shown: SetItemHidden on it does nothing, and
// SetItemSelected on it shows its text but leaves the view with no current row.
//
// Look: the widget has "uSelfClass" = "Select"; the labels are named "text_label_" and
// "icon_label_" (the library puts no picture in the icon label: give it one through
// qproperty-iconPath). The list's colours and margins come from the skin palettes, at
// construction and after every skin change (queued). With the select mark visible the
// chosen row shows ":/images/check.svg", recoloured to shade 60 of the base palette.
//
// Surprises:
// - SetSelectMarkVisible only stores the flag: it applies to rows added later and, at
//   the next skin change, to every row.
// - With an empty list, checking leaves the Select checked and the list hidden.
// - A press on the Select while the list is open closes the list through the list's
//   outside-press rule, which swallows the press; its release does not open it again.
// - GetSelectRealWidth measures the chosen row's text, not the shown text (they differ
//   once SetItemText renames the chosen row).
class ORVANE_EXPORT Select : public Button {
    Q_OBJECT
public:
    explicit Select(QWidget* parent = nullptr);

    // Appends one row per (enum, text) pair; the shown text does not change.
    void SetItemList(const QList<QPair<int, QString>>& items);
    // The first row with that enum becomes the chosen and the view's current row and
    // its text is shown; an unknown enum changes nothing.
    void SetItemSelected(int item_enum);
    void SetItemText(int item_enum, const QString& text);
    // Sets `role` of the first row with that enum (the name is spelled so).
    void SetItemDate(int item_enum, const QVariant& value, int role);
    // Hides or shows that row in the list.
    void SetItemHidden(int item_enum, bool hidden);
    // Empty when no row has that enum.
    QString GetItemText(int item_enum) const;

    // Of the chosen row: its enum (0 when there is none), its text and any role. Only
    // SetItemSelected and a choice in the list change it; browsing the list does not.
    // A chosen row that is removed leaves no choice.
    int GetSelectedItemEnum() const;
    QString GetSelectedText() const;
    QVariant GetSelectedItemData(int role) const;

    // The width the Select needs for the chosen row's text: its advance in the text
    // label's font + the icon label's width + the layout's margins and spacing.
    int GetSelectRealWidth() const;

    // Passed to SortFilterListViewPopup::SetMaxRowCount.
    void SetMaxRowCount(int count);
    // Off at start: see above.
    void SetSelectMarkVisible(bool visible);
    // On at start: a click on a row closes the list.
    void SetSelectedAutoHidePopup(bool auto_hide);
    // The text label's alignment; Qt::AlignVCenter at start.
    void SetTextAlignment(Qt::Alignment alignment);

    SortFilterListViewPopup* GetPopup() const;
    SortFilterListDelegate* GetDelegate() const;

signals:
    void SignalItemSelected(int item_enum);

protected:
    // Return and Enter in the open list choose its current row.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keeps the list as wide as the Select.
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnToggled();
    void OnSelected(QModelIndex index);
    void OnPopupWillClose();
    void OnUpdatePopupDelegateStyle();

private:
    // The first source row with that enum; -1 when none.
    int FindSourceRow(int item_enum) const;
    // A source row's index in the view's model; invalid when filtered out.
    QModelIndex ToViewIndex(int source_row) const;
    // Chooses the view's current row as a click on it would, once the key is handled.
    void ChooseCurrentRowSoon();

    Label* text_label_ = nullptr;
    Label* icon_label_ = nullptr;
    SortFilterListViewPopup* popup_ = nullptr;
    bool select_mark_visible_ = false;
    bool selected_auto_hide_popup_ = true;
    // The chosen source row. The view's current row follows the keyboard while the list
    // is open and is no choice.
    QPersistentModelIndex chosen_;
};

}  // namespace orvane
