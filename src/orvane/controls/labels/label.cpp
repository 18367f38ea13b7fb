/*
 * Shows a text, cut to the width on request, with an SVG icon painted over it. The full text lives
 * apart from the QLabel text, which may hold the cut form, so each cut starts from the full text
 * and a wider label can show more again.
 */
#include "label.h"

#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/image_params.h>

#include <QFontMetrics>
#include <QPainter>

namespace orvane {
namespace {

// Room kept free beside the cut text, so that its last glyph is never clipped.
constexpr int kElideReserve = 2;
constexpr int kSvgImage = 0;

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::SetText(const QString& text)
{
    text_ = text;
    setText(text);
    setToolTip(text);
    // A hidden label may not have its final width yet, so the cut is left to showEvent.
    if (isVisible() && auto_elide_) UpdateDisplayText(width());
}

QString Label::Text() const
{
    return text_;
}

void Label::UpdateDisplayText(int w)
{
    // With a `w` of 100 the text gets 98 pixels; with 0 in a label 60 wide it gets 58.
    const int available = (w > 0 ? w : width()) - kElideReserve;
    setText(QFontMetrics(font()).elidedText(text_, Qt::ElideRight, available));
}

void Label::SetAutoElide(bool auto_elide)
{
    auto_elide_ = auto_elide;
}

QString Label::IconPath() const
{
    return icon_path_;
}

void Label::SetIconPath(const QString& path)
{
    icon_path_ = path;
}

QColor Label::IconBeReplacedColor1() const
{
    return icon_be_replaced_color1_;
}

void Label::SetIconBeReplacedColor1(const QColor& color)
{
    icon_be_replaced_color1_ = color;
}

QColor Label::IconReplacedColor1() const
{
    return icon_replaced_color1_;
}

void Label::SetIconReplacedColor1(const QColor& color)
{
    icon_replaced_color1_ = color;
}

void Label::paintEvent(QPaintEvent* event)
{
    // The base class paints first, which puts the icon above the text.
    QLabel::paintEvent(event);
    if (icon_path_.isEmpty()) return;

    ImageParams params;
    params.type = kSvgImage;
    params.is_round = false;
    params.path = icon_path_;
    params.be_replaced_color1 = icon_be_replaced_color1_;
    params.replaced_color1 = icon_replaced_color1_;
    QPainter painter(this);
    DrawSvg(&painter, params, rect());
}

void Label::showEvent(QShowEvent* event)
{
    if (auto_elide_) UpdateDisplayText(width());
    QLabel::showEvent(event);
}

}  // namespace orvane
