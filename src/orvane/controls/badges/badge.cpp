/*
 * Paints a small mark and keeps it at the corner of a reference widget. SetUiParams() fixes the
 * text and size and puts the badge on the reference as an event filter; after that Qt drives it,
 * with moves and resizes leading to AdjustPos() and repaints to paintEvent(). The text is measured
 * and drawn in the same font, so the width set early fits what is painted later.
 */
#include "badge.h"

#include "badge_placement_p.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace orvane {
namespace {

constexpr int kTextPixelSize = 11;
constexpr int kNumberPadding = 8;  // added to the text's width
constexpr int kNumberHeight = 14;
constexpr QSize kDotSize(10, 10);
constexpr int kShapeInset = 1;  // the shape leaves this margin on every side

const QColor kRed(0xFF, 0x4F, 0x54);
const QColor kGrey(0xC3, 0xC6, 0xCB);
const QColor kDefaultCustom(0x4C, 0xC3, 0xFF);
const QColor kTextColor(Qt::white);

bool ShowsNumber(int type)
{
    return type == Badge::TypeNumber || type == Badge::TypeCustomNumber;
}

bool ShowsDot(int type)
{
    return type == Badge::TypeRedDot || type == Badge::TypeGreyDot;
}

}  // namespace

Badge::Badge(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFrameShape(QFrame::NoFrame);
}

Badge::UiParams Badge::GetUiParams() const
{
    UiParams params;
    params.type = type_;
    params.number = number_;
    params.reference = reference_.data();
    params.offset_x = offset_x_;
    params.offset_y = offset_y_;
    params.color = color_;
    return params;
}

void Badge::SetUiParams(const UiParams& params)
{
    type_ = params.type;
    number_ = params.number;
    reference_ = params.reference;
    offset_x_ = params.offset_x;
    offset_y_ = params.offset_y;
    color_ = params.color;

    if (ShowsNumber(type_)) {
        display_text_ = BadgeCountText(number_);
        const int text_width = QFontMetrics(TextFont()).horizontalAdvance(display_text_);
        // The text is drawn centred, so the padding splits evenly: a text 20 wide gives a badge of
        // 28 x 14 with 4 on either side.
        setFixedSize(text_width + kNumberPadding, kNumberHeight);
    } else if (ShowsDot(type_)) {
        setFixedSize(kDotSize);
    }
    update();

    // Passing the same reference again does not double the events: Qt moves a filter that is
    // already installed instead of adding it twice.
    if (reference_) reference_->installEventFilter(this);
}

bool Badge::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // A match also proves reference_ is not null, which AdjustPos() relies on.
            if (watched == reference_) AdjustPos();
            break;
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}

void Badge::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);

    QColor fill;
    switch (type_) {
        case TypeNumber:
        case TypeRedDot:
            fill = kRed;
            break;
        case TypeGreyDot:
            fill = kGrey;
            break;
        case TypeCustomNumber:
            // Read at paint time through the shared pointer, so a colour the host changes in place
            // shows at the next repaint.
            fill = color_ ? *color_ : kDefaultCustom;
            break;
        default:
            return;
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    painter.setBrush(fill);
    const QRect shape = rect().adjusted(kShapeInset, kShapeInset, -kShapeInset, -kShapeInset);
    // Half the height rounds the ends fully: a 10 x 10 dot leaves an 8 x 8 shape with radius 4, a
    // circle.
    const int radius = shape.height() / 2;
    painter.drawRoundedRect(shape, radius, radius);

    if (ShowsNumber(type_)) {
        painter.setPen(kTextColor);
        painter.setFont(TextFont());
        painter.drawText(rect(), Qt::AlignCenter, display_text_);
    }
}

void Badge::AdjustPos()
{
    const QPoint p = ReferenceTopLeftInParent(this, reference_);
    const int right = p.x() + reference_->width();
    if (offset_x_ == 0 && offset_y_ == 0) {
        // For a reference at (100, 50), 40 wide, and a 20 x 14 badge this moves to (130, 43),
        // which centres the badge on (140, 50).
        move(right - width() / 2, p.y() - height() / 2);
    } else {
        move(right + offset_x_, p.y() + offset_y_);
    }
}

QFont Badge::TextFont() const
{
    QFont text_font = font();
    text_font.setPixelSize(kTextPixelSize);
    return text_font;
}

}  // namespace orvane
