/*
 * Polls until the window is ready, waits a little longer, then saves a grab of the screen. Start
 * sets off the clock and the poll timer; Poll either hands over to Capture or gives up through
 * Fail. Success and failure both end in Finished, so control comes back by signal through the
 * event loop, which has to be running.
 */
#include "desktop_shot.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace gallery {

namespace {

constexpr int kPollIntervalMs = 20;
constexpr int kShownTimeoutMs = 10000;
// The compositor draws a newly mapped or changed window on its own schedule.
constexpr int kCompositorSettleMs = 500;
constexpr qreal kFullOpacity = 1.0;
// The root window: grabbing it yields what the screen shows.
constexpr WId kRootWindow = 0;

}  // namespace

DesktopShot::DesktopShot(QWidget* window, const QString& path, QObject* parent)
    : QObject(parent), window_(window), path_(path)
{
    poll_timer_.setInterval(kPollIntervalMs);
    connect(&poll_timer_, &QTimer::timeout, this, &DesktopShot::Poll);
}

void DesktopShot::Start()
{
    waiting_.start();
    poll_timer_.start();
}

void DesktopShot::Poll()
{
    // The window is held by a QPointer, which turns null when the window is deleted.
    if (window_ == nullptr) {
        Fail(QStringLiteral("the window was closed"));
        return;
    }
    const QWindow* native = window_->windowHandle();
    if (native != nullptr && native->isExposed() && qFuzzyCompare(window_->windowOpacity(), kFullOpacity)) {
        // Stopped before the settling wait; at one poll every 20 ms, the 500 ms would otherwise
        // queue a series of captures.
        poll_timer_.stop();
        QTimer::singleShot(kCompositorSettleMs, this, &DesktopShot::Capture);
    } else if (waiting_.elapsed() > kShownTimeoutMs) {
        Fail(QStringLiteral("the window was not shown after %1 ms").arg(kShownTimeoutMs));
    }
}

void DesktopShot::Capture()
{
    QScreen* screen = window_ != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        Fail(QStringLiteral("there is no screen"));
        return;
    }
    const QPixmap picture = screen->grabWindow(kRootWindow);
    if (picture.isNull() || !picture.save(path_, "PNG")) {
        Fail(QStringLiteral("cannot write %1").arg(path_));
        return;
    }
    std::printf("screen written to %s\n", qPrintable(QDir::toNativeSeparators(path_)));
    // Flushed before the signal, since a receiver may end the process on it.
    std::fflush(stdout);
    emit Finished(0);
}

void DesktopShot::Fail(const QString& message)
{
    // Without this, Poll would report the same failure again at the next tick.
    poll_timer_.stop();
    std::fprintf(stderr, "desktop shot: %s\n", qPrintable(message));
    emit Finished(1);
}

}  // namespace gallery
