/*
 * Mirrors the button's hover and checked state onto two stacked labels, so that style sheets can
 * colour each line. Hover changes from enter, leave and enabled changes go through SetLabelsHover,
 * which ends in one re-polish; the checked state arrives through the toggled signal. The labels
 * and the layout are made in the constructor, so the other methods use them without null checks.
 */
#include "double_line_button.h"

#include <orvane/controls/labels/label.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/widget_functions.h>

#include <QBoxLayout>
#include <QEvent>
#include <QVariant>

namespace orvane {
namespace {

constexpr char kHoverProperty[] = "uHover";

Label* NewPassiveLabel(const char* name, QWidget* parent)
{
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

DoubleLineButton::DoubleLineButton(QWidget* parent) : Button(parent)
{
    first_label_ = NewPassiveLabel("first_label_", this);
    second_label_ = NewPassiveLabel("second_label_", this);

    layout_ = new QVBoxLayout(this);
    layout_->addWidget(first_label_);
    layout_->addWidget(second_label_);
    layout_->setContentsMargins(ui_params_.margins);
    layout_->setSpacing(ui_params_.spacing);

    setAttribute(Qt::WA_MouseTracking);
    // Connected after Button's own connection, so the button's "uChecked" comes first.
    connect(this, &DoubleLineButton::toggled, this, &DoubleLineButton::OnToggled);
}

Label* DoubleLineButton::GetFirstLabel() const
{
    return first_label_;
}

Label* DoubleLineButton::GetSecondLabel() const
{
    return second_label_;
}

DoubleLineButton::UiParams DoubleLineButton::GetUiParams() const
{
    return ui_params_;
}

void DoubleLineButton::SetUiParams(const UiParams& params)
{
    ui_params_ = params;
    layout_->setContentsMargins(ui_params_.margins);
    layout_->setSpacing(ui_params_.spacing);
}

void DoubleLineButton::SetLabelsHover(bool hover)
{
    first_label_->setProperty(kHoverProperty, ShownHover(this, hover));
    second_label_->setProperty(kHoverProperty, ShownHover(this, hover));
    // Setting a dynamic property does not restyle a widget by itself, so one polish follows once
    // both labels hold their new value.
    Polish(this, true);
}

void DoubleLineButton::enterEvent(QEvent* event)
{
    SetLabelsHover(true);
    Button::enterEvent(event);
}

void DoubleLineButton::leaveEvent(QEvent* event)
{
    SetLabelsHover(false);
    Button::leaveEvent(event);
}

void DoubleLineButton::changeEvent(QEvent* event)
{
    // Enabling or disabling the button under a resting pointer brings no enter or leave, so the
    // hover is worked out anew from underMouse().
    if (event->type() == QEvent::EnabledChange) SetLabelsHover(underMouse());
    Button::changeEvent(event);
}

void DoubleLineButton::OnToggled(bool checked)
{
    SetStateProperty(first_label_, "uChecked", checked);
    SetStateProperty(second_label_, "uChecked", checked);
}

}  // namespace orvane
