#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/windows/window.h>

#include <QImage>
#include <QString>

namespace orvane {

class Button;
class ImageViewerContent;

// A frameless top-level window that shows one picture at a time: zoom, rotation, actual
// size or fit, full screen, save, copy to the clipboard, and paging through the other
// pictures of the picture's folder (see ImageViewerContent). It opens at 960 x 640 plus
// its shadow ring, without a title bar; a press on an empty part of it moves it.
//
// The close button hides the viewer, so that its owner shows it again with another
// picture. Tool-bar button 5 switches full screen on and off, also after the window was
// dragged out of full screen.
//
// Object names for style sheets: "image_viewer" (the window), "close_button_" (32 x 32,
// 24 pixels from the top-right corner), and those of ImageViewerContent and Window.
class ORVANE_EXPORT ImageViewer : public Window {
    Q_OBJECT
public:
    explicit ImageViewer(QWidget* parent = nullptr);

    void SetImage(const QImage& image);
    void SetImagePath(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnShowMaximizedOrNormal();

private:
    Button* close_button_ = nullptr;
    ImageViewerContent* content_ = nullptr;
};

}  // namespace orvane
