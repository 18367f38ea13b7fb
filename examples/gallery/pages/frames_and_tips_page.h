#pragma once

#include "../gallery_page.h"

namespace orvane {
class Button;
}

namespace gallery {

// The round shadow frames and the tips: the plain frame at two radii and shadow widths,
// the frame holding one button in its states, the tooltip body with its nub on each
// side, the fixed-colour arrow tip beside a target in each direction, and targets that
// show the fixed-colour arrow tip, the themed arrow tip and the plain tip on hover or
// click.
//
// The arrow tips of the still rows are made into child widgets, placed beside their
// targets; the live ones are the application's shared tips, which the screenshot
// shows as windows of their own.
class FramesAndTipsPage : public GalleryPage {
    Q_OBJECT
public:
    FramesAndTipsPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void AddRoundShadowFrames();
    void AddBorderButtonFrames();
    void AddNubFrames();
    void AddArrowTips();
    void AddLiveTips();
    void ShowThemedTip();
    void ShowPlainTip();

    orvane::Button* themed_target_ = nullptr;
    orvane::Button* plain_target_ = nullptr;
};

}  // namespace gallery
