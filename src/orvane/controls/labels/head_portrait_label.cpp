#include "head_portrait_label.h"

#include <QPainter>

namespace orvane {

HeadPortraitLabel::HeadPortraitLabel(QWidget* parent) : QLabel(parent) {}

void HeadPortraitLabel::SetImage(const QImage& image)
{
    image_ = image;
}

void HeadPortraitLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Avatars are mostly shown smaller than their picture.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
}

}  // namespace orvane
