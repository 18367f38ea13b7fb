#pragma once

#include "../gallery_page.h"

#include <QStringList>
#include <QTemporaryDir>

namespace orvane {
class ImageViewer;
}  // namespace orvane

namespace gallery {

// The image viewer, opened from a button on a picture of the page's own. The viewer
// pages through the pictures of a folder on disk, so the page paints three landscapes
// into a temporary folder that lives as long as the page, and opens the middle one:
// both paging buttons then work. Should the folder not be writable, the viewer shows
// the middle picture alone. A screenshot opens the viewer as a window.
class ImageViewerPage : public GalleryPage {
    Q_OBJECT
public:
    ImageViewerPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void WritePictures();
    void OpenViewer();

    QTemporaryDir folder_;
    // The files written, in the viewer's order; empty when the folder is not writable.
    QStringList picture_paths_;
    orvane::ImageViewer* viewer_ = nullptr;
};

}  // namespace gallery
