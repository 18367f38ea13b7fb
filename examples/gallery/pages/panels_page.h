#pragma once

#include "../gallery_page.h"

class QPushButton;

namespace orvane {
class FloatingFrame;
class Popup;
class RoundShadowFrame;
}  // namespace orvane

namespace gallery {

// The popup base, the side panel and the splitter: a button that opens a popup holding a
// line edit (a press outside it or Escape closes it), a window body with a side panel
// that slides in and out, the panel's close button in its states, and themed splitters
// with either line style. A screenshot opens the popup as a window beside its button.
class PanelsPage : public GalleryPage {
    Q_OBJECT
public:
    PanelsPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void AddPopup();
    void AddSidePanel();
    void AddCloseButtonStates();
    void AddSplitters();
    void OpenPopup();

    orvane::Popup* popup_ = nullptr;
    QPushButton* popup_button_ = nullptr;
    orvane::RoundShadowFrame* stage_ = nullptr;
    orvane::FloatingFrame* panel_ = nullptr;
};

}  // namespace gallery
