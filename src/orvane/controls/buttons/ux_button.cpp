#include "ux_button.h"

#include <orvane/look/style_manager.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/windows/tips/ux_arrow_tip.h>

#include <QEvent>
#include <QRect>
#include <QTimer>

#include <limits>

namespace orvane {
namespace {

constexpr int kTooltipMaxWidth = 500;
constexpr int kTooltipDirectionAbove = 1;
constexpr int kTooltipSpacing = 10;

// QTimer takes an int; a longer delay waits as long as it can.
int TimerInterval(unsigned int ms)
{
    constexpr unsigned int kLongest = static_cast<unsigned int>(std::numeric_limits<int>::max());
    return static_cast<int>(qMin(ms, kLongest));
}

void HideSharedTip()
{
    UxArrowTip::GetInstance()->hide();
}

}  // namespace

UxButton::UxButton(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, &UxButton::OnToggled);
    connect(StyleManager::GetInstance(), &StyleManager::SignalColorTypesChanged, this,
            &UxButton::OnColorTypesChanged);
}

void UxButton::SetText(const QString& text)
{
    setText(text);
}

void UxButton::SetTooltipText(const QString& text)
{
    tooltip_text_ = text;
}

void UxButton::SetShowTooltipDelay(unsigned int ms)
{
    tooltip_delay_ = ms;
}

void UxButton::mousePressEvent(QMouseEvent* event)
{
    if (!tooltip_text_.isEmpty()) HideSharedTip();
    CancelTooltip();
    SetStateProperty(this, "uPressed", true);
    QPushButton::mousePressEvent(event);
}

void UxButton::mouseReleaseEvent(QMouseEvent* event)
{
    SetStateProperty(this, "uPressed", false);
    // May emit clicked, whose slots may delete this button: nothing may follow.
    QPushButton::mouseReleaseEvent(event);
}

void UxButton::enterEvent(QEvent* event)
{
    if (!tooltip_text_.isEmpty()) StartTooltipDelay();
    setCursor(Qt::PointingHandCursor);
    SetStateProperty(this, "uHover", ShownHover(this, true));
    QPushButton::enterEvent(event);
}

void UxButton::leaveEvent(QEvent* event)
{
    CancelTooltip();
    if (!tooltip_text_.isEmpty()) HideSharedTip();
    unsetCursor();
    SetStateProperty(this, "uHover", false);
    QPushButton::leaveEvent(event);
}

void UxButton::showEvent(QShowEvent* event)
{
    Polish(this, true);
    QPushButton::showEvent(event);
}

void UxButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        SetStateProperty(this, "uEnabled", isEnabled());
        // A disabled button gets no release: the press it had ends here.
        if (!isEnabled()) SetStateProperty(this, "uPressed", false);
        SetStateProperty(this, "uHover", ShownHover(this, underMouse()));
    }
    QPushButton::changeEvent(event);
}

void UxButton::OnToggled()
{
    SetStateProperty(this, "uChecked", isChecked());
}

void UxButton::OnColorTypesChanged()
{
    SetNeutralColorTypeProperty(this);
}

void UxButton::StartTooltipDelay()
{
    tooltip_pending_ = true;
    const quint64 serial = ++tooltip_serial_;
    // The button is the timer's context: once it is destroyed, the timer runs nothing.
    QTimer::singleShot(TimerInterval(tooltip_delay_), this, [this, serial] { ShowTooltip(serial); });
}

void UxButton::ShowTooltip(quint64 serial)
{
    // Only the delay of the last enter counts, and only while the pointer stays.
    if (!tooltip_pending_ || serial != tooltip_serial_) return;

    UxArrowTip::UiParams params;
    params.text = tooltip_text_;
    params.max_width = kTooltipMaxWidth;
    params.direction = kTooltipDirectionAbove;
    params.anchor = this;
    params.rect = QRect();
    params.offset_x = 0;
    params.reserved = 0;
    params.spacing = kTooltipSpacing;
    UxArrowTip::GetInstance()->Show(params);
}

void UxButton::CancelTooltip()
{
    tooltip_pending_ = false;
    ++tooltip_serial_;
}

}  // namespace orvane
