#include "screenshot_runner.h"

#include "gallery_page.h"
#include "gallery_window.h"
#include "look_bar.h"
#include "page_registry.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QPainter>
#include <QQuickWidget>

#include <algorithm>
#include <cstdio>

namespace gallery {

namespace {

constexpr int kPollIntervalMs = 20;
constexpr int kReadyTimeoutMs = 20000;
// Lets a resized window lay itself out and a scene draw its first frame.
constexpr int kSettleMs = 100;
constexpr int kWindowGap = 32;

QtMessageHandler previous_message_handler = nullptr;
int scene_errors = 0;

// QML reports the errors of its scenes, also those of their scripts, as warnings that
// begin with the location in the file; a scene may well look right all the same.
void CountSceneErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    if (warning &&
        (message.startsWith(QLatin1String("qrc:")) || message.startsWith(QLatin1String("file:")))) {
        ++scene_errors;
    }
    if (previous_message_handler != nullptr) {
        previous_message_handler(type, context, message);
    }
}

QImage GrabWindow(QWidget* window)
{
    if (auto* quick = qobject_cast<QQuickWidget*>(window)) {
        // Renders the scene now, rather than relying on its last frame.
        return quick->grabFramebuffer();
    }
    return window->grab().toImage();
}

// The same pixels, one to a device pixel: a painter draws a picture grabbed on a
// scaled screen at its logical size, half as large at a scale of two.
QImage InDevicePixels(QImage image)
{
    image.setDevicePixelRatio(1);
    return image;
}

// The page's own windows go side by side in a strip below the page picture, on the
// page's background, so that none of them covers the page or another. Sizes are in
// device pixels, whatever the screen's scale.
QImage WithWindowsBelow(const QImage& grabbed, const QRect& logical_area,
                        const QVector<QImage>& grabbed_windows)
{
    if (grabbed_windows.isEmpty()) {
        return grabbed;
    }
    const qreal scale = grabbed.devicePixelRatio();
    const QRect area(logical_area.topLeft() * scale, logical_area.size() * scale);
    const QImage picture = InDevicePixels(grabbed);
    QVector<QImage> images;
    for (const QImage& image : grabbed_windows) {
        images.append(InDevicePixels(image));
    }
    int total_width = kWindowGap * (images.size() + 1);
    int tallest = 0;
    for (const QImage& image : images) {
        total_width += image.width();
        tallest = std::max(tallest, image.height());
    }
    QImage result(std::max(picture.width(), total_width), picture.height() + tallest + 2 * kWindowGap,
                  QImage::Format_ARGB32_Premultiplied);
    // Away from the window's rounded, see-through corners.
    result.fill(picture.pixelColor(QPoint(area.right() - 1, area.center().y())));
    QPainter painter(&result);
    painter.drawImage(0, 0, picture);
    int x = kWindowGap;
    const int top = picture.height() + kWindowGap;
    for (const QImage& image : images) {
        painter.drawImage(x, top + (tallest - image.height()) / 2, image);
        x += image.width() + kWindowGap;
    }
    return result;
}

}  // namespace

ScreenshotRunner::ScreenshotRunner(GalleryWindow* window, const QString& folder, QObject* parent)
    : QObject(parent), window_(window), folder_(folder)
{
    for (bool dark : {false, true}) {
        for (int page = 0; page < window->PageCount(); ++page) {
            shots_.append({page, dark});
        }
    }
    poll_timer_.setInterval(kPollIntervalMs);
    connect(&poll_timer_, &QTimer::timeout, this, &ScreenshotRunner::PollPage);
    scene_errors = 0;
    previous_message_handler = qInstallMessageHandler(CountSceneErrors);
}

ScreenshotRunner::~ScreenshotRunner()
{
    qInstallMessageHandler(previous_message_handler);
}

void ScreenshotRunner::Start()
{
    if (!QDir().mkpath(folder_)) {
        Fail(QStringLiteral("cannot create the folder %1").arg(folder_));
        return;
    }
    TakeNext();
}

void ScreenshotRunner::TakeNext()
{
    if (window_ == nullptr) {
        Fail(QStringLiteral("the window was closed"));
        return;
    }
    if (next_ == shots_.size() && scene_errors > 0) {
        Fail(QStringLiteral("the QML scenes reported %1 errors").arg(scene_errors));
        return;
    }
    if (next_ == shots_.size()) {
        std::printf("%d screenshots written to %s\n", written_,
                    qPrintable(QDir::toNativeSeparators(folder_)));
        std::fflush(stdout);
        emit Finished(0);
        return;
    }
    const Shot& shot = shots_[next_];
    // A page that hovers a widget for its picture moves the pointer there; away from every
    // window, it leaves no other page a hovered look by chance.
    QCursor::setPos(window_->frameGeometry().topLeft() - QPoint(kWindowGap, kWindowGap));
    window_->GetLookBar()->SetDark(shot.dark);
    page_ = window_->ShowPage(shot.page);
    page_->PrepareScreenshot();
    waiting_.start();
    poll_timer_.start();
}

void ScreenshotRunner::PollPage()
{
    const QString id = QString::fromUtf8(Pages()[shots_[next_].page].id);
    if (page_ == nullptr || window_ == nullptr) {
        Fail(QStringLiteral("the page %1 went away").arg(id));
    } else if (page_->IsReadyForScreenshot()) {
        poll_timer_.stop();
        window_->FitCurrentPage();
        QTimer::singleShot(kSettleMs, this, &ScreenshotRunner::Capture);
    } else if (!page_->ScreenshotError().isEmpty()) {
        Fail(QStringLiteral("the page %1 failed: %2").arg(id, page_->ScreenshotError()));
    } else if (waiting_.elapsed() > kReadyTimeoutMs) {
        Fail(QStringLiteral("the page %1 was not ready after %2 ms").arg(id).arg(kReadyTimeoutMs));
    }
}

void ScreenshotRunner::Capture()
{
    if (page_ == nullptr || window_ == nullptr) {
        Fail(QStringLiteral("the page went away"));
        return;
    }
    const Shot& shot = shots_[next_];
    const QString mode = shot.dark ? QStringLiteral("dark") : QStringLiteral("light");

    QImage picture = window_->grab().toImage();
    QVector<QImage> windows;
    for (const GalleryPage::NamedWindow& window : page_->ScreenshotWindows()) {
        const QImage image = GrabWindow(window.second);
        if (!Save(image, QStringLiteral("%1-%2").arg(window.first, mode))) {
            return;
        }
        windows.append(image);
    }
    picture = WithWindowsBelow(picture, window_->PageArea(), windows);
    if (!Save(picture, QStringLiteral("%1-%2").arg(QString::fromUtf8(Pages()[shot.page].id), mode))) {
        return;
    }
    page_->FinishScreenshot();
    ++next_;
    QTimer::singleShot(0, this, &ScreenshotRunner::TakeNext);
}

bool ScreenshotRunner::Save(const QImage& image, const QString& name)
{
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
    if (image.isNull() || !image.save(path)) {
        Fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    ++written_;
    return true;
}

void ScreenshotRunner::Fail(const QString& message)
{
    poll_timer_.stop();
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(message));
    emit Finished(1);
}

}  // namespace gallery
