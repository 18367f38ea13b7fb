#pragma once

#include <orvane/input/combos/double_line_item_combo_popup.h>
#include <orvane/input/line_edits/line_edit.h>
#include <orvane/orvane_export.h>

#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QString>

namespace orvane {

// The two-line twin of ComboLineEdit (read that header for the arrow, the opening, the
// closing, the keyboard and the focus state): its entries are pairs of lines (id to first and second line),
// chosen in a DoubleLineItemComboPopup, and the edit shows the chosen entry's first line. It differs from
// ComboLineEdit in these points only:
// - the text is left-aligned;
// - the popup's top edge, shadow included, lies on the field's bottom row (opened
//   above the field, its bottom edge on the field's top row);
// - no current id is kept;
// - only a choice in the popup emits UpdateComboLineEdit(): InitComboLineEdit() and
//   UpdateChecked() set the text silently, and UpdateChecked() with an id that has no
//   entry does nothing at all.
// A second InitComboLineEdit() replaces the choices. A slot of UpdateComboLineEdit() may
// delete the field; the popup goes with it.
class ORVANE_EXPORT DoubleLineItemComboLineEdit : public LineEdit {
    Q_OBJECT
public:
    explicit DoubleLineItemComboLineEdit(QWidget* parent = nullptr);

    // Stores the entries, fills the popup and shows the first line of `checked_id` when
    // there is such an entry.
    void InitComboLineEdit(const DoubleLineItemComboPopup::DoubleLineItemParam& param);
    // For an entry's id: shows its first line and checks its button. Nothing otherwise.
    void UpdateChecked(int id);

signals:
    // The user chose the entry `id` in the popup.
    void UpdateComboLineEdit(int id);

private slots:
    void ShowComboList();
    void OnSelectComplete(int id);

private:
    void InitEvents();

    // Null once a host has deleted it.
    QPointer<DoubleLineItemComboPopup> popup_;
    QMap<int, QPair<QString, QString>> items_;
    QSize item_size_ = DoubleLineItemComboPopup::DoubleLineItemParam().item_size;
};

}  // namespace orvane
