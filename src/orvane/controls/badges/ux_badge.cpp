/*
 * Draws a small badge in two ways: as a widget that sizes itself and sits at a corner of another
 * widget, and through static functions that paint one with a caller's painter. In the widget, the
 * setters for content, font, size and border store their value and end in AdjustSize(); a changed
 * size then leads through resizeEvent() to AdjustPos(). Moves and resizes of the reference reach
 * AdjustPos() through the event filter. Both ways share CountWidth(), LineHeight() and DrawPill(),
 * so a count gets its shape by the same rules in either.
 */
#include "ux_badge.h"

#include "badge_placement_p.h"

#include <orvane/look/style_manager.h>
#include <orvane/utils/font_size_follower_p.h>
#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/pixel_font_p.h>

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace orvane {
namespace {

constexpr int kDefaultPixelSize = 11;
// A count narrower than the line height less this margin sits in a square.
constexpr int kSquareTextMargin = 2;
// Added to the width of a count too wide for a square.
constexpr int kPillPadding = 6;
constexpr double kIconScale = 1.0;

const QColor kRed(0xFF, 0x57, 0x62);
const QColor kGrey(0xB5, 0xBB, 0xC3);
const QColor kTextColor(Qt::white);
const QColor kLightBorder(255, 255, 255, 255);
const QColor kDarkBorder(0, 0, 0, 255);

StyleManager* Style()
{
    return StyleManager::GetInstance();
}

int LineHeight(const QFont& font)
{
    // The line height is looked up by pixels, so a font sized in points, which DrawBadge() may be
    // given, is converted first.
    return Style()->GetLineHeight(EffectivePixelSize(font), false);
}

// The shape's width for a count of `text_width` on a line of `line_height`.
int CountWidth(int text_width, int line_height)
{
    // With a line height of 15 the limit is 13: a text 12 wide gives a square of 15, a text 13
    // wide a pill of 13 + 6 = 19.
    return text_width < line_height - kSquareTextMargin ? line_height : text_width + kPillPadding;
}

void DrawPill(QPainter* painter, const QRect& rect)
{
    // Half the height as radius makes a circle of a square and a pill of anything wider.
    const int radius = rect.height() / 2;
    painter->drawRoundedRect(rect, radius, radius);
}

}  // namespace

UxBadge::UxBadge(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);

    // The badge is a dot and size_ is still invalid here, so the AdjustSize() calls inside these
    // setters fix no size; they only request a repaint.
    SetFont(PixelFont(kDefaultPixelSize));
    SetContentType(ContentDot);
    SetBackgroundColorType(BackgroundColorRed);

    // Called directly once so that border_color_ is set before the first paint. The content has to
    // be something other than a number at this point, or the slot would return early and leave the
    // colour invalid.
    OnColorTypesChanged();
    connect(Style(), &StyleManager::SignalColorTypesChanged, this, &UxBadge::OnColorTypesChanged,
            Qt::QueuedConnection);
}

void UxBadge::SetNumber(int number)
{
    number_ = number;
    content_type_ = ContentNumber;
    // AdjustSize() measures display_text_ with the widget's current font, so both the font and the
    // text must be in place before it runs.
    ApplyFont();
    // Unlike GetBadgeDisplayString(), 0 and negative numbers are shown as they are.
    display_text_ = BadgeCountText(number);
    AdjustSize();
}

void UxBadge::SetIconPath(const QString& path)
{
    icon_path_ = path;
    content_type_ = ContentIcon;
    ApplyFont();
    AdjustSize();
}

void UxBadge::SetContentType(ContentType content_type)
{
    // Choosing ContentNumber here shows the text of the last SetNumber(). Before the first one
    // that text is empty, measures 0 and gives a bare square.
    content_type_ = content_type;
    ApplyFont();
    AdjustSize();
}

void UxBadge::SetFont(const QFont& font)
{
    // The font as given is kept apart from the widget's own font, so each ApplyFont() starts from
    // it and adjustments do not pile up.
    source_font_ = font;
    ApplyFont();
    AdjustSize();
}

void UxBadge::SetSize(const QSize& size)
{
    size_ = size;
    AdjustSize();
}

void UxBadge::SetBorderWidth(int border_width)
{
    border_width_ = border_width;
    AdjustSize();
}

void UxBadge::SetBackgroundColorType(BackgroundColorType background_color_type)
{
    background_color_type_ = background_color_type;
    update();
}

void UxBadge::SetFontSizeTypeChangeAware(bool aware)
{
    font_size_type_change_aware_ = aware;
    ApplyFont();
    AdjustSize();
    FollowFontSizeType(this, &UxBadge::OnFontSizeTypeChanged, aware);
}

void UxBadge::SetReferenceWidget(QWidget* reference, PositionType position)
{
    reference_ = reference;
    position_ = position;
    // Giving the same widget again does not double its events, as Qt keeps a filter object only
    // once per watched object.
    if (reference) reference->installEventFilter(this);
}

void UxBadge::SetOffset(int x, int y)
{
    offset_x_ = x;
    offset_y_ = y;
}

UxBadge::ContentType UxBadge::GetContentType() const
{
    return content_type_;
}

int UxBadge::GetNumber() const
{
    return number_;
}

