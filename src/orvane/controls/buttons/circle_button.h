#pragma once

#include <orvane/controls/buttons/button.h>
#include <orvane/orvane_export.h>

#include <QColor>
#include <QFont>
#include <QString>

namespace orvane {

// A round button painted wholly from its UiParams, on a translucent background; the
// push-button look, the style sheet's button painting and the Button icon properties
// play no part (SetIconPath here sets UiParams::icon_path and hides Button's).
//
// Painting, in this order, each step only when its colours are valid:
// - the circle (the ellipse inscribed in the button, 1 pixel in) in bg_color, then, while
//   checked, in checked_bg_color over it;
// - an arc of border_width in border_color (checked_border_color while checked, when
//   valid), inset by border_width / 2 + border_margin + 1 pixels, from arc_start over
//   arc_span degrees, counter-clockwise from three o'clock;
// - with draw_icon set, the picture inset by icon_margin: with icon_color valid an SVG of
//   which every colour becomes icon_color, otherwise a raster image cropped round (the
//   default avatar for an empty path; see round_image.h);
// - the text, centred, in `font` and text_color (checked_text_color while checked, when
//   valid).
// With nothing valid it paints nothing at all.
class ORVANE_EXPORT CircleButton : public Button {
    Q_OBJECT
public:
    struct UiParams {
        QString icon_path;
        bool draw_icon = false;
        QColor icon_color;
        QColor bg_color;
        QColor checked_bg_color;
        QColor text_color;
        QColor checked_text_color;
        QColor border_color;
        QColor checked_border_color;
        int border_width = 0;  // 0: no arc
        int arc_start = 0;     // degrees
        int arc_span = 360;    // degrees
        int border_margin = 0;
        int icon_margin = 0;
        QString text;
        QFont font;
    };

    explicit CircleButton(QWidget* parent = nullptr);

    UiParams GetUiParams() const;
    // Replaces the whole record and repaints.
    void SetUiParams(const UiParams& params);
    void SetIconPath(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UiParams ui_params_;
};

}  // namespace orvane
