/*
 * Stretches one button over the container of a rounded shadow frame, using a layout without
 * margins or spacing. The margins around the button are the frame's shadow margins, so changing
 * them also changes the ring's width.
 */
#include "border_button_frame.h"

#include <orvane/controls/buttons/button.h>

#include <QHBoxLayout>

namespace orvane {
namespace {

const QSize kContainerSize(34, 22);
const QMargins kBorderMargins(8, 0, 0, 0);

}  // namespace

BorderButtonFrame::BorderButtonFrame(QWidget* parent) : RoundShadowFrame(parent)
{
    QFrame* container = GetContainer();
    container->resize(kContainerSize);
    ui_.layout = new QHBoxLayout(container);
    ui_.layout->setObjectName(QStringLiteral("layout_"));
    ui_.layout->setSpacing(0);
    ui_.layout->setContentsMargins(0, 0, 0, 0);
    ui_.button = new Button(container);
    ui_.button->setObjectName(QStringLiteral("btn_"));
    // The expanding policy and the opened size limits let the layout give the button the whole
    // container.
    ui_.button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui_.button->setMinimumSize(0, 0);
    ui_.button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ui_.layout->addWidget(ui_.button);
    // Replaces the even margins of 10 that the base constructor has set.
    SetShadowWidths(kBorderMargins);
}

Button* BorderButtonFrame::GetButton()
{
    return ui_.button;
}

void BorderButtonFrame::SetBorderMargin(const QMargins& margins)
{
    SetShadowWidths(margins);
}

}  // namespace orvane
