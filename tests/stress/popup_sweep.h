#pragma once

// What the popup sweeps share: the screen a popup must stay on, the part of a window the
// user sees, what of a widget can be seen through the widgets that hold it, and the
// wheel as the user turns it.

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <orvane/windows/frames/round_shadow_frame.h>
#include <orvane/windows/frames/ux_shadow_frame.h>
#include <orvane/windows/tips/arrow_tip.h>
#include <orvane/windows/tips/ux_arrow_tip.h>

#include <QLayout>

namespace popup_sweep {

// One notch of a wheel, in eighths of a degree.
constexpr int kNotch = 120;

inline QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

inline QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The window less the transparent margin its shadow (or an arrow tip's caret) is drawn
// in: what the user sees.
inline QRect Body(QWidget* window)
{
    const QRect frame = GlobalRect(window);
    if (auto* round = qobject_cast<orvane::RoundShadowFrame*>(window))
        return frame.marginsRemoved(round->GetShadowWidths());
    if (auto* themed = qobject_cast<orvane::UxShadowFrame*>(window))
        return frame.marginsRemoved(themed->GetShadowMargins());
    const bool arrow_tip =
        qobject_cast<orvane::ArrowTip*>(window) || qobject_cast<orvane::UxArrowTip*>(window);
    if (arrow_tip && window->layout()) return frame.marginsRemoved(window->layout()->contentsMargins());
    return frame;
}

// What of `widget` shows through every widget that holds it, up to its window, and on
// the screen.
inline QRect SeenPart(const QWidget* widget)
{
    QRect seen = GlobalRect(widget);
    for (const QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        seen &= GlobalRect(holder);
        if (holder->isWindow()) break;
    }
    return seen & Available();
}

// Whether all of `widget` can be seen.
inline bool WhollySeen(const QWidget* widget)
{
    return widget->isVisible() && SeenPart(widget) == GlobalRect(widget);
}

// One notch of the wheel at `global`, delivered to the window there as the user's is.
inline void TurnWheel(QWidget* window, const QPoint& global, int notches = -1)
{
    QCursor::setPos(global);
    const QPoint local = window->mapFromGlobal(global);
    QWheelEvent notch(local, global, QPoint(), QPoint(0, notches * kNotch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&notch);
    qApp->notify(window->windowHandle(), &notch);
}

// Puts the pointer on `global` over `window`, the way the pointer moves: from a pixel
// beside it, so that the move is one even where the pointer already was.
inline void PointAt(QWidget* window, const QPoint& global)
{
    const QPoint beside = global + QPoint(1, 0);
    QCursor::setPos(beside);
    QTest::mouseMove(window->windowHandle(), window->mapFromGlobal(beside));
    QCursor::setPos(global);
    QTest::mouseMove(window->windowHandle(), window->mapFromGlobal(global));
}

// Clicks the centre of `widget` through its window, the pointer brought there first, so
// that a widget made where the last row's pointer rested still sees it arrive.
inline void Click(QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint global = widget->mapToGlobal(widget->rect().center());
    PointAt(window, global);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, window->mapFromGlobal(global));
}

}  // namespace popup_sweep
