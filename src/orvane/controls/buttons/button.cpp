/*
 * Extends a push button with state for style sheets, a text that can be cut, its own click
 * handling and a recoloured SVG on top. The handlers for entering, leaving, enabling and toggling
 * write dynamic properties and have the button polished again, so that style sheets choose the
 * look. The icon takes another path: its setters only store values, which paintEvent() reads after
 * the base class has painted. text_ keeps the full text, and each cut is made from it.
 */
#include "button.h"

#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/image_params.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/widget_functions.h>

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>

namespace orvane {
namespace {

// Room kept free beside the cut text, so that its last glyph is never clipped.
constexpr int kElideReserve = 2;
constexpr int kSvgImage = 0;

constexpr char kHoverProperty[] = "uHover";

QString TextButtonTypeName(Button::TextButtonType type)
{
    switch (type) {
        case Button::TextButtonStroke:
            return QStringLiteral("stroke");
        case Button::TextButtonSolid:
            return QStringLiteral("solid");
        case Button::TextButtonText:
            return QStringLiteral("text");
    }
    // The switch has no default case, which lets a compiler warn when a new enumerator is left
    // without a name.
    return QString();
}

}  // namespace

Button::Button(QWidget* parent) : QPushButton(parent)
{
    // The signal also comes from setChecked(), so the published state follows changes made in code
    // as well as clicks.
    connect(this, &Button::toggled, this, &Button::OnToggled);
}

void Button::SetText(const QString& text)
{
    // The inherited setText() does not touch text_, so a text set that way is replaced by text_ at
    // the next cut.
    text_ = text;
    setText(text);
}

void Button::UpdateDisplayText(int w)
{
    // A width of 100 leaves 98 for the text. Cutting starts from text_ and not from the text
    // shown, so a larger width later brings back letters that an earlier cut removed.
    setText(QFontMetrics(font()).elidedText(text_, Qt::ElideRight, w - kElideReserve));
}

void Button::SetAutoElide(bool auto_elide)
{
    auto_elide_ = auto_elide;
}

void Button::SetEnterChangeMouseCursor(bool change)
{
    enter_change_mouse_cursor_ = change;
}

void Button::SetTextButtonType(TextButtonType type)
{
    SetStateProperty(this, "uType", TextButtonTypeName(type));
}

void Button::SetTextButtonColor(SkinManager::BaseColorType type)
{
    SetStateProperty(this, "uBaseColorType", SkinManager::GetInstance()->GetBaseColorTypeString(type));
}

QString Button::IconPath() const
{
    return icon_path_;
}

void Button::SetIconPath(const QString& path)
{
    icon_path_ = path;
}

QSize Button::IconSize() const
{
    return icon_size_;
}

void Button::SetIconSize(const QSize& size)
{
    icon_size_ = size;
}

QColor Button::IconBeReplacedColor1() const
{
    return icon_be_replaced_color1_;
}

void Button::SetIconBeReplacedColor1(const QColor& color)
{
    icon_be_replaced_color1_ = color;
}

QColor Button::IconReplacedColor1() const
{
    return icon_replaced_color1_;
}

void Button::SetIconReplacedColor1(const QColor& color)
{
    icon_replaced_color1_ = color;
}

QColor Button::IconBeReplacedColor2() const
{
    return icon_be_replaced_color2_;
}

void Button::SetIconBeReplacedColor2(const QColor& color)
{
    icon_be_replaced_color2_ = color;
}

QColor Button::IconReplacedColor2() const
{
    return icon_replaced_color2_;
}

void Button::SetIconReplacedColor2(const QColor& color)
{
    icon_replaced_color2_ = color;
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    // Accepted before the click: a slot may delete the button, and an ignored release
    // would then be offered to the parents of a widget that no longer exists.
    event->accept();
    // This takes the place of the base handler, which is not called for a left release; running
    // both could click twice. Nothing may touch the button after this call, since a slot may have
    // deleted it.
    click();
}

void Button::enterEvent(QEvent* event)
{
    if (enter_change_mouse_cursor_) setCursor(Qt::PointingHandCursor);
    // The property has to be written before Polish(), because rules that match a dynamic property
    // are evaluated again only when the widget is re-polished.
    setProperty(kHoverProperty, ShownHover(this, true));
    Polish(this, true);
    QPushButton::enterEvent(event);
}

void Button::leaveEvent(QEvent* event)
{
    if (enter_change_mouse_cursor_) unsetCursor();
    setProperty(kHoverProperty, false);
    Polish(this, true);
    QPushButton::leaveEvent(event);
}

void Button::paintEvent(QPaintEvent* event)
{
    // The base class paints first so that the icon lies on top, and its painter is finished before
    // a second one is opened on this widget.
    QPushButton::paintEvent(event);
    if (icon_path_.isEmpty()) return;

    ImageParams params;
    params.type = kSvgImage;
    params.is_round = false;
    params.path = icon_path_;
    params.be_replaced_color1 = icon_be_replaced_color1_;
    params.replaced_color1 = icon_replaced_color1_;
    params.be_replaced_color2 = icon_be_replaced_color2_;
    params.replaced_color2 = icon_replaced_color2_;

    QRect target = rect();
    if (icon_size_.isValid()) {
        // A 20 x 20 icon in a 100 x 30 button starts at (40, 5). An icon larger than the button
        // gets a negative start and is clipped evenly on both sides.
        target = QRect(QPoint((width() - icon_size_.width()) / 2, (height() - icon_size_.height()) / 2),
                       icon_size_);
    }
    QPainter painter(this);
    DrawSvg(&painter, params, target);
}

void Button::showEvent(QShowEvent* event)
{
    // The width at this moment counts, so hiding and showing the button after a resize brings the
    // cut up to date.
    if (auto_elide_) UpdateDisplayText(width());
    QPushButton::showEvent(event);
}

void Button::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Enabling a button under a resting pointer brings no enter event, so the hover state is
        // worked out from underMouse(). It is written before the enabled state, whose re-polish
        // then covers both.
        setProperty(kHoverProperty, ShownHover(this, underMouse()));
        SetStateProperty(this, "uEnabled", isEnabled());
    }
    QPushButton::changeEvent(event);
}

void Button::OnToggled(bool checked)
{
    SetStateProperty(this, "uChecked", checked);
}

}  // namespace orvane
