#include "image_viewer_page.h"

#include "../gallery_text.h"

#include <orvane/views/viewer/image_viewer.h>

#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>

#include <iterator>

namespace gallery {

namespace {

// Larger than the viewer's content area, so the viewer opens them fitted.
constexpr int kPictureWidth = 1200;
constexpr int kPictureHeight = 800;
const QSize kThumbnailSize(120, 80);
// The middle picture, so that both paging buttons have somewhere to go.
constexpr int kOpenedPicture = 1;

constexpr int kStarCount = 60;
constexpr int kStarStepX = 389;
constexpr int kStarStepY = 157;
constexpr qreal kStarRadius = 2.0;

// The horizon of a landscape at `fraction` of the height, as a filled path of gentle
// waves of `amplitude` pixels.
QPainterPath Ridge(qreal fraction, qreal amplitude, int waves)
{
    const qreal base = kPictureHeight * fraction;
    const qreal step = qreal(kPictureWidth) / (2 * waves);
    QPainterPath path(QPointF(0, base));
    for (int i = 0; i < 2 * waves; ++i) {
        const qreal lift = (i % 2 == 0) ? -amplitude : amplitude;
        path.quadTo(QPointF((i + 0.5) * step, base + lift), QPointF((i + 1) * step, base));
    }
    path.lineTo(kPictureWidth, kPictureHeight);
    path.lineTo(0, kPictureHeight);
    path.closeSubpath();
    return path;
}

void FillSky(QPainter& painter, const QColor& top, const QColor& bottom)
{
    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(QRect(0, 0, kPictureWidth, kPictureHeight), sky);
}

void DrawDawn(QPainter& painter)
{
    FillSky(painter, QColor(0xFF, 0xB3, 0x7A), QColor(0xF7, 0x6F, 0x8E));
    painter.setBrush(QColor(0xFF, 0xE6, 0x8A));
    painter.drawEllipse(QPointF(kPictureWidth * 0.62, kPictureHeight * 0.5), 110, 110);
    painter.setBrush(QColor(0xA8, 0x4D, 0x7A));
    painter.drawPath(Ridge(0.62, 40, 2));
    painter.setBrush(QColor(0x5E, 0x2B, 0x5C));
    painter.drawPath(Ridge(0.78, 30, 3));
}

void DrawSea(QPainter& painter)
{
    FillSky(painter, QColor(0x7C, 0xC8, 0xF2), QColor(0xE3, 0xF4, 0xFD));
    painter.setBrush(QColor(0xFF, 0xF4, 0xC2));
    painter.drawEllipse(QPointF(kPictureWidth * 0.2, kPictureHeight * 0.22), 70, 70);
    painter.setBrush(QColor(0x2E, 0x86, 0xC1));
    painter.drawPath(Ridge(0.6, 12, 8));
    painter.setBrush(QColor(0x1B, 0x4F, 0x72));
    painter.drawPath(Ridge(0.75, 16, 6));
    const QPointF mast(kPictureWidth * 0.55, kPictureHeight * 0.36);
    painter.setBrush(QColor(0xFD, 0xFE, 0xFE));
    painter.drawPolygon(QPolygonF({mast, mast + QPointF(0, 190), mast + QPointF(120, 190)}));
    painter.setBrush(QColor(0x6E, 0x2C, 0x00));
    painter.drawPolygon(QPolygonF({mast + QPointF(-90, 205), mast + QPointF(160, 205),
                                   mast + QPointF(130, 245), mast + QPointF(-60, 245)}));
}

void DrawNight(QPainter& painter)
{
    FillSky(painter, QColor(0x0B, 0x10, 0x2E), QColor(0x2C, 0x3E, 0x7A));
    painter.setBrush(QColor(0xF5, 0xF7, 0xFF));
    for (int i = 0; i < kStarCount; ++i) {
        const QPointF star((i * kStarStepX) % kPictureWidth, (i * kStarStepY) % (kPictureHeight / 2));
        painter.drawEllipse(star, kStarRadius, kStarRadius);
    }
    painter.setBrush(QColor(0xFD, 0xF3, 0xD0));
    painter.drawEllipse(QPointF(kPictureWidth * 0.78, kPictureHeight * 0.2), 60, 60);
    painter.setBrush(QColor(0x1A, 0x23, 0x4A));
    painter.drawPath(Ridge(0.7, 60, 2));
    painter.setBrush(QColor(0x0A, 0x0E, 0x22));
    painter.drawPath(Ridge(0.85, 25, 4));
}

struct Picture {
    // Names in the viewer's order, which is the name order.
    const char* file_name;
    void (*draw)(QPainter&);
};

const Picture kPictures[] = {
    {"1_dawn.png", &DrawDawn},
    {"2_sea.png", &DrawSea},
    {"3_night.png", &DrawNight},
};
static_assert(kOpenedPicture < int(std::size(kPictures)), "the opened picture is one of the set");

QImage PaintPicture(const Picture& picture)
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    picture.draw(painter);
    return image;
}

}  // namespace

ImageViewerPage::ImageViewerPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_IMAGE_VIEWER_INTRO"));
    QGridLayout* section = AddSection(Text("GALLERY_IMAGE_VIEWER_SECTION"));

    QVector<QWidget*> thumbnails;
    for (const Picture& picture : kPictures) {
        auto* thumbnail = new QLabel;
        thumbnail->setPixmap(QPixmap::fromImage(PaintPicture(picture).scaled(
            AdjustedSize(kThumbnailSize), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        thumbnails.append(thumbnail);
    }
    AddRow(section, Text("GALLERY_IMAGE_VIEWER_PICTURES"), thumbnails);

    auto* open = new QPushButton(Text("GALLERY_IMAGE_VIEWER_OPEN"));
    AddRow(section, QString(), {open});
    connect(open, &QPushButton::clicked, this, &ImageViewerPage::OpenViewer);

    WritePictures();
}

void ImageViewerPage::WritePictures()
{
    if (!folder_.isValid()) return;
    const QDir dir(folder_.path());
    QStringList paths;
    for (const Picture& picture : kPictures) {
        const QString path = dir.filePath(QString::fromLatin1(picture.file_name));
        if (!PaintPicture(picture).save(path, "PNG")) return;
        paths.append(path);
    }
    picture_paths_ = paths;
}

void ImageViewerPage::OpenViewer()
{
    if (!viewer_) viewer_ = new orvane::ImageViewer(this);
    if (picture_paths_.isEmpty())
        viewer_->SetImage(PaintPicture(kPictures[kOpenedPicture]));
    else
        viewer_->SetImagePath(picture_paths_.at(kOpenedPicture));
    viewer_->ShowToCenter(window());
    viewer_->raise();
    viewer_->activateWindow();
}

void ImageViewerPage::PrepareScreenshot()
{
    OpenViewer();
}

bool ImageViewerPage::IsReadyForScreenshot() const
{
    return viewer_ && viewer_->isVisible();
}

QVector<GalleryPage::NamedWindow> ImageViewerPage::ScreenshotWindows() const
{
    return {{QStringLiteral("image-viewer-window"), viewer_}};
}

void ImageViewerPage::FinishScreenshot()
{
    if (viewer_) viewer_->hide();
}

}  // namespace gallery
