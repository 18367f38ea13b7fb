#pragma once

#include <orvane/orvane_export.h>

#include <QColor>
#include <QLabel>
#include <QString>

namespace orvane {

// The text and icon label of the fixed-colour components.
//
// It keeps the full text given to SetText. With auto elide on, it shows that text cut
// on the right with "…" to fit its width, while the tooltip always holds the full text.
// The cut is made by SetText (when the label is visible) and on every show; a resize
// alone does not cut again.
//
// With an icon path set, the label paints that SVG, recoloured, over its whole
// rectangle, on top of the text. Style sheets give the icon through the properties
//     qproperty-iconPath, qproperty-iconBeReplacedColor1, qproperty-iconReplacedColor1
// (the colour in the file to replace, and its replacement; see image_params.h). The
// icon setters do not repaint: the new icon shows at the next repaint.
class ORVANE_EXPORT Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString iconPath READ IconPath WRITE SetIconPath)
    Q_PROPERTY(QColor iconBeReplacedColor1 READ IconBeReplacedColor1 WRITE SetIconBeReplacedColor1)
    Q_PROPERTY(QColor iconReplacedColor1 READ IconReplacedColor1 WRITE SetIconReplacedColor1)
public:
    explicit Label(QWidget* parent = nullptr);

    // Stores the full text and shows it, also as the tooltip; cuts it when the label is
    // visible and auto elide is on.
    void SetText(const QString& text);
    // The full text, never the cut form.
    QString Text() const;

    // Shows the full text cut to `w` minus 2 pixels, or to the label's width minus 2
    // when `w` is 0 or less. The tooltip is left alone.
    void UpdateDisplayText(int w);
    // Only stored: it applies from the next SetText or show.
    void SetAutoElide(bool auto_elide);

    QString IconPath() const;
    void SetIconPath(const QString& path);
    QColor IconBeReplacedColor1() const;
    void SetIconBeReplacedColor1(const QColor& color);
    QColor IconReplacedColor1() const;
    void SetIconReplacedColor1(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool auto_elide_ = false;
    QString icon_path_;
    QColor icon_be_replaced_color1_;
    QColor icon_replaced_color1_;
    QString text_;
};

}  // namespace orvane
