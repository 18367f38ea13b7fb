#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>

namespace gallery {

class GalleryPage;
class GalleryWindow;

// Takes the gallery's screenshots: every page in light and in dark, as
// "<page-id>-light.png" and "<page-id>-dark.png", and each window that a page opens for
// its picture (a dialog, say) on its own, as "<window-name>-light.png" and
// "<window-name>-dark.png". Those windows are also painted over the page's picture, side
// by side in the middle of the page area, so that one picture shows the page together
// with what it opened.
//
// The window makes a page when it is first shown, so the runner makes each in turn. A
// page is taken once it says it is ready (QML scenes loaded, for instance). Finished
// carries the exit code: 0 when every file was written, 1 when a page failed to become
// ready in time, a file could not be written or a QML scene reported an error.
// While it exists, the runner watches the application's messages for those errors.
class ScreenshotRunner : public QObject {
    Q_OBJECT
public:
    ScreenshotRunner(GalleryWindow* window, const QString& folder, QObject* parent = nullptr);
    ~ScreenshotRunner() override;

    void Start();

signals:
    void Finished(int exit_code);

private:
    struct Shot {
        int page;
        bool dark;
    };

    void TakeNext();
    void PollPage();
    void Capture();
    bool Save(const QImage& image, const QString& name);
    void Fail(const QString& message);

    QPointer<GalleryWindow> window_;
    QString folder_;
    QVector<Shot> shots_;
    int next_ = 0;
    int written_ = 0;
    QPointer<GalleryPage> page_;
    QTimer poll_timer_;
    QElapsedTimer waiting_;
};

}  // namespace gallery
