/*
 * Sets up the viewer window around an ImageViewerContent and hands pictures and paths on to it.
 * The window itself handles only its size, the close button and the switch to and from full
 * screen, which the content requests by signal.
 */
#include "image_viewer.h"

#include "image_viewer_content.h"

#include <orvane/controls/buttons/button.h>

#include <QResizeEvent>
#include <QSignalBlocker>

namespace orvane {
namespace {

const QSize kContentSize(960, 640);
const QMargins kContentMargins(10, 10, 10, 10);
const QSize kCloseButtonSize(32, 32);
constexpr int kCloseButtonInset = 24;

}  // namespace

ImageViewer::ImageViewer(QWidget* parent)
    : Window(parent), close_button_(new Button(this)), content_(new ImageViewerContent(this))
{
    setObjectName(QStringLiteral("image_viewer"));
    SetDragAllEnabled(true);
    SetTitleVisible(false);
    SetContentWidget(content_);
    SetContentLayoutMargins(kContentMargins);
    const int shadow = GetShadowWidth();
    // The shadow lies on both sides, hence twice: a shadow of 8 would give 976 x 656.
    resize(kContentSize + QSize(2 * shadow, 2 * shadow));

    close_button_->setObjectName(QStringLiteral("close_button_"));
    close_button_->setFixedSize(kCloseButtonSize);
    connect(close_button_, &QPushButton::clicked, this, &QWidget::hide);
    connect(content_, &ImageViewerContent::showMaximizedOrNormal, this,
            &ImageViewer::OnShowMaximizedOrNormal);
    // The button was created before the content, so it would otherwise lie beneath it.
    close_button_->raise();
}

void ImageViewer::SetImage(const QImage& image)
{
    content_->SetImage(image);
}

void ImageViewer::SetImagePath(const QString& path)
{
    content_->SetImagePath(path);
}

void ImageViewer::OnShowMaximizedOrNormal()
{
    const bool full_screen = isFullScreen();
    // A drag out of full screen restores the window but leaves the max button checked;
    // bring the button back in line first, silently, or checking it would change nothing.
    if (auto* max_button = findChild<Button*>(QStringLiteral("max_button_"))) {
        if (max_button->isChecked() != full_screen) {
            const QSignalBlocker blocker(max_button);
            max_button->setChecked(full_screen);
        }
    }
    // With the button now matching the window, this call really changes its state.
    SetMaxButtonChecked(!full_screen);
}

void ImageViewer::resizeEvent(QResizeEvent* event)
{
    // In a window 960 wide, x is 960 - 32 - 24 = 904.
    close_button_->move(width() - close_button_->width() - kCloseButtonInset, kCloseButtonInset);
    Window::resizeEvent(event);
}

}  // namespace orvane
