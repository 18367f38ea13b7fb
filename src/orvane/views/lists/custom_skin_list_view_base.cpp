/*
 * Keeps a list view's look values in one struct and passes each change on to the skin delegate.
 * Getters read that struct alone; setters go through Forward(), which writes it first and then
 * calls the delegate if there is one. Data flows one way: a value set directly on the delegate
 * never shows up in the view's getters. The two event overrides wrap Qt's own handling in a hold,
 * so that signals caused by the event go out after it.
 */
#include "custom_skin_list_view_base.h"

#include "emission_hold_p.h"

namespace orvane {

// The mirror is already filled by its member initializer here, and no delegate is recorded yet. Qt
// applies qproperty- values when it polishes the widget, normally after construction, so a derived
// constructor that records its delegate is early enough to receive them.
CustomSkinListViewBase::CustomSkinListViewBase(QWidget* parent) : QListView(parent) {}

// Mouse events of the list arrive here, because they go to the viewport and not to the view
// itself. The hold must be a named local: a temporary would end before the base call. It is
// destroyed after the return value has been computed, and a slot may delete the view at that
// moment, so no code that touches members may run after the hold ends.
bool CustomSkinListViewBase::viewportEvent(QEvent* event)
{
    EmissionHold hold(this);
    return QListView::viewportEvent(event);
}

// Key events reach the view directly and bypass viewportEvent(), hence a second hold with the same
// lifetime rule.
void CustomSkinListViewBase::keyPressEvent(QKeyEvent* event)
{
    EmissionHold hold(this);
    QListView::keyPressEvent(event);
}

// Starts from the struct's own defaults and overrides three fields. It is static and touches no
// members, so it can serve as the initializer of skin_.
CustomSkinListViewBase::Skin CustomSkinListViewBase::ViewDefaults()
{
    Skin skin;
    skin.colorHover = QColor(Qt::blue);
    skin.colorSelected = QColor(Qt::blue);
    // An empty flag set, with neither a horizontal nor a vertical flag.
    skin.textAlignment = Qt::Alignment();
    return skin;
}

// Value and Argument are deduced separately because a field's type and the setter's parameter may
// differ in form: a colour is stored as QColor but can be taken as const QColor&. For example,
// SetRowHeight(40) writes 40 to skin_.rowHeight and then calls the delegate's SetRowHeight(40).
// Equal values are not filtered out and ranges are not checked. Field and setter are paired by
// hand at each call, and a mismatched pair of the same type would still compile.
template <typename Value, typename Argument>
void CustomSkinListViewBase::Forward(Value Skin::*field,
                                     void (CustomSkinListViewDelegateBase::*setter)(Argument),
                                     const Value& value)
{
    skin_.*field = value;
    // The QPointer reads as null once the delegate has been destroyed, so a late setter call then
    // changes the mirror only.
    if (skin_delegate_) (skin_delegate_.data()->*setter)(skin_.*field);
}

int CustomSkinListViewBase::Backgroundradius() const
{
    return skin_.backgroundradius;
}

void CustomSkinListViewBase::SetBackgroundradius(int value)
{
    Forward(&Skin::backgroundradius, &CustomSkinListViewDelegateBase::SetBackgroundradius, value);
}

QColor CustomSkinListViewBase::Background() const
{
    return skin_.background;
}

// An invalid QColor is stored and forwarded like any other.
void CustomSkinListViewBase::SetBackground(const QColor& value)
{
    Forward(&Skin::background, &CustomSkinListViewDelegateBase::SetBackground, value);
}

QColor CustomSkinListViewBase::BackgroundHover() const
{
    return skin_.backgroundHover;
}

void CustomSkinListViewBase::SetBackgroundHover(const QColor& value)
{
    Forward(&Skin::backgroundHover, &CustomSkinListViewDelegateBase::SetBackgroundHover, value);
}

QColor CustomSkinListViewBase::BackgroundSelected() const
{
    return skin_.backgroundSelected;
}

void CustomSkinListViewBase::SetBackgroundSelected(const QColor& value)
{
    Forward(&Skin::backgroundSelected, &CustomSkinListViewDelegateBase::SetBackgroundSelected, value);
}

QColor CustomSkinListViewBase::TagBackgroundColor() const
{
    return skin_.tagBackgroundColor;
}

void CustomSkinListViewBase::SetTagBackgroundColor(const QColor& value)
{
    Forward(&Skin::tagBackgroundColor, &CustomSkinListViewDelegateBase::SetTagBackgroundColor, value);
}

QColor CustomSkinListViewBase::TagColor() const
{
    return skin_.tagColor;
}

void CustomSkinListViewBase::SetTagColor(const QColor& value)
{
    Forward(&Skin::tagColor, &CustomSkinListViewDelegateBase::SetTagColor, value);
}

QColor CustomSkinListViewBase::Color() const
{
    return skin_.color;
}

// Touches the plain colour only. The hover and selected colours are separate fields that do not
// follow it, so they stay blue until their own setters run.
void CustomSkinListViewBase::SetColor(const QColor& value)
{
    Forward(&Skin::color, &CustomSkinListViewDelegateBase::SetColor, value);
}

QColor CustomSkinListViewBase::ColorHover() const
{
    return skin_.colorHover;
}

void CustomSkinListViewBase::SetColorHover(const QColor& value)
{
    Forward(&Skin::colorHover, &CustomSkinListViewDelegateBase::SetColorHover, value);
}

QColor CustomSkinListViewBase::ColorSelected() const
{
    return skin_.colorSelected;
}

void CustomSkinListViewBase::SetColorSelected(const QColor& value)
{
    Forward(&Skin::colorSelected, &CustomSkinListViewDelegateBase::SetColorSelected, value);
}

QColor CustomSkinListViewBase::CheckboxReplacedColorDisabled() const
{
    return skin_.checkboxReplacedColorDisabled;
}

void CustomSkinListViewBase::SetCheckboxReplacedColorDisabled(const QColor& value)
{
    Forward(&Skin::checkboxReplacedColorDisabled,
            &CustomSkinListViewDelegateBase::SetCheckboxReplacedColorDisabled, value);
}

QColor CustomSkinListViewBase::CheckboxReplacedColor() const
{
    return skin_.checkboxReplacedColor;
}

void CustomSkinListViewBase::SetCheckboxReplacedColor(const QColor& value)
{
    Forward(&Skin::checkboxReplacedColor, &CustomSkinListViewDelegateBase::SetCheckboxReplacedColor, value);
}

QColor CustomSkinListViewBase::CheckboxReplacedColorHover() const
{
    return skin_.checkboxReplacedColorHover;
}

void CustomSkinListViewBase::SetCheckboxReplacedColorHover(const QColor& value)
{
    Forward(&Skin::checkboxReplacedColorHover, &CustomSkinListViewDelegateBase::SetCheckboxReplacedColorHover,
            value);
}

QColor CustomSkinListViewBase::CheckboxReplacedColorChecked() const
{
    return skin_.checkboxReplacedColorChecked;
}

// The disabled, plain, hover and checked colours are four independent fields; setting one gives
// the others no fallback here.
void CustomSkinListViewBase::SetCheckboxReplacedColorChecked(const QColor& value)
{
    Forward(&Skin::checkboxReplacedColorChecked,
            &CustomSkinListViewDelegateBase::SetCheckboxReplacedColorChecked, value);
}

QColor CustomSkinListViewBase::LeftIcon1ReplacedColor() const
{
    return skin_.leftIcon1ReplacedColor;
}

void CustomSkinListViewBase::SetLeftIcon1ReplacedColor(const QColor& value)
{
    Forward(&Skin::leftIcon1ReplacedColor, &CustomSkinListViewDelegateBase::SetLeftIcon1ReplacedColor, value);
}

QColor CustomSkinListViewBase::LeftIcon1ReplacedColorHover() const
{
    return skin_.leftIcon1ReplacedColorHover;
}

void CustomSkinListViewBase::SetLeftIcon1ReplacedColorHover(const QColor& value)
{
    Forward(&Skin::leftIcon1ReplacedColorHover,
            &CustomSkinListViewDelegateBase::SetLeftIcon1ReplacedColorHover, value);
}

QColor CustomSkinListViewBase::RightIcon1ReplacedColor() const
{
    return skin_.rightIcon1ReplacedColor;
}

void CustomSkinListViewBase::SetRightIcon1ReplacedColor(const QColor& value)
{
    Forward(&Skin::rightIcon1ReplacedColor, &CustomSkinListViewDelegateBase::SetRightIcon1ReplacedColor,
            value);
}

QColor CustomSkinListViewBase::RightIcon1ReplacedColorHover() const
{
    return skin_.rightIcon1ReplacedColorHover;
}

void CustomSkinListViewBase::SetRightIcon1ReplacedColorHover(const QColor& value)
{
    Forward(&Skin::rightIcon1ReplacedColorHover,
            &CustomSkinListViewDelegateBase::SetRightIcon1ReplacedColorHover, value);
}

Qt::Alignment CustomSkinListViewBase::TextAlignment() const
{
    return skin_.textAlignment;
}

// Replaces the whole flag set and does not merge: setting Qt::AlignRight after Qt::AlignVCenter
// leaves only Qt::AlignRight.
void CustomSkinListViewBase::SetTextAlignment(Qt::Alignment value)
{
    Forward(&Skin::textAlignment, &CustomSkinListViewDelegateBase::SetTextAlignment, value);
}

// Reports the mirror's value, which is not necessarily the height the delegate uses as long as
// SetRowHeight() has not been called with a delegate present.
int CustomSkinListViewBase::GetRowHeight() const
{
    return skin_.rowHeight;
}

// Requests no new layout of the items, just as it requests no repaint.
void CustomSkinListViewBase::SetRowHeight(int value)
{
    Forward(&Skin::rowHeight, &CustomSkinListViewDelegateBase::SetRowHeight, value);
}

// This setter and those below it have no public getter; a derived view can still read the values
// through the protected skin_.
void CustomSkinListViewBase::SetCheckboxLeftMargin(int value)
{
    Forward(&Skin::checkboxLeftMargin, &CustomSkinListViewDelegateBase::SetCheckboxLeftMargin, value);
}

void CustomSkinListViewBase::SetLeftMargin(int value)
{
    Forward(&Skin::leftMargin, &CustomSkinListViewDelegateBase::SetLeftMargin, value);
}

void CustomSkinListViewBase::SetRightMargin(int value)
{
    Forward(&Skin::rightMargin, &CustomSkinListViewDelegateBase::SetRightMargin, value);
}

void CustomSkinListViewBase::SetFontSize(int value)
{
    Forward(&Skin::fontSize, &CustomSkinListViewDelegateBase::SetFontSize, value);
}

void CustomSkinListViewBase::SetLeftIcon1Size(int value)
{
    Forward(&Skin::leftIcon1Size, &CustomSkinListViewDelegateBase::SetLeftIcon1Size, value);
}

void CustomSkinListViewBase::SetCheckboxSize(int value)
{
    Forward(&Skin::checkboxSize, &CustomSkinListViewDelegateBase::SetCheckboxSize, value);
}

void CustomSkinListViewBase::SetTextLeftMargin(int value)
{
    Forward(&Skin::textLeftMargin, &CustomSkinListViewDelegateBase::SetTextLeftMargin, value);
}

void CustomSkinListViewBase::SetExternTagRightMargin(int value)
{
    Forward(&Skin::externTagRightMargin, &CustomSkinListViewDelegateBase::SetExternTagRightMargin, value);
}

void CustomSkinListViewBase::SetRightIcon1LeftMargin(int value)
{
    Forward(&Skin::rightIcon1LeftMargin, &CustomSkinListViewDelegateBase::SetRightIcon1LeftMargin, value);
}

void CustomSkinListViewBase::SetRightIcon1Size(int value)
{
    Forward(&Skin::rightIcon1Size, &CustomSkinListViewDelegateBase::SetRightIcon1Size, value);
}

}  // namespace orvane
