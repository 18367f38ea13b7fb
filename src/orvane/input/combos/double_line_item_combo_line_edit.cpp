#include "double_line_item_combo_line_edit.h"

#include "combo_field_p.h"

#include <QPushButton>

namespace orvane {

DoubleLineItemComboLineEdit::DoubleLineItemComboLineEdit(QWidget* parent) : LineEdit(parent)
{
    popup_ = new DoubleLineItemComboPopup(this);
    SetUpComboField(this, popup_, Qt::AlignLeft | Qt::AlignVCenter);
    UpdateSpacings();
    InitEvents();
}

void DoubleLineItemComboLineEdit::InitComboLineEdit(
    const DoubleLineItemComboPopup::DoubleLineItemParam& param)
{
    items_ = param.items;
    item_size_ = param.item_size;
    if (popup_) popup_->InitContentParam(param);
    if (items_.contains(param.checked_id)) SetText(items_.value(param.checked_id).first);
}

void DoubleLineItemComboLineEdit::UpdateChecked(int id)
{
    if (!items_.contains(id)) return;
    SetText(items_.value(id).first);
    if (popup_) popup_->UpdateChecked(id, -1);
}

void DoubleLineItemComboLineEdit::ShowComboList()
{
    if (popup_) OpenComboPopup(this, popup_, rect().bottom());
}

void DoubleLineItemComboLineEdit::OnSelectComplete(int id)
{
    SetText(items_.value(id).first);
    emit UpdateComboLineEdit(id);
}

void DoubleLineItemComboLineEdit::InitEvents()
{
    connect(this, &DoubleLineItemComboLineEdit::LineEditClicked, this,
            &DoubleLineItemComboLineEdit::ShowComboList);
    connect(popup_, &DoubleLineItemComboPopup::CancelSelect, GetRightButton1(), &QPushButton::setChecked);
    connect(popup_, &DoubleLineItemComboPopup::CancelSelect, this,
            [this] { UpdateFocusAfterPopupClosed(this, popup_); });
    connect(popup_, &DoubleLineItemComboPopup::SelectComplete, this,
            &DoubleLineItemComboLineEdit::OnSelectComplete);
}

}  // namespace orvane
