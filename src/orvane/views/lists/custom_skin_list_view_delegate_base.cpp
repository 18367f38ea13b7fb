#include "custom_skin_list_view_delegate_base.h"

namespace orvane {

CustomSkinListViewDelegateBase::CustomSkinListViewDelegateBase(QObject* parent) : QStyledItemDelegate(parent)
{
}

void CustomSkinListViewDelegateBase::SetBackground(const QColor& color)
{
    skin_.background = color;
}

void CustomSkinListViewDelegateBase::SetBackgroundHover(const QColor& color)
{
    skin_.backgroundHover = color;
}

void CustomSkinListViewDelegateBase::SetBackgroundSelected(const QColor& color)
{
    skin_.backgroundSelected = color;
}

void CustomSkinListViewDelegateBase::SetColor(const QColor& color)
{
    skin_.color = color;
}

void CustomSkinListViewDelegateBase::SetColorHover(const QColor& color)
{
    skin_.colorHover = color;
}

void CustomSkinListViewDelegateBase::SetColorSelected(const QColor& color)
{
    skin_.colorSelected = color;
}

void CustomSkinListViewDelegateBase::SetCheckboxReplacedColor(const QColor& color)
{
    skin_.checkboxReplacedColor = color;
}

void CustomSkinListViewDelegateBase::SetCheckboxReplacedColorHover(const QColor& color)
{
    skin_.checkboxReplacedColorHover = color;
}

void CustomSkinListViewDelegateBase::SetCheckboxReplacedColorChecked(const QColor& color)
{
    skin_.checkboxReplacedColorChecked = color;
}

void CustomSkinListViewDelegateBase::SetCheckboxReplacedColorDisabled(const QColor& color)
{
    skin_.checkboxReplacedColorDisabled = color;
}

void CustomSkinListViewDelegateBase::SetLeftIcon1ReplacedColor(const QColor& color)
{
    skin_.leftIcon1ReplacedColor = color;
}

void CustomSkinListViewDelegateBase::SetLeftIcon1ReplacedColorHover(const QColor& color)
{
    skin_.leftIcon1ReplacedColorHover = color;
}

void CustomSkinListViewDelegateBase::SetRightIcon1ReplacedColor(const QColor& color)
{
    skin_.rightIcon1ReplacedColor = color;
}

void CustomSkinListViewDelegateBase::SetRightIcon1ReplacedColorHover(const QColor& color)
{
    skin_.rightIcon1ReplacedColorHover = color;
}

void CustomSkinListViewDelegateBase::SetTagColor(const QColor& color)
{
    skin_.tagColor = color;
}

void CustomSkinListViewDelegateBase::SetTagBackgroundColor(const QColor& color)
{
    skin_.tagBackgroundColor = color;
}

void CustomSkinListViewDelegateBase::SetRowHeight(int height)
{
    skin_.rowHeight = height;
}

void CustomSkinListViewDelegateBase::SetCheckboxLeftMargin(int margin)
{
    skin_.checkboxLeftMargin = margin;
}

void CustomSkinListViewDelegateBase::SetLeftMargin(int margin)
{
    skin_.leftMargin = margin;
}

void CustomSkinListViewDelegateBase::SetRightMargin(int margin)
{
    skin_.rightMargin = margin;
}

void CustomSkinListViewDelegateBase::SetFontSize(int size)
{
    skin_.fontSize = size;
}

void CustomSkinListViewDelegateBase::SetLeftIcon1Size(int size)
{
    skin_.leftIcon1Size = size;
}

void CustomSkinListViewDelegateBase::SetCheckboxSize(int size)
{
    skin_.checkboxSize = size;
}

void CustomSkinListViewDelegateBase::SetTextLeftMargin(int margin)
{
    skin_.textLeftMargin = margin;
}

void CustomSkinListViewDelegateBase::SetExternTagRightMargin(int margin)
{
    skin_.externTagRightMargin = margin;
}

void CustomSkinListViewDelegateBase::SetRightIcon1LeftMargin(int margin)
{
    skin_.rightIcon1LeftMargin = margin;
}

void CustomSkinListViewDelegateBase::SetRightIcon1Size(int size)
{
    skin_.rightIcon1Size = size;
}

void CustomSkinListViewDelegateBase::SetBackgroundradius(int radius)
{
    skin_.backgroundradius = radius;
}

void CustomSkinListViewDelegateBase::SetTextAlignment(Qt::Alignment alignment)
{
    skin_.textAlignment = alignment;
}

QSize CustomSkinListViewDelegateBase::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), skin_.rowHeight);
}

}  // namespace orvane
