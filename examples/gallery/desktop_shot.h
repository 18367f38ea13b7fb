#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace gallery {

// Takes one picture of the whole screen, as the window system composes it, once the
// gallery window is up: shown, exposed and at full opacity, then a short while more for
// the compositor to draw it with its shadow. The picture goes to a PNG file.
//
// Finished carries the exit code: 0 when the file was written, 1 when the window did
// not come up in time, went away, or the screen or the file could not be had.
class DesktopShot : public QObject {
    Q_OBJECT
public:
    DesktopShot(QWidget* window, const QString& path, QObject* parent = nullptr);

    void Start();

signals:
    void Finished(int exit_code);

private:
    void Poll();
    void Capture();
    void Fail(const QString& message);

    QPointer<QWidget> window_;
    QString path_;
    QTimer poll_timer_;
    QElapsedTimer waiting_;
};

}  // namespace gallery
