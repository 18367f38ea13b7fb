#pragma once

#include <orvane/look/skin_manager.h>
#include <orvane/orvane_export.h>

#include <QColor>
#include <QPushButton>
#include <QSize>
#include <QString>

namespace orvane {

// The push button of the fixed-colour components, and the base of the other buttons of
// that set.
//
// It publishes its state to style sheets through dynamic properties, each write
// followed by a re-polish of the button and its descendants, on every event whether the
// value changed or not:
// - "uChecked": "true" or "false", on every toggle;
// - "uEnabled": "true" or "false", on every change of the enabled state (not set
//   before the first change);
// - "uHover": a boolean value (not a string) on enter and leave; style sheets match it
//   as [uHover="true"] all the same; never true while the button is disabled, and
//   rewritten on every enabled change;
// - "uType": "stroke", "solid" or "text", from SetTextButtonType;
// - "uBaseColorType": "kBaseColorPB", "kBaseColorPR", "kBaseColorPG" or empty, from
//   SetTextButtonColor.
// While hovered it shows a pointing-hand cursor, unless SetEnterChangeMouseCursor(false);
// leaving unsets the cursor, so a cursor set by the caller does not survive a hover.
//
// Clicking: a left-button release clicks an enabled button wherever the release
// happens, so a press inside that is dragged off and released outside still clicks.
// The click is QAbstractButton::click(): pressed, released, a toggle when checkable, then
// clicked; `pressed` therefore comes once on the press and once more on the release.
// Releases of other buttons go to QPushButton and never click. A slot of pressed,
// released or clicked may delete the button; a slot of toggled must use deleteLater(),
// since QAbstractButton still reaches the button after emitting toggled.
//
// Text: SetText stores the full text and shows it as it is. With auto elide on, the text
// is cut on the right with "…" to the width minus 2 pixels each time the button is shown;
// a resize or a later SetText does not cut it again (call UpdateDisplayText for that).
// The cut does not allow for the style's padding, so give a cut button no side padding.
//
// Icon: with an icon path set, the button paints that SVG, recoloured, over its own
// painting: over the whole button, or centred at the icon size when that is valid. Style
// sheets set the icon through
//     qproperty-iconPath, qproperty-iconSize,
//     qproperty-iconBeReplacedColor1, qproperty-iconReplacedColor1,
//     qproperty-iconBeReplacedColor2, qproperty-iconReplacedColor2
// (colour pairs as image_params.h describes). "iconSize" here is this icon's size; it
// hides QAbstractButton's property of the same name, which style sheets then no longer
// reach. The icon setters do not repaint: the icon shows at the next repaint.
class ORVANE_EXPORT Button : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString iconPath READ IconPath WRITE SetIconPath)
    Q_PROPERTY(QSize iconSize READ IconSize WRITE SetIconSize)
    Q_PROPERTY(QColor iconBeReplacedColor1 READ IconBeReplacedColor1 WRITE SetIconBeReplacedColor1)
    Q_PROPERTY(QColor iconReplacedColor1 READ IconReplacedColor1 WRITE SetIconReplacedColor1)
    Q_PROPERTY(QColor iconBeReplacedColor2 READ IconBeReplacedColor2 WRITE SetIconBeReplacedColor2)
    Q_PROPERTY(QColor iconReplacedColor2 READ IconReplacedColor2 WRITE SetIconReplacedColor2)
public:
    // The looks a host style sheet gives through "uType".
    enum TextButtonType {
        TextButtonStroke = 0,  // "stroke"
        TextButtonSolid = 1,   // "solid"
        TextButtonText = 2,    // "text"
    };

    explicit Button(QWidget* parent = nullptr);

    // Stores the full text and shows it uncut.
    void SetText(const QString& text);
    // Shows the full text cut on the right to `w` minus 2 pixels.
    void UpdateDisplayText(int w);
    // Only stored: it applies from the next show.
    void SetAutoElide(bool auto_elide);
    void SetEnterChangeMouseCursor(bool change);

    // Sets "uType"; a value outside the enumeration gives an empty string.
    void SetTextButtonType(TextButtonType type);
    // Sets "uBaseColorType" to the skin manager's name of the base colour type.
    void SetTextButtonColor(SkinManager::BaseColorType type);

    QString IconPath() const;
    void SetIconPath(const QString& path);
    // Invalid (the default): the icon fills the button.
    QSize IconSize() const;
    void SetIconSize(const QSize& size);
    QColor IconBeReplacedColor1() const;
    void SetIconBeReplacedColor1(const QColor& color);
    QColor IconReplacedColor1() const;
    void SetIconReplacedColor1(const QColor& color);
    QColor IconBeReplacedColor2() const;
    void SetIconBeReplacedColor2(const QColor& color);
    QColor IconReplacedColor2() const;
    void SetIconReplacedColor2(const QColor& color);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnToggled(bool checked);

private:
    bool enter_change_mouse_cursor_ = true;
    bool auto_elide_ = false;
    QString icon_path_;
    QColor icon_be_replaced_color1_;
    QColor icon_replaced_color1_;
    QColor icon_be_replaced_color2_;
    QColor icon_replaced_color2_;
    QSize icon_size_;
    QString text_;
};

}  // namespace orvane
