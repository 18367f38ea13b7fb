#include "window_style.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include "win32_p.h"
#endif

namespace orvane {

#ifdef Q_OS_WIN

namespace {

HWND NativeHandle(QWidget* widget)
{
    const WId id = widget->isWindow() ? widget->winId() : widget->effectiveWinId();
    return reinterpret_cast<HWND>(id);
}

}  // namespace

void RemoveClassDropShadow(QWidget* widget)
{
    if (!widget) return;
    if (HWND handle = NativeHandle(widget)) {
        const DWORD style = GetClassLongW(handle, GCL_STYLE);
        SetClassLongW(handle, GCL_STYLE, static_cast<LONG>(style & ~DWORD(CS_DROPSHADOW)));
    }
}

void MakeWindowLayered(QWidget* widget)
{
    if (!widget) return;
    if (HWND handle = NativeHandle(widget)) {
        const LONG style = GetWindowLongW(handle, GWL_EXSTYLE);
        SetWindowLongW(handle, GWL_EXSTYLE, style | WS_EX_LAYERED);
    }
}

#else

void RemoveClassDropShadow(QWidget*) {}

void MakeWindowLayered(QWidget*) {}

#endif

}  // namespace orvane