void UxBadge::DrawBadge(QPainter* painter, const BadgeParams& params)
{
    if (!painter || params.number < 0) return;
    const QRect rect = GetBadgeRect(params);

    painter->save();
    // Without a pen the fill gets no outline that would make it larger than the rectangle.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(params.color, Qt::SolidPattern));
    DrawPill(painter, rect);
    painter->restore();

    if (params.number > 0) {
        painter->save();
        painter->setPen(kTextColor);
        painter->setFont(params.font);
        painter->drawText(rect, Qt::AlignCenter, GetBadgeDisplayString(params.number));
        painter->restore();
    }
}

QString UxBadge::GetBadgeDisplayString(int number)
{
    return number > 0 ? BadgeCountText(number) : QString();
}

QRect UxBadge::GetBadgeRect(const BadgeParams& params)
{
    const QSize size = GetBadgeSize(params);
    // The shape grows to the left: with right_x 100 and a width of 19 it starts at 81, so a longer
    // count leaves the right edge in place.
    return QRect(params.right_x - size.width(), params.top_y, size.width(), size.height());
}

QSize UxBadge::GetBadgeSize(const BadgeParams& params)
{
    if (params.number <= 0) return params.size;
    const int text_width = QFontMetrics(params.font).horizontalAdvance(GetBadgeDisplayString(params.number));
    const int line_height = LineHeight(params.font);
    return QSize(CountWidth(text_width, line_height), line_height);
}

bool UxBadge::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (watched == reference_) AdjustPos();
            break;
        default:
            break;
    }
    // The event is only observed, not consumed, so the reference still handles its own moves and
    // resizes.
    return QFrame::eventFilter(watched, event);
}

void UxBadge::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);

    // The border is a full shape in the border colour; the inner shape painted over it leaves a
    // ring border_width_ wide.
    if (border_width_ > 0) {
        painter.setBrush(border_color_);
        DrawPill(&painter, rect());
    }

    const QRect inner = rect().adjusted(border_width_, border_width_, -border_width_, -border_width_);
    painter.setBrush(background_color_type_ == BackgroundColorGrey ? kGrey : kRed);
    DrawPill(&painter, inner);

    switch (content_type_) {
        case ContentNumber:
            painter.setPen(kTextColor);
            painter.setFont(font());
            painter.drawText(rect(), Qt::AlignCenter, display_text_);
            break;
        case ContentIcon:
            if (!icon_path_.isEmpty()) {
                IconParams params;
                params.path = icon_path_;
                params.is_round = true;
                // The picture is confined to the inner shape, so the ring around it stays visible.
                params.size = inner.size();
                DrawIcon(&painter, params, inner, kIconScale);
            }
            break;
        case ContentDot:
            break;
    }
}

void UxBadge::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The position depends on the badge's own width and height, so a count that grows from "9" to
    // "10" has to be placed again to keep its right edge where it was.
    AdjustPos();
}

void UxBadge::OnColorTypesChanged()
{
    // A count keeps the border it has, whatever the neutral scale.
    if (content_type_ == ContentNumber) return;
    const bool dark = Style()->GetColorTypes().second == StyleManager::NeutralColorDark;
    border_color_ = dark ? kDarkBorder : kLightBorder;
    update();
}

void UxBadge::OnFontSizeTypeChanged()
{
    ApplyFont();
    AdjustSize();
}

void UxBadge::ApplyFont()
{
    // A font sized in points is not applied: the badge's sizes are worked out in pixels.
    if (source_font_.pixelSize() <= 0) return;
    // This changes what font() and fontMetrics() return, which is why callers run AdjustSize()
    // afterwards.
    setFont(Style()->GetAdjustedFont(source_font_, font_size_type_change_aware_));
}

void UxBadge::AdjustSize()
{
    if (content_type_ == ContentNumber) {
        const int border = 2 * border_width_;
        const int line_height = LineHeight(font());
        const int width = CountWidth(fontMetrics().horizontalAdvance(display_text_), line_height);
        // With a line height of 15, a text 13 wide and a border width of 2, the badge becomes 19 +
        // 4 = 23 by 15 + 4 = 19.
        setFixedSize(width + border, line_height + border);
    } else if (size_.isValid()) {
        // Scaling starts from size_ each time, so repeated calls do not accumulate. The border is
        // not added here: it takes its room from inside this size.
        setFixedSize(Style()->GetElementAdjustedValue(size_, StyleManager::FontSizeCurrent));
    }
    // Going from "5" to "6" may leave the size as it was, and then no resize would bring a
    // repaint.
    update();
}

void UxBadge::AdjustPos()
{
    if (!reference_) return;
    const QPoint p = ReferenceTopLeftInParent(this, reference_);
    // For a reference at (10, 20) of 40 x 30, a badge of 15 x 15 and offsets of 2, x is 10 + 40 -
    // 15 + 2 = 37; y is 20 - 2 = 18 at the top or 20 + 30 - 15 + 2 = 37 at the bottom. A positive
    // y offset thus points outwards in both positions.
    const int x = p.x() + reference_->width() - width() + offset_x_;
    const int y = position_ == PositionBottomRight ? p.y() + reference_->height() - height() + offset_y_
                                                   : p.y() - offset_y_;
    move(x, y);
}

}  // namespace orvane
