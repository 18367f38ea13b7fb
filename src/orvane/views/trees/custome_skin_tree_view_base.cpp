/*
 * Gives a tree view one setter per look value and keeps the view and its delegate in step. Every
 * setter goes through Forward, which writes the view's own skin_ first and then calls the matching
 * setter of the delegate, if one is recorded. The getters read the view's copy and never ask the
 * delegate. Nothing is replayed later, so a delegate recorded after a value was set does not learn
 * of it.
 */
#include "custome_skin_tree_view_base.h"

namespace orvane {

CustomeSkinTreeViewBase::CustomeSkinTreeViewBase(QWidget* parent) : QTreeView(parent) {}

// Value is deduced from both the field and the argument, so the two types must match exactly.
// Argument is separate because the delegate's setters differ in how they take their parameter:
// const QColor&, plain QColor, int or bool. For example, SetLeftMargin(20) changes the view's
// leftMargin from 8 to 20 and then calls the delegate's SetLeftMargin(20); without a delegate,
// only the view's copy becomes 20.
template <typename Value, typename Argument>
void CustomeSkinTreeViewBase::Forward(Value Skin::*field,
                                      void (CustomSkinTreeViewDelegateBase::*setter)(Argument),
                                      const Value& value)
{
    // Stored before the delegate is looked at, so the getters are right even when there is none.
    skin_.*field = value;
    // The QPointer turns null when the delegate is destroyed, so this test covers both a delegate
    // never recorded and one already gone. No repaint is requested here; the new value shows when
    // the view next paints.
    if (skin_delegate_) (skin_delegate_.data()->*setter)(value);
}

// This and the other getters return a copy of the view's value. A colour set directly on the
// delegate does not show up here.
QColor CustomeSkinTreeViewBase::Background() const
{
    return skin_.background;
}

QColor CustomeSkinTreeViewBase::BackgroundHover() const
{
    return skin_.backgroundHover;
}

QColor CustomeSkinTreeViewBase::BackgroundSelected() const
{
    return skin_.backgroundSelected;
}

QColor CustomeSkinTreeViewBase::BranchColor() const
{
    return skin_.branchColor;
}

QColor CustomeSkinTreeViewBase::BranchColorHover() const
{
    return skin_.branchColorHover;
}

QColor CustomeSkinTreeViewBase::BranchColorSelected() const
{
    return skin_.branchColorSelected;
}

// Invalid until a tag background is set, so callers should test isValid() before using it.
QColor CustomeSkinTreeViewBase::TagBackgroundColor() const
{
    return skin_.tagBackgroundColor;
}

QColor CustomeSkinTreeViewBase::TagColor() const
{
    return skin_.tagColor;
}

QColor CustomeSkinTreeViewBase::Color() const
{
    return skin_.color;
}

QColor CustomeSkinTreeViewBase::ColorHover() const
{
    return skin_.colorHover;
}

QColor CustomeSkinTreeViewBase::ColorSelected() const
{
    return skin_.colorSelected;
}

QColor CustomeSkinTreeViewBase::ExtandColor() const
{
    return skin_.extandColor;
}

// The replacement colours also begin invalid; a getter returning an invalid colour means that none
// has been set.
QColor CustomeSkinTreeViewBase::LeftIconReplacedColor() const
{
    return skin_.leftIconReplacedColor;
}

QColor CustomeSkinTreeViewBase::CheckboxReplacedColorDisabled() const
{
    return skin_.checkboxReplacedColorDisabled;
}

QColor CustomeSkinTreeViewBase::CheckboxReplacedColor() const
{
    return skin_.checkboxReplacedColor;
}

QColor CustomeSkinTreeViewBase::CheckboxReplacedColorHover() const
{
    return skin_.checkboxReplacedColorHover;
}

QColor CustomeSkinTreeViewBase::CheckboxReplacedColorChecked() const
{
    return skin_.checkboxReplacedColorChecked;
}

// Style sheet values arrive through these property setters when Qt polishes the widget, which is
// after the constructor has run, so they overwrite colours set there. Each setter names a field
// and a delegate setter that must belong to the same value: the compiler checks only their types,
// and a mismatched pair of colours would compile and leave view and delegate disagreeing.
void CustomeSkinTreeViewBase::SetBackground(const QColor& color)
{
    Forward(&Skin::background, &CustomSkinTreeViewDelegateBase::SetBackground, color);
}

void CustomeSkinTreeViewBase::SetBackgroundHover(const QColor& color)
{
    Forward(&Skin::backgroundHover, &CustomSkinTreeViewDelegateBase::SetBackgroundHover, color);
}

void CustomeSkinTreeViewBase::SetBackgroundSelected(const QColor& color)
{
    Forward(&Skin::backgroundSelected, &CustomSkinTreeViewDelegateBase::SetBackgroundSelected, color);
}

void CustomeSkinTreeViewBase::SetBranchColor(const QColor& color)
{
    Forward(&Skin::branchColor, &CustomSkinTreeViewDelegateBase::SetBranchColor, color);
}

void CustomeSkinTreeViewBase::SetBranchColorHover(const QColor& color)
{
    Forward(&Skin::branchColorHover, &CustomSkinTreeViewDelegateBase::SetBranchColorHover, color);
}

void CustomeSkinTreeViewBase::SetBranchColorSelected(const QColor& color)
{
    Forward(&Skin::branchColorSelected, &CustomSkinTreeViewDelegateBase::SetBranchColorSelected, color);
}

void CustomeSkinTreeViewBase::SetTagBackgroundColor(const QColor& color)
{
    Forward(&Skin::tagBackgroundColor, &CustomSkinTreeViewDelegateBase::SetTagBackgroundColor, color);
}

void CustomeSkinTreeViewBase::SetTagColor(const QColor& color)
{
    Forward(&Skin::tagColor, &CustomSkinTreeViewDelegateBase::SetTagColor, color);
}

void CustomeSkinTreeViewBase::SetColor(const QColor& color)
{
    Forward(&Skin::color, &CustomSkinTreeViewDelegateBase::SetColor, color);
}

void CustomeSkinTreeViewBase::SetColorHover(const QColor& color)
{
    Forward(&Skin::colorHover, &CustomSkinTreeViewDelegateBase::SetColorHover, color);
}

void CustomeSkinTreeViewBase::SetColorSelected(const QColor& color)
{
    Forward(&Skin::colorSelected, &CustomSkinTreeViewDelegateBase::SetColorSelected, color);
}

// Takes its colour by value, as the delegate's setter does; here Forward deduces Argument as
// QColor instead of const QColor&.
void CustomeSkinTreeViewBase::SetExtandColor(QColor color)
{
    Forward(&Skin::extandColor, &CustomSkinTreeViewDelegateBase::SetExtandColor, color);
}

void CustomeSkinTreeViewBase::SetLeftIconReplacedColor(const QColor& color)
{
    Forward(&Skin::leftIconReplacedColor, &CustomSkinTreeViewDelegateBase::SetLeftIconReplacedColor, color);
}

void CustomeSkinTreeViewBase::SetCheckboxReplacedColorDisabled(const QColor& color)
{
    Forward(&Skin::checkboxReplacedColorDisabled,
            &CustomSkinTreeViewDelegateBase::SetCheckboxReplacedColorDisabled, color);
}

void CustomeSkinTreeViewBase::SetCheckboxReplacedColor(const QColor& color)
{
    Forward(&Skin::checkboxReplacedColor, &CustomSkinTreeViewDelegateBase::SetCheckboxReplacedColor, color);
}

void CustomeSkinTreeViewBase::SetCheckboxReplacedColorHover(const QColor& color)
{
    Forward(&Skin::checkboxReplacedColorHover, &CustomSkinTreeViewDelegateBase::SetCheckboxReplacedColorHover,
            color);
}

void CustomeSkinTreeViewBase::SetCheckboxReplacedColorChecked(const QColor& color)
{
    Forward(&Skin::checkboxReplacedColorChecked,
            &CustomSkinTreeViewDelegateBase::SetCheckboxReplacedColorChecked, color);
}

// From here on the values are not Qt properties, so a qproperty- rule in a style sheet cannot
// reach them; they have to be set from C++.
void CustomeSkinTreeViewBase::SetBranchIconInRight(bool in_right)
{
    Forward(&Skin::branchIconInRight, &CustomSkinTreeViewDelegateBase::SetBranchIconInRight, in_right);
}

// Neither this nor the other integer setters limit their argument; zero and negative numbers reach
// the delegate unchanged.
void CustomeSkinTreeViewBase::SetLeftMargin(int margin)
{
    Forward(&Skin::leftMargin, &CustomSkinTreeViewDelegateBase::SetLeftMargin, margin);
}

void CustomeSkinTreeViewBase::SetRightMargin(int margin)
{
    Forward(&Skin::rightMargin, &CustomSkinTreeViewDelegateBase::SetRightMargin, margin);
}

void CustomeSkinTreeViewBase::SetFontSize(int size)
{
    Forward(&Skin::fontSize, &CustomSkinTreeViewDelegateBase::SetFontSize, size);
}

void CustomeSkinTreeViewBase::SetDecorateIconSize(int size)
{
    Forward(&Skin::decorateIconSize, &CustomSkinTreeViewDelegateBase::SetDecorateIconSize, size);
}

void CustomeSkinTreeViewBase::SetDecorateIconLeftMargin(int margin)
{
    Forward(&Skin::decorateIconLeftMargin, &CustomSkinTreeViewDelegateBase::SetDecorateIconLeftMargin,
            margin);
}

void CustomeSkinTreeViewBase::SetTextLeftMargin(int margin)
{
    Forward(&Skin::textLeftMargin, &CustomSkinTreeViewDelegateBase::SetTextLeftMargin, margin);
}

void CustomeSkinTreeViewBase::SetBranchIconLeftMargin(int margin)
{
    Forward(&Skin::branchIconLeftMargin, &CustomSkinTreeViewDelegateBase::SetBranchIconLeftMargin, margin);
}

void CustomeSkinTreeViewBase::SetBranchIconSize(int size)
{
    Forward(&Skin::branchIconSize, &CustomSkinTreeViewDelegateBase::SetBranchIconSize, size);
}

void CustomeSkinTreeViewBase::SetTextExtraDescribeLeftMargin(int margin)
{
    Forward(&Skin::textExtraDescribeLeftMargin,
            &CustomSkinTreeViewDelegateBase::SetTextExtraDescribeLeftMargin, margin);
}

void CustomeSkinTreeViewBase::SetExternTagRightMargin(int margin)
{
    Forward(&Skin::externTagRightMargin, &CustomSkinTreeViewDelegateBase::SetExternTagRightMargin, margin);
}

}  // namespace orvane
