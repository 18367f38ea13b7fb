/*
 * Shows one picture as a pixmap item in a graphics scene, with a tool bar, two page buttons and a
 * toast laid over the view. A picture enters through ShowImage, which picks its first scale; the
 * buttons and the wheel change it from there. SetItemScale writes the percentage to the toast,
 * scales the item and then resets the scene rectangle. That makes Qt recompute the scroll bar
 * ranges, whose signals switch dragging by hand on or off.
 */
#include "image_viewer_content.h"

#include "graphics_pixmap_item.h"
#include "image_viewer.h"
#include "image_viewer_toast.h"
#include "image_viewer_tool_bar.h"

#include <orvane/controls/buttons/button.h>

#include <QEvent>
#include <QGraphicsScene>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace orvane {
namespace {

const QMargins kViewMargins(10, 10, 10, 10);
const QSize kPageButtonSize(50, 50);
// Gap between the page buttons and the side edges, and between the tool bar and the bottom.
constexpr int kEdgeDistance = 28;
constexpr double kZoomStep = 0.05;
constexpr double kRotationStep = 45.0;
constexpr double kActualSize = 1.0;
constexpr double kHidden = 0.0;
// Scales are compared and shown on a grid of hundredths of a percent, so that binary
// rounding of the 0.05 steps neither shows 89% for 90% nor misses the zero.
constexpr int kScaleGrid = 10000;
constexpr int kGridPerPercent = 100;

// Rounds instead of truncating: 0.8999999 gives 8999.999 and so 9000 steps, which Percent turns
// into 90.
int GridSteps(double scale)
{
    return qRound(scale * kScaleGrid);
}

// The scale as a whole percentage, truncated toward zero.
int Percent(double scale)
{
    // Integer division drops the rest: 0.6667 is 6667 steps and shows as 66.
    return GridSteps(scale) / kGridPerPercent;
}

}  // namespace

// The picture's item is created without a parent because addItem hands it to the scene, which the
// view owns in turn. The other widgets are children of the view and not of its viewport, so they
// stay put while the picture scrolls.
ImageViewerContent::ImageViewerContent(QWidget* parent)
    : QGraphicsView(parent),
      scene_(new QGraphicsScene(this)),
      pixmap_item_(new GraphicsPixmapItem()),
      tool_bar_(new ImageViewerToolBar(this)),
      pre_image_button_(new Button(this)),
      next_image_button_(new Button(this)),
      toast_(new ImageViewerToast(this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContentsMargins(kViewMargins);
    scene_->addItem(pixmap_item_);
    setScene(scene_);

    pre_image_button_->setObjectName(QStringLiteral("pre_image_button_"));
    pre_image_button_->setFixedSize(kPageButtonSize);
    next_image_button_->setObjectName(QStringLiteral("next_image_button_"));
    next_image_button_->setFixedSize(kPageButtonSize);
    toast_->SetOpacity(kHidden);

    // The bars are hidden but still get ranges from Qt, so they can tell when the picture outgrows
    // the view.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &ImageViewerContent::OnWhetherEnableDrag);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &ImageViewerContent::OnWhetherEnableDrag);
    connect(tool_bar_->GetButton1(), &QPushButton::clicked, this, &ImageViewerContent::OnButton1Clicked);
    connect(tool_bar_->GetButton2(), &QPushButton::clicked, this, &ImageViewerContent::OnButton2Clicked);
    connect(tool_bar_->GetButton3(), &QPushButton::clicked, this, &ImageViewerContent::OnButton3Clicked);
    connect(tool_bar_->GetButton4(), &QPushButton::clicked, this, &ImageViewerContent::OnButton4Clicked);
    connect(tool_bar_->GetButton5(), &QPushButton::clicked, this, &ImageViewerContent::OnButton5Clicked);
    connect(tool_bar_->GetButton6(), &QPushButton::clicked, this, &ImageViewerContent::OnButton6Clicked);
    connect(tool_bar_->GetButton7(), &QPushButton::clicked, this, &ImageViewerContent::OnButton7Clicked);
    connect(tool_bar_->GetButton8(), &QPushButton::clicked, this, &ImageViewerContent::OnButton8Clicked);
    connect(pre_image_button_, &QPushButton::clicked, this, &ImageViewerContent::OnPrePageButtonClicked);
    connect(next_image_button_, &QPushButton::clicked, this, &ImageViewerContent::OnNextPageButtonClicked);

    toast_->installEventFilter(this);
}

// Nothing is deleted by hand: the QObject children go with the view, and the scene deletes its
// item.
ImageViewerContent::~ImageViewerContent() = default;

void ImageViewerContent::SetImage(const QImage& image)
{
    // A picture handed in directly has no file for copy and save to act on.
    current_path_.clear();
    current_image_ = QImage();
    ShowImage(image);
}

// One side that is too long is enough to fit the picture. In an area of 940 x 620, a picture of
// 800 x 700 is fitted to 708 x 620, a scale of 0.885, while one of 300 x 200 stays at 1. A null
// image also ends at scale 1.
void ImageViewerContent::ShowImage(const QImage& image)
{
    const QPixmap pixmap = QPixmap::fromImage(image);
    const QRect area = AvailableArea();
    pixmap_item_->setPixmap(pixmap);
    // Must follow setPixmap, since the centre comes from the new picture's bounds. Scaling and
    // rotation both turn on this point.
    pixmap_item_->setTransformOriginPoint(pixmap_item_->boundingRect().center());
    // Larger pictures are fitted; smaller ones are never enlarged here. The rotation is
    // kept on purpose.
    if (pixmap.width() > area.width() || pixmap.height() > area.height())
        SetItemScale(GetCurrentImageAdjustedScale());
    else
        SetItemScale(kActualSize);
}

// Measures the room from the enclosing viewer's current size, less its shadow and content margins,
// so the result does not depend on this view having been laid out. The loop climbs all ancestors
// because the viewer need not be the direct parent. Outside a viewer, the viewport counts.
QRect ImageViewerContent::AvailableArea() const
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        const auto* viewer = qobject_cast<const ImageViewer*>(ancestor);
        if (!viewer) continue;
        const int shadow = viewer->GetShadowWidth();
        const QMargins margins = viewer->GetContentLayoutMargins();
        return viewer->rect().marginsRemoved(margins + QMargins(shadow, shadow, shadow, shadow));
    }
    return viewport()->rect();
}

