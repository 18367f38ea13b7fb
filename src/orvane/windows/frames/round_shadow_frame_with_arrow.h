#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame.h>

#include <QSizeF>

namespace orvane {

class TextBrowser;

// Where the nub of a RoundShadowFrameWithArrow sits: the side it is on and points to,
// and its place along that side. The "near" places keep 12 pixels between the
// container's corner and the nub.
enum RoundShadowFrameArrowDir {
    ArrowDirLeftCenter = 0,
    ArrowDirLeftTop = 1,
    ArrowDirLeftBottom = 2,
    ArrowDirRightCenter = 3,
    ArrowDirRightTop = 4,
    ArrowDirRightBottom = 5,
    ArrowDirUpCenter = 6,
    ArrowDirUpLeft = 7,
    ArrowDirUpRight = 8,
    ArrowDirDownCenter = 9,
    ArrowDirDownLeft = 10,
    ArrowDirDownRight = 11,
};

// A tooltip body: a RoundShadowFrame holding one TextBrowser, with a small nub painted
// in the shadow ring, touching the container's edge. The frame keeps the size of its
// content (12, 8, 12, 8 around the text browser).
//
// Object names: the frame "RoundShadowFrameWithArrow", the text browser
// "tooltip_textbrowser_" (the container stays "container_").
//
// Resources: the nub is one of ":/images/tips_nub_left.svg", ":/images/tips_nub_right.svg"
// (drawn 6 x 16), ":/images/tips_nub_up.svg" and ":/images/tips_nub_down.svg" (16 x 6),
// every colour of it painted black. A missing file draws no nub.
//
// The container is not reachable from here: put the text into GetTextBrowser().
class ORVANE_EXPORT RoundShadowFrameWithArrow : public RoundShadowFrame {
    Q_OBJECT
public:
    explicit RoundShadowFrameWithArrow(QWidget* parent = nullptr);

    TextBrowser* GetTextBrowser();
    // Stored only: the nub moves at the next paint. A value outside the enumeration
    // draws no nub.
    void SetArrowDir(RoundShadowFrameArrowDir dir);

public slots:
    // Caps the text browser at `size`, cut down to whole pixels.
    void DocRect(QSizeF size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using RoundShadowFrame::GetContainer;

    RoundShadowFrameArrowDir arrow_dir_ = ArrowDirLeftCenter;
    TextBrowser* text_browser_ = nullptr;
};

}  // namespace orvane
