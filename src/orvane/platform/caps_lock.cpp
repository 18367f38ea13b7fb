#include "caps_lock.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#if defined(Q_OS_WIN)
#include "win32_p.h"
#elif defined(ORVANE_HAVE_XKB)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace orvane {

#if defined(Q_OS_WIN)

bool IsCapsLockOn()
{
    // The low bit is the toggle, the high bit "held down": exactly 1 is on and released.
    return GetKeyState(VK_CAPITAL) == 1;
}

#elif defined(ORVANE_HAVE_XKB)

namespace {

// A connection of our own to the application's X server: the lock state is the
// server's, so any client may read it. Opened at the first question and closed with
// the application object.
Display* g_display = nullptr;
bool g_display_tried = false;

void CloseDisplay()
{
    if (g_display) XCloseDisplay(g_display);
    g_display = nullptr;
    g_display_tried = false;
}

Display* SharedDisplay()
{
    if (!g_display_tried) {
        g_display_tried = true;
        g_display = XOpenDisplay(nullptr);
        if (g_display) qAddPostRoutine(CloseDisplay);
    }
    return g_display;
}

}  // namespace

bool IsCapsLockOn()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    Display* display = SharedDisplay();
    if (!display) return false;
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return false;
    return (state.locked_mods & LockMask) != 0;
}

#else

bool IsCapsLockOn()
{
    return false;
}

#endif

}  // namespace orvane
