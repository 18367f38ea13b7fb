/*
 * Builds a fixed-size row of eight blank buttons and hands them out through getters. The
 * constructor runs SetupUi() first because the getters read the array that it fills. The bar
 * connects no signals itself, so its user fetches the buttons and connects them.
 */
#include "image_viewer_tool_bar.h"

#include <orvane/controls/buttons/button.h>

#include <QHBoxLayout>

namespace orvane {
namespace {

const QSize kToolBarSize(424, 40);
const QSize kButtonSize(17, 17);

}  // namespace

ImageViewerToolBar::ImageViewerToolBar(QWidget* parent) : QFrame(parent)
{
    SetupUi();
    GetButton4()->setCheckable(true);
    GetButton5()->setCheckable(true);
}

ImageViewerToolBar::~ImageViewerToolBar() = default;

void ImageViewerToolBar::SetupUi()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ImageViewerToolBar"));
    resize(kToolBarSize);
    // Equal minimum and maximum sizes stop a surrounding layout from stretching the bar. The
    // buttons take 8 x 17 = 136 of its 424 pixels in width; margins and gaps share the rest.
    setMinimumSize(kToolBarSize);
    setMaximumSize(kToolBarSize);
    ui_.horizontal_layout = new QHBoxLayout(this);
    ui_.horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
    for (int i = 0; i < kButtonCount; ++i) {
        auto* button = new Button(this);
        // Names count from 1 and the array from 0: i = 0 gives "button_1_", which GetButton1()
        // returns from index 0.
        button->setObjectName(QStringLiteral("button_%1_").arg(i + 1));
        button->setMinimumSize(kButtonSize);
        button->setMaximumSize(kButtonSize);
        button->setText(QString());
        ui_.horizontal_layout->addWidget(button);
        ui_.buttons[i] = button;
    }
    setWindowTitle(tr("Frame"));
}

Button* ImageViewerToolBar::GetButton1()
{
    return ui_.buttons[0];
}
Button* ImageViewerToolBar::GetButton2()
{
    return ui_.buttons[1];
}
Button* ImageViewerToolBar::GetButton3()
{
    return ui_.buttons[2];
}
Button* ImageViewerToolBar::GetButton4()
{
    return ui_.buttons[3];
}
Button* ImageViewerToolBar::GetButton5()
{
    return ui_.buttons[4];
}
Button* ImageViewerToolBar::GetButton6()
{
    return ui_.buttons[5];
}
Button* ImageViewerToolBar::GetButton7()
{
    return ui_.buttons[6];
}
Button* ImageViewerToolBar::GetButton8()
{
    return ui_.buttons[7];
}

}  // namespace orvane
