#pragma once

#include <orvane/input/combos/combo_line_edit_popup.h>
#include <orvane/input/line_edits/line_edit.h>
#include <orvane/orvane_export.h>

#include <QMap>
#include <QPointer>
#include <QSize>
#include <QString>

namespace orvane {

// A read-only LineEdit that shows the chosen one of a few single-line entries (id to
// text) and, when clicked, opens a ComboLineEditPopup below it to choose another. The
// text is right-aligned; there is no clear button.
//
// Right button 1 ("right_button_1_") is the drop-down arrow: shown, checkable, and
// checked exactly while the popup is open, so that style sheets draw it by its
// "uChecked". It lets mouse events through, so a press on it counts as a press on the
// field. The field's other object names and state properties are LineEdit's.
//
// The popup opens below the field, its visible body 4 px below the field's bottom and
// ending at the field's right edge. Where that would take the body off the screen, it
// opens above the field instead (4 px above its top) or starting at its left edge, and
// where neither side has room it is moved onto the screen. A list taller or wider than
// the screen's available geometry is cut to it: its entries then scroll with the wheel,
// and the focus moved by Up and Down brings its entry into view; an entry wider than the
// cut is cut with it. A press on the field while
// the popup is open only closes the popup. A hidden or disabled field does not open
// it, and a field hidden or disabled while it is open (itself, or a page or window
// around it) closes it, as without a choice.
//
// The keyboard: the open popup takes it (its window is activated), with the focus on
// the checked entry; Up and Down move it and choose nothing; Space, Return or Enter
// choose the focused entry; Escape closes the popup without a choice. Once the popup
// closes, the keyboard goes back to the field's window.
//
// The focus state ("uFocus", see LineEdit) after the popup closes: a press elsewhere
// that closed it turns the state off, although the popup takes that press before the
// field sees it; a press on the field, a choice and Escape leave it on. Hidden or
// disabled with its popup, the field loses it.
//
// Surprises:
// - InitComboLineEdit() emits UpdateComboLineEdit() with the checked id even when no
//   entry has that id; a second call replaces the choices.
// - UpdateChecked() with an id that has no entry stores it as the current id and
//   changes nothing else.
// - A slot of UpdateComboLineEdit() may delete the field; the popup goes with it.
// - A host may delete the popup (say, from its SelectComplete()): the arrow comes up and
//   the field opens nothing from then on.
class ORVANE_EXPORT ComboLineEdit : public LineEdit {
    Q_OBJECT
public:
    explicit ComboLineEdit(QWidget* parent = nullptr);

    // Stores the entries, fills the popup, shows the text of `checked_id` when there is
    // such an entry, then emits UpdateComboLineEdit(checked_id).
    void InitComboLineEdit(const ComboLineEditPopup::ComboLineEditParam& param);
    // Makes `id` the current id; for an entry's id also shows its text, checks its
    // button and emits UpdateComboLineEdit(id).
    void UpdateChecked(int id);
    int GetCurrentChecked() const;

signals:
    // The shown entry changed, by the user or by InitComboLineEdit()/UpdateChecked().
    void UpdateComboLineEdit(int id);

private slots:
    void ShowComboList();
    void OnSelectComplete(int id);

private:
    void InitEvents();

    // Null once a host has deleted it.
    QPointer<ComboLineEditPopup> popup_;
    int current_id_ = 0;
    QMap<int, QString> items_;
    QSize item_size_ = ComboLineEditPopup::ComboLineEditParam().item_size;
};

}  // namespace orvane
