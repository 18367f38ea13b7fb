/*
 * Paints a button wholly from one set of parameters, without calling the base class's painting.
 * SetUiParams() replaces the set and requests a repaint, and SetIconPath() goes through it.
 * paintEvent() then lays fill, ring, icon and text over one another in that order, leaving out the
 * parts that are not set. Checked colours that are not valid fall back on the normal ones.
 */
#include "circle_button.h"

#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/image_params.h>
#include <orvane/utils/round_image.h>

#include <QPainter>

namespace orvane {
namespace {

constexpr int kShapeInset = 1;     // the circle leaves this margin on every side
constexpr int kArcExtraInset = 1;  // added to half the pen and the border margin
constexpr int kSixteenths = 16;    // drawArc counts sixteenths of a degree

QColor CheckedOr(bool checked, const QColor& checked_color, const QColor& color)
{
    return checked && checked_color.isValid() ? checked_color : color;
}

void FillEllipse(QPainter* painter, const QRect& bounds, const QColor& color)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    // Radii of half the sides turn the rectangle into an ellipse, or a circle when the button is
    // square.
    painter->drawRoundedRect(bounds, bounds.width() / 2, bounds.height() / 2);
}

}  // namespace

CircleButton::CircleButton(QWidget* parent) : Button(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

CircleButton::UiParams CircleButton::GetUiParams() const
{
    return ui_params_;
}

void CircleButton::SetUiParams(const UiParams& params)
{
    ui_params_ = params;
    update();
}

void CircleButton::SetIconPath(const QString& path)
{
    UiParams params = GetUiParams();
    params.icon_path = path;
    SetUiParams(params);
}

void CircleButton::paintEvent(QPaintEvent*)
{
    const UiParams& p = ui_params_;
    const QRect r = rect();
    const bool checked = isChecked();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRect shape = r.adjusted(kShapeInset, kShapeInset, -kShapeInset, -kShapeInset);
    if (p.bg_color.isValid()) FillEllipse(&painter, shape, p.bg_color);
    // The checked fill goes over the normal one instead of replacing it, so a translucent checked
    // colour lets the normal one show through.
    if (p.checked_bg_color.isValid() && checked) FillEllipse(&painter, shape, p.checked_bg_color);

    // The normal border colour switches the ring on; a checked border colour alone draws none.
    if (p.border_width > 0 && p.border_color.isValid()) {
        // The pen is centred on the arc, so half its width lies outside it. A border 2 wide with a
        // margin of 3 gives 1 + 3 + 1 = 5, which in a 40 x 40 button leaves the arc a 30 x 30
        // rectangle.
        const int inset = p.border_width / 2 + p.border_margin + kArcExtraInset;
        painter.setPen(QPen(CheckedOr(checked, p.checked_border_color, p.border_color), p.border_width));
        painter.setBrush(Qt::NoBrush);
        // Angles start at three o'clock and positive ones run counter-clockwise: a start of 90
        // with a span of 180 goes from the top over the left side to the bottom.
        painter.drawArc(r.adjusted(inset, inset, -inset, -inset), p.arc_start * kSixteenths,
                        p.arc_span * kSixteenths);
    }

    if (p.draw_icon) {
        // The margin counts from the button's edge and not from the ring, so it has to include the
        // ring's width if the two are to stay apart.
        const QRect target = r.adjusted(p.icon_margin, p.icon_margin, -p.icon_margin, -p.icon_margin);
        if (p.icon_color.isValid()) {
            // No colour to replace: every colour of the SVG becomes icon_color.
            ImageParams params;
            params.path = p.icon_path;
            params.replaced_color1 = p.icon_color;
            DrawSvg(&painter, params, target);
        } else {
            painter.drawImage(target, GetRoundImage(p.icon_path, target.size(), HeadPortritStatusNormal));
        }
    }

    if (!p.text.isEmpty()) {
        painter.setFont(p.font);
        painter.setPen(CheckedOr(checked, p.checked_text_color, p.text_color));
        painter.drawText(r, Qt::AlignCenter, p.text);
    }
}

}  // namespace orvane
