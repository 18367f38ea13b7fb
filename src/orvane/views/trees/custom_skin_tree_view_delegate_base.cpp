/*
 * Records the colours, sizes and margins that a tree delegate paints with. Each setter writes one
 * field of skin_ and does nothing more: there is no range check, no comparison with the old value,
 * no signal and no request to repaint. A derived delegate picks up a new value the next time it
 * reads skin_, so the setters can be called in any order.
 */
#include "custom_skin_tree_view_delegate_base.h"

namespace orvane {

// skin_ starts with the defaults from Skin's member initialisers, so a derived delegate has a full
// set of values before any setter runs. Qt views do not take ownership of a delegate, so the
// parent given here is what deletes it.
CustomSkinTreeViewDelegateBase::CustomSkinTreeViewDelegateBase(QObject* parent) : QStyledItemDelegate(parent)
{
}

void CustomSkinTreeViewDelegateBase::SetBranchIconInRight(bool in_right)
{
    skin_.branchIconInRight = in_right;
}

void CustomSkinTreeViewDelegateBase::SetBackground(const QColor& color)
{
    skin_.background = color;
}

void CustomSkinTreeViewDelegateBase::SetBackgroundHover(const QColor& color)
{
    skin_.backgroundHover = color;
}

void CustomSkinTreeViewDelegateBase::SetBackgroundSelected(const QColor& color)
{
    skin_.backgroundSelected = color;
}

void CustomSkinTreeViewDelegateBase::SetExtandColor(QColor color)
{
    skin_.extandColor = color;
}

void CustomSkinTreeViewDelegateBase::SetBranchColor(const QColor& color)
{
    skin_.branchColor = color;
}

void CustomSkinTreeViewDelegateBase::SetBranchColorHover(const QColor& color)
{
    skin_.branchColorHover = color;
}

void CustomSkinTreeViewDelegateBase::SetBranchColorSelected(const QColor& color)
{
    skin_.branchColorSelected = color;
}

// The four check box colours start out invalid. Passing a default-constructed QColor() to one of
// these setters brings that state back.
void CustomSkinTreeViewDelegateBase::SetCheckboxReplacedColor(const QColor& color)
{
    skin_.checkboxReplacedColor = color;
}

void CustomSkinTreeViewDelegateBase::SetCheckboxReplacedColorHover(const QColor& color)
{
    skin_.checkboxReplacedColorHover = color;
}

void CustomSkinTreeViewDelegateBase::SetCheckboxReplacedColorChecked(const QColor& color)
{
    skin_.checkboxReplacedColorChecked = color;
}

void CustomSkinTreeViewDelegateBase::SetCheckboxReplacedColorDisabled(const QColor& color)
{
    skin_.checkboxReplacedColorDisabled = color;
}

void CustomSkinTreeViewDelegateBase::SetColor(const QColor& color)
{
    skin_.color = color;
}

void CustomSkinTreeViewDelegateBase::SetColorHover(const QColor& color)
{
    skin_.colorHover = color;
}

void CustomSkinTreeViewDelegateBase::SetColorSelected(const QColor& color)
{
    skin_.colorSelected = color;
}

void CustomSkinTreeViewDelegateBase::SetTagColor(const QColor& color)
{
    skin_.tagColor = color;
}

void CustomSkinTreeViewDelegateBase::SetTagBackgroundColor(const QColor& color)
{
    skin_.tagBackgroundColor = color;
}

void CustomSkinTreeViewDelegateBase::SetLeftIconReplacedColor(const QColor& color)
{
    skin_.leftIconReplacedColor = color;
}

// CustomeSkinTreeViewBase does not forward this value, so it has to be set on the delegate itself.
void CustomSkinTreeViewDelegateBase::SetRightIconReplacedColor(const QColor& color)
{
    skin_.rightIconReplacedColor = color;
}

void CustomSkinTreeViewDelegateBase::SetLeftMargin(int margin)
{
    skin_.leftMargin = margin;
}

void CustomSkinTreeViewDelegateBase::SetRightMargin(int margin)
{
    skin_.rightMargin = margin;
}

// Like the right icon's colour, this is reached only through the delegate; without a call it stays
// at 24.
void CustomSkinTreeViewDelegateBase::SetCheckboxSize(int size)
{
    skin_.checkboxSize = size;
}

void CustomSkinTreeViewDelegateBase::SetFontSize(int size)
{
    skin_.fontSize = size;
}

void CustomSkinTreeViewDelegateBase::SetDecorateIconSize(int size)
{
    skin_.decorateIconSize = size;
}

// Margins are stored as given, negative ones included, so code that paints with them must cope
// with whatever its host passes.
void CustomSkinTreeViewDelegateBase::SetDecorateIconLeftMargin(int margin)
{
    skin_.decorateIconLeftMargin = margin;
}

void CustomSkinTreeViewDelegateBase::SetTextLeftMargin(int margin)
{
    skin_.textLeftMargin = margin;
}

void CustomSkinTreeViewDelegateBase::SetBranchIconLeftMargin(int margin)
{
    skin_.branchIconLeftMargin = margin;
}

void CustomSkinTreeViewDelegateBase::SetBranchIconSize(int size)
{
    skin_.branchIconSize = size;
}

void CustomSkinTreeViewDelegateBase::SetTextExtraDescribeLeftMargin(int margin)
{
    skin_.textExtraDescribeLeftMargin = margin;
}

void CustomSkinTreeViewDelegateBase::SetExternTagRightMargin(int margin)
{
    skin_.externTagRightMargin = margin;
}

}  // namespace orvane
