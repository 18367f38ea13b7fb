/*
 * Shows a short text at full opacity, holds it for a while and then fades it out. SetText() resets
 * the opacity and restarts a single-shot timer; the timeout starts a property animation, which
 * writes through SetOpacity() into both the stored value and the graphics effect. After the fade
 * the widget is transparent but not hidden, and the next SetText() brings it back.
 */
#include "image_viewer_toast.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

namespace orvane {
namespace {

const QSize kFormSize(400, 300);
const QMargins kTextMargins(42, 12, 42, 12);
constexpr int kFadeMs = 1000;
constexpr int kDisplayMs = 1000;
constexpr double kOpaque = 1.0;
constexpr double kTransparent = 0.0;

}  // namespace

ImageViewerToast::ImageViewerToast(QWidget* parent) : QFrame(parent)
{
    SetupUi();
    opacity_effect_ = new QGraphicsOpacityEffect(this);
    opacity_effect_->setOpacity(kOpaque);
    setGraphicsEffect(opacity_effect_);

    // The target is the toast's own "opacity" property, so each animation step passes through
    // SetOpacity() and opacity_ stays in step with the effect.
    fade_animation_ = new QPropertyAnimation(this, "opacity", this);
    fade_animation_->setDuration(kFadeMs);

    display_timer_ = new QTimer(this);
    display_timer_->setSingleShot(true);
    display_timer_->setInterval(kDisplayMs);
    connect(display_timer_, &QTimer::timeout, this, &ImageViewerToast::OnDisplayTimeout);
}

ImageViewerToast::~ImageViewerToast() = default;

void ImageViewerToast::SetupUi()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ImageViewerToast"));
    resize(kFormSize);
    ui_.horizontal_layout = new QHBoxLayout(this);
    ui_.horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
    // With this constraint the layout dictates the frame's size, so the 400 x 300 set above gives
    // way once the layout is activated.
    ui_.horizontal_layout->setSizeConstraint(QLayout::SetFixedSize);
    ui_.horizontal_layout->setContentsMargins(kTextMargins);
    ui_.label = new QLabel(this);
    ui_.label->setObjectName(QStringLiteral("label"));
    ui_.label->setText(QString());
    ui_.horizontal_layout->addWidget(ui_.label);
    setWindowTitle(tr("Frame"));
}

void ImageViewerToast::SetText(QString text)
{
    ui_.label->setText(text);
    // The fade must stop before the opacity is reset, or its next step would overwrite the full
    // opacity.
    fade_animation_->stop();
    SetOpacity(kOpaque);
    // Starting a running timer begins its interval anew: a second text 600 ms after the first
    // stays opaque until 1600 ms.
    display_timer_->start();
}

double ImageViewerToast::Opacity() const
{
    return opacity_;
}

void ImageViewerToast::SetOpacity(double o)
{
    opacity_ = o;
    opacity_effect_->setOpacity(o);
}

void ImageViewerToast::OnDisplayTimeout()
{
    // No start value is set, so the fade begins at the opacity current when it starts.
    fade_animation_->setEndValue(kTransparent);
    fade_animation_->start();
}

}  // namespace orvane
