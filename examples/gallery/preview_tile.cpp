/*
 * Paints a picture supplied by a callback, with an optional caption and an optional detail line
 * centred below it. The tile stores no colours: paintEvent asks the skin manager and the callbacks
 * afresh each time, so a change of skin or colours needs only a repaint. sizeHint adds up the
 * heights that paintEvent then uses, and the two must be changed together.
 */
#include "preview_tile.h"

#include <orvane/look/skin_manager.h>
#include <orvane/look/style_manager.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace gallery {

namespace {

constexpr int kTextGap = 4;
constexpr int kDetailPixelDelta = -2;
constexpr int kMinimumDetailPixelSize = 9;

QColor NeutralColor(orvane::SkinManager::ColorNumber number)
{
    return QColor(orvane::SkinManager::GetInstance()->getNeutralColorString(number));
}

}  // namespace

PreviewTile::PreviewTile(const QSize& picture_size, const QString& caption, PaintPicture paint_picture,
                         DetailText detail_text, QWidget* parent)
    : QWidget(parent),
      picture_size_(picture_size),
      caption_(caption),
      paint_picture_(std::move(paint_picture)),
      detail_text_(std::move(detail_text))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The size does not depend on the colours, so an update is enough and no new layout is
    // requested.
    connect(orvane::SkinManager::GetInstance(), &orvane::SkinManager::signalUpdateStyle, this,
            QOverload<>::of(&QWidget::update));
    connect(orvane::StyleManager::GetInstance(), &orvane::StyleManager::SignalColorTypesChanged, this,
            QOverload<>::of(&QWidget::update));
}

// A picture 64 high with a caption of 15 and a detail line of 12 needs 64 + 4 + 15 + 12 = 95
// pixels.
QSize PreviewTile::sizeHint() const
{
    int width = picture_size_.width();
    int height = picture_size_.height();
    if (!caption_.isEmpty()) {
        const QFontMetrics metrics(font());
        width = std::max(width, metrics.horizontalAdvance(caption_));
        height += kTextGap + metrics.height();
    }
    if (detail_text_) {
        const QFontMetrics metrics(DetailFont());
        // The detail changes with the colours; leave room for a colour written in full.
        width = std::max(width, metrics.horizontalAdvance(QStringLiteral("#DDDDDD")));
        height += metrics.height();
    }
    return QSize(width, height);
}

QSize PreviewTile::minimumSizeHint() const
{
    return sizeHint();
}

void PreviewTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRect picture_rect(QPoint((width() - picture_size_.width()) / 2, 0), picture_size_);
    // The callback may change any painter setting; restoring them keeps the texts below
    // unaffected.
    painter.save();
    paint_picture_(&painter, picture_rect);
    painter.restore();

    // bottom() is the last row inside the picture, hence the added one.
    int top = picture_rect.bottom() + 1 + kTextGap;
    if (!caption_.isEmpty()) {
        const QFontMetrics metrics(font());
        painter.setFont(font());
        painter.setPen(NeutralColor(orvane::SkinManager::ColorNumber700));
        painter.drawText(QRect(0, top, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop, caption_);
        top += metrics.height();
    }
    if (detail_text_) {
        const QFont detail_font = DetailFont();
        painter.setFont(detail_font);
        painter.setPen(NeutralColor(orvane::SkinManager::ColorNumber500));
        painter.drawText(QRect(0, top, width(), QFontMetrics(detail_font).height()),
                         Qt::AlignHCenter | Qt::AlignTop, detail_text_());
    }
}

QFont PreviewTile::DetailFont() const
{
    QFont detail = font();
    // A font set in points reports -1 here and is left as it is. Otherwise 12 pixels become 10,
    // while 10 become 9, not 8, because of the minimum.
    if (detail.pixelSize() > 0) {
        detail.setPixelSize(std::max(kMinimumDetailPixelSize, detail.pixelSize() + kDetailPixelDelta));
    }
    return detail;
}

}  // namespace gallery
