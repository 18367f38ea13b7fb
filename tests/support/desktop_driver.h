#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// Drives the real desktop that scripts/desktop.sh provides, the way a person would: the
// pointer and keyboard input goes through the X server (xdotool), so the window manager
// and Qt's own platform code both see it as real input, and window geometry is read back
// from the server (xwininfo).
//
// Each call that answers a bool returns false when it could not do its work, and logs
// why; wrap it in QVERIFY. While xdotool runs, the event loop keeps turning, so the widgets under test
// answer the input as it comes.
class DesktopDriver {
public:
    // Long enough for a loaded machine; a hung xdotool fails the test.
    static constexpr int kCommandTimeoutMs = 10000;
    static constexpr int kPlaceTimeoutMs = 10000;
    static constexpr int kDragSteps = 10;

    // Runs xdotool with `arguments`; `output`, when given, receives its standard output.
    // Fails when xdotool cannot start, times out or exits with an error.
    [[nodiscard]] static bool Xdotool(const QStringList& arguments, QByteArray* output = nullptr);

    // Pointer input, in global (screen) coordinates. Moves wait until the server has
    // moved the pointer.
    [[nodiscard]] static bool PointerPosition(QPoint* global);  // where the server has it
    [[nodiscard]] static bool MovePointer(const QPoint& global);
    [[nodiscard]] static bool Press(Qt::MouseButton button = Qt::LeftButton);
    [[nodiscard]] static bool Release(Qt::MouseButton button = Qt::LeftButton);
    [[nodiscard]] static bool Click(const QPoint& global, Qt::MouseButton button = Qt::LeftButton);
    // Clicks the centre of `widget`, where the server shows it.
    [[nodiscard]] static bool ClickCentre(const QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
    // Presses at `from`, moves to `to` in `steps` equal moves and releases there.
    [[nodiscard]] static bool Drag(const QPoint& from, const QPoint& to, int steps = kDragSteps,
                                   Qt::MouseButton button = Qt::LeftButton);

    // Types one key or chord to the window that has the keyboard focus, by X key name:
    // "Escape", "Return", "ctrl+a".
    [[nodiscard]] static bool Key(const QString& keys);

    // The X id of the top-level window of `widget`, as the X tools take it.
    static QString WindowId(QWidget* widget);
    // Where the server has the client area of that window, without the frame (read with
    // xwininfo: this xdotool counts a reparented window's offset in its frame twice).
    [[nodiscard]] static bool WindowGeometry(QWidget* widget, QRect* geometry);

    // Waits until the window manager has mapped and placed the shown top-level window
    // of `widget` and Qt knows where: the window is exposed and its geometry() is the
    // one the server reports.
    [[nodiscard]] static bool WaitForPlaced(QWidget* widget, int timeout_ms = kPlaceTimeoutMs);
};
