#pragma once

#include "../gallery_page.h"

namespace orvane {
class Select;
class UxSelectorButton;
}  // namespace orvane

namespace gallery {

// The themed selector button and the fixed-colour select: each closed in its states,
// the themed one at its three heights, and one of each open on the same row, whose
// lists a screenshot shows side by side.
class SelectorsPage : public GalleryPage {
    Q_OBJECT
public:
    SelectorsPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void AddSelectorButtonSection();
    void AddSelectSection();
    void AddOpenSection();

    orvane::UxSelectorButton* open_themed_ = nullptr;
    orvane::Select* open_select_ = nullptr;
};

}  // namespace gallery
