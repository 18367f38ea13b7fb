#pragma once

#include <orvane/orvane_export.h>

#include <QGraphicsView>
#include <QImage>
#include <QString>
#include <QStringList>

class QGraphicsScene;

namespace orvane {

class Button;
class GraphicsPixmapItem;
class ImageViewerToast;
class ImageViewerToolBar;

// The inside of the image viewer: one picture in a graphics scene, with a floating tool
// bar at the bottom, previous/next buttons at the sides and a centred toast that shows
// the zoom percentage.
//
// Showing. SetImagePath() lists the folder of the file (a "file:" URL or a relative path
// opens like its absolute local path), keeps the entries whose lower-case suffix is a
// format QImageReader reads, in name order ignoring case, and shows the given file among
// them; the paging buttons then walk that list (hidden when it holds one picture, the
// end that is reached disabled). Hidden files stay out of the list, except the given
// file itself, which takes its place in it. A path that is not in the list, or a
// folder without pictures, changes nothing. Only regular files are read: an entry that
// is (or links to) a named pipe, a socket or a folder shows nothing, and an SVG shows
// without the files its images name (its "data:" images stay; a compressed svgz shows
// nothing). SetImage() shows a picture without touching the list.
//
// Scale. A picture larger than the area the viewer leaves for its content is fitted
// into it; a smaller one is shown at its actual size. Zoom steps are 5 percentage
// points (the wheel zooms and never scrolls); a zoom-out that would reach 0% is not
// made. The toast shows the scale as a whole percentage, truncated. Rotation turns in
// steps of 45 degrees about the centre and carries over to the next picture. A picture
// larger than the viewport is moved by dragging it; the scroll bars never show. An
// unreadable file shows nothing, at 100%; so does an entry that is not a regular file (a
// folder, or a link to a named pipe or a device), which keeps its page but is never read.
//
// Copy and save act on the picture shown, as it was read from its file (neither scale
// nor rotation applied), and only on one that came from a file: after SetImage(), or
// while nothing readable is shown, they do nothing. A copy puts the picture on the
// clipboard and shows the "TRANS_7" notice. Save asks for a name in a save-file dialog
// (filter "*.png"); a name without a suffix is written as PNG, and the file is replaced
// only once it has been written in full, so a failed save (logged as a warning) leaves
// an existing file intact.
//
// The fit area: inside an ImageViewer, the viewer's rectangle less its shadow width and
// its content margins on each side; elsewhere, the view's own viewport.
//
// Object names for style sheets: "pre_image_button_", "next_image_button_" (50 x 50),
// and those of ImageViewerToolBar and ImageViewerToast. The buttons carry no icons.
class ORVANE_EXPORT ImageViewerContent : public QGraphicsView {
    Q_OBJECT
public:
    explicit ImageViewerContent(QWidget* parent = nullptr);
    ~ImageViewerContent() override;

    void SetImagePath(const QString& path);
    void SetImage(const QImage& image);

signals:
    // Button 5 asks the window to enter or leave full screen.
    void showMaximizedOrNormal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnButton1Clicked();
    void OnButton2Clicked();
    void OnButton3Clicked();
    void OnButton4Clicked();
    void OnButton5Clicked();
    void OnButton6Clicked();
    void OnButton7Clicked();
    void OnButton8Clicked();
    void OnPrePageButtonClicked();
    void OnNextPageButtonClicked();
    void OnWhetherEnableDrag();

private:
    double GetCurrentImageAdjustedScale();
    void SetItemScale(double scale);
    void ResetSceneRect();
    void SetCurrentImageIndex(int index);

    void ShowImage(const QImage& image);
    void ZoomBy(double step);
    QRect AvailableArea() const;
    void CenterToast();

    QGraphicsScene* scene_ = nullptr;
    GraphicsPixmapItem* pixmap_item_ = nullptr;
    ImageViewerToolBar* tool_bar_ = nullptr;
    Button* pre_image_button_ = nullptr;
    Button* next_image_button_ = nullptr;
    ImageViewerToast* toast_ = nullptr;
    QStringList image_paths_;
    int current_index_ = 0;
    // The file of the picture shown and the picture as read from it; empty and null
    // when the picture came through SetImage().
    QString current_path_;
    QImage current_image_;
};

}  // namespace orvane
