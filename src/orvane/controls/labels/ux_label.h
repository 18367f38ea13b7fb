#pragma once

#include <orvane/orvane_export.h>
#include <orvane/utils/image_params.h>

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

namespace orvane {

// The text and icon label of the themed components, in one of three display modes:
//
// - plain, until one of the two calls below: an ordinary QLabel;
// - text, from SetFont: the font, when it has a pixel size, adjusted by the style
//   manager; a fixed height of whole text lines (one line, or with word wrap as many as
//   the text needs at the current width); the text drawn by the label itself, cut on
//   the right with "…" or, with word wrap, broken anywhere, even inside words;
// - icon, from SetIconPath: a recoloured icon with an optional border ring and a fill
//   inside it, round or square.
// Nothing switches back to the plain mode.
//
// Outside the text mode, a valid icon size is also the label's fixed size (scaled by
// the font-size type when the label follows it), even in the plain mode.
//
// Style sheets select the states "uHover" and "uPressed" ("true" or "false"), written
// on every enter, leave, press and release, changed or not, each followed by a
// re-polish; a disabled label is neither hovered nor pressed, and an enabled change
// writes both again. The icon is reachable from style sheets through "qproperty-iconPath",
// "qproperty-iconBeReplacedColor1", "qproperty-iconReplacedColor1",
// "qproperty-iconBeReplacedColor2", "qproperty-iconReplacedColor2" and
// "qproperty-iconReplacedOpacityColor1" (an "rgba(r, g, b, a)" text or a colour name,
// for a replacement colour with alpha; it reads back as "#rrggbb", without the alpha).
//
// SignalClicked is emitted on the release of any mouse button, wherever the release
// happens, so also after a press inside that ends outside. A slot may delete the label.
class ORVANE_EXPORT UxLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString iconPath READ GetIconPath WRITE SetIconPath)
    Q_PROPERTY(QColor iconBeReplacedColor1 READ GetIconBeReplacedColor1 WRITE SetIconBeReplacedColor1)
    Q_PROPERTY(QColor iconReplacedColor1 READ GetIconReplacedColor1 WRITE SetIconReplacedColor1)
    Q_PROPERTY(QColor iconBeReplacedColor2 READ GetIconBeReplacedColor2 WRITE SetIconBeReplacedColor2)
    Q_PROPERTY(QColor iconReplacedColor2 READ GetIconReplacedColor2 WRITE SetIconReplacedColor2)
    Q_PROPERTY(QString iconReplacedOpacityColor1 READ GetIconReplacedOpacityColor1 WRITE
                   SetIconReplacedOpacityColor1)
public:
    enum Mode {
        ModePlain = 0,
        ModeText = 1,
        ModeIcon = 2,
    };

    explicit UxLabel(QWidget* parent = nullptr);

    // Switches to the text mode. A font sized in points is only kept: the widget font
    // and the height stay as they are until a font with a pixel size comes.
    void SetFont(const QFont& font);

    // Applies the current font-size type once, then follows (or stops following) its
    // changes, queued.
    void SetFontSizeTypeChangeAware(bool aware);

    // Switches to the icon mode and repaints; the size is left alone.
    void SetIconPath(const QString& path);
    // Stores the size, resizes the label as described above and repaints.
    void SetIconSize(const QSize& size);

    // These store the value and repaint.
    void SetIconBeReplacedColor1(const QColor& color);
    void SetIconReplacedColor1(const QColor& color);
    void SetIconBeReplacedColor2(const QColor& color);
    void SetIconReplacedColor2(const QColor& color);
    void SetIconRound(bool round);
    void SetIconOpacity(double opacity);
    void SetIconBorderWidth(int width);
    void SetIconBackgroundColor(const QColor& color);
    // Stored only: the new border colour shows at the next repaint.
    void SetIconBorderColor(const QColor& color);

    void SetIconReplacedOpacityColor1(const QString& text);
    QString GetIconReplacedOpacityColor1() const;

    QString GetIconPath() const;
    QColor GetIconBeReplacedColor1() const;
    QColor GetIconReplacedColor1() const;
    QColor GetIconBeReplacedColor2() const;
    QColor GetIconReplacedColor2() const;
    // The icon as given, its size not scaled.
    IconParams GetIconParams() const;

signals:
    void SignalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnFontSizeTypeChanged();

private:
    void AdjustSize();
    void DrawText();
    void DrawIcon();

    bool font_size_aware_ = false;
    QFont source_font_;
    IconParams icon_params_;
    int icon_border_width_ = 0;
    QColor icon_border_color_;
    QColor icon_background_color_;
    int mode_ = ModePlain;
};

}  // namespace orvane
