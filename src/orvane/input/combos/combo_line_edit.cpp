#include "combo_line_edit.h"

#include "combo_field_p.h"

#include <QPushButton>

namespace orvane {
namespace {

// The popup's body begins this far below the field.
constexpr int kPopupGap = 4;

}  // namespace

ComboLineEdit::ComboLineEdit(QWidget* parent) : LineEdit(parent)
{
    popup_ = new ComboLineEditPopup(this);
    SetUpComboField(this, popup_, Qt::AlignRight | Qt::AlignVCenter);
    UpdateSpacings();
    InitEvents();
}

void ComboLineEdit::InitComboLineEdit(const ComboLineEditPopup::ComboLineEditParam& param)
{
    current_id_ = param.checked_id;
    items_ = param.items;
    item_size_ = param.item_size;
    if (popup_) popup_->InitContentParam(param);
    if (items_.contains(param.checked_id)) SetText(items_.value(param.checked_id));
    emit UpdateComboLineEdit(param.checked_id);
}

void ComboLineEdit::UpdateChecked(int id)
{
    current_id_ = id;
    if (!items_.contains(id)) return;
    SetText(items_.value(id));
    if (popup_) popup_->UpdateChecked(id);
    emit UpdateComboLineEdit(id);
}

int ComboLineEdit::GetCurrentChecked() const
{
    return current_id_;
}

void ComboLineEdit::ShowComboList()
{
    if (popup_) OpenComboPopup(this, popup_, height() - popup_->GetShadowWidth() + kPopupGap);
}

void ComboLineEdit::OnSelectComplete(int id)
{
    current_id_ = id;
    SetText(items_.value(id));
    emit UpdateComboLineEdit(id);
}

void ComboLineEdit::InitEvents()
{
    connect(this, &ComboLineEdit::LineEditClicked, this, &ComboLineEdit::ShowComboList);
    connect(popup_, &ComboLineEditPopup::CancelSelect, GetRightButton1(), &QPushButton::setChecked);
    connect(popup_, &ComboLineEditPopup::CancelSelect, this,
            [this] { UpdateFocusAfterPopupClosed(this, popup_); });
    connect(popup_, &ComboLineEditPopup::SelectComplete, this, &ComboLineEdit::OnSelectComplete);
}

}  // namespace orvane
