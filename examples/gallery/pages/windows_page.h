#pragma once

#include "../gallery_page.h"

namespace orvane {
class UxWindow;
class Window;
}  // namespace orvane

namespace gallery {

// The frameless windows: still pictures of the themed title-bar window (its title
// buttons at rest, under the pointer, pressed and maximised, and the popup form) and of
// the fixed-colour full-screen window (with a left column, in its normal and full-screen
// looks), and buttons that open one of each for real, to move, resize, maximise and
// close. A screenshot opens both, side by side.
class WindowsPage : public GalleryPage {
    Q_OBJECT
public:
    WindowsPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void AddThemedWindows();
    void AddFixedColourWindows();
    void AddLiveWindows();
    void OpenThemedWindow();
    void OpenFixedColourWindow();

    orvane::UxWindow* live_themed_ = nullptr;
    orvane::Window* live_fixed_ = nullptr;
};

}  // namespace gallery
