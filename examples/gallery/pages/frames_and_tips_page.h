#pragma once

#include "../gallery_page.h"

#include <QTimer>

class QLabel;

namespace orvane {
class Button;
}

namespace gallery {

// The round shadow frames and the tips: the plain frame at two radii and shadow widths
// beside the themed shadow frame,
// the frame holding one button in its states, the tooltip body with its nub on each
// side, the fixed-colour arrow tip beside a target in each direction, and targets that
// show the fixed-colour arrow tip, the themed arrow tip and the plain tip on hover or
// click.
//
// The arrow tips of the still rows are made into child widgets, each on a stage of its
// own beside its target. The live ones are the application's shared tips, windows of
// their own: a screenshot shows them, then puts a still picture of each in the page,
// beside its target on the side where it appeared, and hides them again.
class FramesAndTipsPage : public GalleryPage {
    Q_OBJECT
public:
    FramesAndTipsPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    void FinishScreenshot() override;

private:
    void AddRoundShadowFrames();
    void AddBorderButtonFrames();
    void AddNubFrames();
    void AddArrowTips();
    void AddLiveTips();
    void ShowThemedTip();
    void ShowPlainTip();
    // Shows the live tips at the first call, then takes their pictures once both are up.
    void TakeTipPictures();
    void HideLiveTips();

    orvane::Button* themed_target_ = nullptr;
    orvane::Button* plain_target_ = nullptr;
    QLabel* themed_picture_ = nullptr;
    QLabel* plain_picture_ = nullptr;
    QTimer picture_timer_;
    bool live_tips_shown_ = false;
    bool pictures_taken_ = false;
};

}  // namespace gallery
