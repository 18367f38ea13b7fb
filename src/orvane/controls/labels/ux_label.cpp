/*
 * Draws a text or an icon itself, or leaves painting to QLabel, as the mode decides. SetFont and
 * SetIconPath choose the mode, and the later of the two wins. Changes to the font, the icon size
 * or the font-size type all end in AdjustSize, which fixes the size that the mode calls for, while
 * the other icon setters only store values that DrawIcon reads at paint time. Mouse and enabled
 * events write the state properties used by style sheets.
 */
#include "ux_label.h"

#include <orvane/look/style_manager.h>
#include <orvane/utils/font_size_follower_p.h>
#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/text_functions.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTextOption>

#include <cmath>

namespace orvane {
namespace {

// The text is drawn this much higher than the label's top, which centres the glyphs of
// the usual fonts within the taller line height.
constexpr int kTextRaise = 2;
constexpr double kDefaultDevicePixelRatio = 1.0;

// QFont reports a pixel size of -1 when its size was given in points.
bool HasPixelSize(const QFont& font)
{
    return font.pixelSize() > 0;
}

}  // namespace

UxLabel::UxLabel(QWidget* parent) : QLabel(parent) {}

void UxLabel::SetFont(const QFont& font)
{
    mode_ = ModeText;
    // The font is kept as given, so that each later adjustment starts from it and scaling never
    // builds up on an already scaled font.
    source_font_ = font;
    if (HasPixelSize(source_font_))
        setFont(StyleManager::GetInstance()->GetAdjustedFont(source_font_, font_size_aware_));
    AdjustSize();
}

void UxLabel::SetFontSizeTypeChangeAware(bool aware)
{
    // The flag must be stored before the direct call below, which reads it to choose between the
    // scaled and the unscaled font and size.
    font_size_aware_ = aware;
    OnFontSizeTypeChanged();
    FollowFontSizeType(this, &UxLabel::OnFontSizeTypeChanged, aware);
}

void UxLabel::OnFontSizeTypeChanged()
{
    // Outside the text mode the widget font is left alone and just the icon size is worked out
    // again.
    if (mode_ == ModeText && HasPixelSize(source_font_))
        setFont(StyleManager::GetInstance()->GetAdjustedFont(source_font_, font_size_aware_));
    AdjustSize();
}

void UxLabel::SetIconPath(const QString& path)
{
    mode_ = ModeIcon;
    icon_params_.path = path;
    update();
}

void UxLabel::SetIconSize(const QSize& size)
{
    // In the text mode the size is stored but does not resize the label, and SetIconPath does not
    // resize either. To turn a text label into an icon, set the path first and then the size.
    icon_params_.size = size;
    AdjustSize();
    update();
}

void UxLabel::SetIconBeReplacedColor1(const QColor& color)
{
    icon_params_.be_replaced_color1 = color;
    update();
}

void UxLabel::SetIconReplacedColor1(const QColor& color)
{
    icon_params_.replaced_color1 = color;
    update();
}

void UxLabel::SetIconBeReplacedColor2(const QColor& color)
{
    icon_params_.be_replaced_color2 = color;
    update();
}

void UxLabel::SetIconReplacedColor2(const QColor& color)
{
    icon_params_.replaced_color2 = color;
    update();
}

void UxLabel::SetIconRound(bool round)
{
    icon_params_.is_round = round;
    update();
}

void UxLabel::SetIconOpacity(double opacity)
{
    icon_params_.opacity = opacity;
    update();
}

void UxLabel::SetIconBorderWidth(int width)
{
    icon_border_width_ = width;
    update();
}

void UxLabel::SetIconBackgroundColor(const QColor& color)
{
    icon_background_color_ = color;
    update();
}

void UxLabel::SetIconBorderColor(const QColor& color)
{
    icon_border_color_ = color;
}

void UxLabel::SetIconReplacedOpacityColor1(const QString& text)
{
    // Shares its field with SetIconReplacedColor1, so whichever is called last decides the colour.
    icon_params_.replaced_color1 = GetRgbaColor(text);
    update();
}

QString UxLabel::GetIconReplacedOpacityColor1() const
{
    return icon_params_.replaced_color1.name();
}

QString UxLabel::GetIconPath() const
{
    return icon_params_.path;
}

QColor UxLabel::GetIconBeReplacedColor1() const
{
    return icon_params_.be_replaced_color1;
}

QColor UxLabel::GetIconReplacedColor1() const
{
    return icon_params_.replaced_color1;
}

QColor UxLabel::GetIconBeReplacedColor2() const
{
    return icon_params_.be_replaced_color2;
}

QColor UxLabel::GetIconReplacedColor2() const
{
    return icon_params_.replaced_color2;
}

IconParams UxLabel::GetIconParams() const
{
    return icon_params_;
}

void UxLabel::AdjustSize()
{
    if (mode_ != ModeText) {
        // A size with a negative side is not valid and leaves the label as it is.
        if (!icon_params_.size.isValid()) return;
        setFixedSize(font_size_aware_ ? StyleManager::GetInstance()->GetElementAdjustedValue(
                                            icon_params_.size, StyleManager::FontSizeCurrent)
                                      : icon_params_.size);
        return;
    }
    if (!HasPixelSize(source_font_)) return;

    // Measured from the widget font, which is already adjusted, and not from the source font;
    // setFont must therefore come before this call.
    const int line_height = StyleManager::GetInstance()->GetLineHeight(font().pixelSize(), false);
    // Lifts the fixed width that an earlier icon size may have left, since text fixes the height
    // alone.
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    int lines = 1;
    const int text_width = QFontMetrics(font()).boundingRect(text()).width();
    // With word wrap, a text 250 pixels wide in a label 100 wide gives 2.5, rounded up to 3 lines.
    // A width of 0 keeps one line and avoids the division.
    if (wordWrap() && width() > 0 && text_width > width())
        lines = static_cast<int>(std::ceil(static_cast<double>(text_width) / width()));
    setFixedHeight(line_height * lines);
}

void UxLabel::mousePressEvent(QMouseEvent* event)
{
    SetStateProperty(this, "uPressed", true);
    QLabel::mousePressEvent(event);
}

void UxLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the signal, so slots already find the label released.
    SetStateProperty(this, "uPressed", false);
    // The pointer turns null if a slot deletes the label, and the base class is then not called on
    // a destroyed object.
    QPointer<UxLabel> alive(this);
    emit SignalClicked();
    if (!alive) return;
    QLabel::mouseReleaseEvent(event);
}

