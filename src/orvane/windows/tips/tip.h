#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame.h>

#include <QMargins>
#include <QString>

class QLabel;

namespace orvane {

// A plain text label in a RoundShadowFrame (corner radius 2), shown as a tooltip window
// at a given point or centred below a widget. The frame takes the size of its label:
// one line as wide as the text, or, for a text wider than the available width of the
// screen it shows on, lines wrapped within that width, the tip growing in height.
// The body stays on the screen: where it has no room below the widget it opens above
// it, where it has none right of and below the point its bottom or right edge goes to
// the point, and where neither side has room it is moved inside the screen's available
// area.
//
// One shared tip, made without a parent by the first ShowTip() and deleted with the
// application object.
class ORVANE_EXPORT Tip : public RoundShadowFrame {
    Q_OBJECT
public:
    struct Params {
        QString text;
        QMargins content_margins;  // around the label text
        QMargins shadow_widths;
        // When not null, the body's top edge goes 8 pixels below it; wins over (x, y).
        QWidget* anchor = nullptr;
        // When either is non-zero, the top-left of the visible body, on the screen.
        // With both zero and no anchor the tip shows where it last was.
        int x = 0;
        int y = 0;
    };

    explicit Tip(QWidget* parent = nullptr);

    void Show(const Params& params);

    static void ShowTip(const Params& params);
    // Nothing before the first ShowTip().
    static void HideTip();

private:
    void FitText(const Params& params, const QMargins& shadow);

    QLabel* label_ = nullptr;
};

}  // namespace orvane