double ImageViewerContent::GetCurrentImageAdjustedScale()
{
    const QSize picture = pixmap_item_->pixmap().size();
    // Also keeps the division below from dividing by zero.
    if (picture.width() <= 0 || picture.height() <= 0) return kActualSize;
    const QSize fitted = picture.scaled(AvailableArea().size(), Qt::KeepAspectRatio);
    // An area with no room (a view not laid out yet) would scale the picture away.
    if (fitted.width() <= 0) return kActualSize;
    // The aspect ratio is kept, so the widths alone give the scale: 1880 x 1000 fitted into 940 x
    // 620 is 940 x 500, or 0.5. Without the cast, integer division would make every reduction 0.
    return double(fitted.width()) / picture.width();
}

void ImageViewerContent::SetItemScale(double scale)
{
    toast_->SetText(QStringLiteral("%1%").arg(Percent(scale)));
    // Has to come before ResetSceneRect, which reads the scale back from the item.
    pixmap_item_->setScale(scale);
    ResetSceneRect();
}

void ImageViewerContent::ResetSceneRect()
{
    const QSize picture = pixmap_item_->pixmap().size();
    const double scale = pixmap_item_->scale();
    const double width = picture.width() * scale;
    const double height = picture.height() * scale;
    // The scaled picture's area around the unscaled picture's centre.
    setSceneRect(QRect(int((picture.width() - width) * 0.5), int((picture.height() - height) * 0.5),
                       int(width), int(height)));
}

void ImageViewerContent::ZoomBy(double step)
{
    const double scale = pixmap_item_->scale() + step;
    // A step that would reach zero or less is refused, not shortened: from 0.05 a step down leaves
    // 0.05 in place.
    if (GridSteps(scale) <= 0) return;
    SetItemScale(scale);
}

void ImageViewerContent::OnButton1Clicked()
{
    ZoomBy(kZoomStep);
}

void ImageViewerContent::OnButton2Clicked()
{
    ZoomBy(-kZoomStep);
}

void ImageViewerContent::OnButton3Clicked()
{
    // The angle adds up without wrapping; eight clicks make 360 degrees, which looks like 0.
    pixmap_item_->setRotation(pixmap_item_->rotation() + kRotationStep);
}

void ImageViewerContent::OnButton4Clicked()
{
    // Unchecked fits, enlarging small pictures too.
    if (tool_bar_->GetButton4()->isChecked())
        SetItemScale(kActualSize);
    else
        SetItemScale(GetCurrentImageAdjustedScale());
}

void ImageViewerContent::OnButton5Clicked()
{
    emit showMaximizedOrNormal();
}

void ImageViewerContent::OnButton8Clicked() {}

void ImageViewerContent::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // The vertical turn wins; the horizontal one counts only when there is no vertical movement.
    // Its size is ignored, so each event is one step of 0.05.
    const int turn = delta.y() != 0 ? delta.y() : delta.x();
    ZoomBy(turn < 0 ? -kZoomStep : kZoomStep);
    // The base class is not called, so the wheel zooms and never scrolls; accepting keeps the
    // event from passing on to the parent.
    event->accept();
}

void ImageViewerContent::OnWhetherEnableDrag()
{
    // Either bar's signal leads here, but both are read: maxima of 0 and 300 still turn dragging
    // on.
    const bool fits = horizontalScrollBar()->maximum() == 0 && verticalScrollBar()->maximum() == 0;
    setDragMode(fits ? QGraphicsView::NoDrag : QGraphicsView::ScrollHandDrag);
}

void ImageViewerContent::CenterToast()
{
    toast_->move((width() - toast_->width()) / 2, (height() - toast_->height()) / 2);
}

void ImageViewerContent::resizeEvent(QResizeEvent* event)
{
    // At 940 x 620 the page buttons sit at y = 285, and the next button at x = 940 - 50 - 28 =
    // 862.
    const int w = width();
    const int h = height();
    pre_image_button_->move(kEdgeDistance, (h - pre_image_button_->height()) / 2);
    next_image_button_->move(w - next_image_button_->width() - kEdgeDistance,
                             (h - next_image_button_->height()) / 2);
    tool_bar_->move((w - tool_bar_->width()) / 2, h - tool_bar_->height() - kEdgeDistance);
    CenterToast();
    QGraphicsView::resizeEvent(event);
}

bool ImageViewerContent::eventFilter(QObject* watched, QEvent* event)
{
    // The toast's size follows its text; keep it centred.
    if (watched == toast_ && event->type() == QEvent::Resize) CenterToast();
    // The event is only observed, so the toast still handles its own resize.
    return QGraphicsView::eventFilter(watched, event);
}

}  // namespace orvane