void UxLabel::enterEvent(QEvent* event)
{
    SetStateProperty(this, "uHover", ShownHover(this, true));
    QLabel::enterEvent(event);
}

void UxLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A disabled label gets no release: the press it had ends here.
        if (!isEnabled()) SetStateProperty(this, "uPressed", false);
        // An enabled change need not bring an enter or leave event, so the hover state is taken
        // from where the cursor is now.
        SetStateProperty(this, "uHover", ShownHover(this, underMouse()));
    }
    QLabel::changeEvent(event);
}

void UxLabel::leaveEvent(QEvent* event)
{
    SetStateProperty(this, "uHover", false);
    QLabel::leaveEvent(event);
}

void UxLabel::paintEvent(QPaintEvent* event)
{
    switch (mode_) {
        case ModeText:
            DrawText();
            break;
        case ModeIcon:
            DrawIcon();
            break;
        default:
            QLabel::paintEvent(event);
            break;
    }
}

void UxLabel::DrawText()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // Only the top edge moves. In a label 20 high the area runs from -2 to 20, so vertically
    // centred text rises by 1 pixel and top-aligned text by 2.
    const QRect text_rect = rect().adjusted(0, -kTextRaise, 0, 0);
    if (wordWrap()) {
        painter.drawText(text_rect, static_cast<int>(alignment()) | Qt::TextWrapAnywhere, text());
        return;
    }
    const QString elided = QFontMetrics(font()).elidedText(text(), Qt::ElideRight, width());
    painter.drawText(QRectF(text_rect), elided, QTextOption(alignment()));
}

void UxLabel::DrawIcon()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this the default pen would outline the fills.
    painter.setPen(Qt::NoPen);

    // A round icon gets round fills, with radii of half the filled width and height.
    auto fill = [this, &painter](const QRect& area, const QColor& color) {
        painter.setBrush(color);
        // A 16 x 16 area gets radii of 8, which makes a circle.
        if (icon_params_.is_round)
            painter.drawRoundedRect(area, area.width() / 2, area.height() / 2);
        else
            painter.drawRect(area);
    };
    // A 20 x 20 label with a border of 2 leaves an inner area of 16 x 16 for the background and
    // the icon.
    const QRect inner =
        rect().adjusted(icon_border_width_, icon_border_width_, -icon_border_width_, -icon_border_width_);
    // The border colour fills the whole label, and the background painted over it leaves the ring.
    // With no valid background colour, the border colour stays visible behind the icon too.
    if (icon_border_width_ > 0 && icon_border_color_.isValid()) fill(rect(), icon_border_color_);
    if (icon_background_color_.isValid()) fill(inner, icon_background_color_);
    if (icon_params_.path.isEmpty()) return;

    const QScreen* screen = QGuiApplication::screenAt(mapToGlobal(pos()));
    // No screen is found for a point outside them all, and the ratio then falls back to 1.
    const double ratio = screen ? screen->devicePixelRatio() : kDefaultDevicePixelRatio;
    // The namespace is needed: a plain DrawIcon here would name the member function and hide the
    // free one.
    orvane::DrawIcon(&painter, icon_params_, inner, ratio);
}

}  // namespace orvane
