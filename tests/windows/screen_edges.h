#pragma once

// What the tip, toast and tooltip tests share to place a window at the screen's edges:
// the available geometry, the edges and corners of it, and frameless windows shown
// where asked.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

inline QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

inline QString Describe(const QRect& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A shown top-level widget at `geometry`, so that its global rectangle is that one.
inline std::unique_ptr<QWidget> ShownWindow(const QRect& geometry)
{
    // Frameless, so that no frame keeps it off the screen's edge.
    auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    window->setGeometry(geometry);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

// Where a target touches the available geometry.
struct ScreenEdge {
    const char* name;
    bool left;
    bool top;
    bool right;
    bool bottom;
};
inline const ScreenEdge kScreenEdges[] = {
    {"top edge", false, true, false, false},          {"bottom edge", false, false, false, true},
    {"left edge", true, false, false, false},         {"right edge", false, false, true, false},
    {"top-left corner", true, true, false, false},    {"top-right corner", false, true, true, false},
    {"bottom-left corner", true, false, false, true}, {"bottom-right corner", false, false, true, true},
};
inline const ScreenEdge& kTopLeftCorner = kScreenEdges[4];
inline const ScreenEdge& kBottomRightCorner = kScreenEdges[7];

// A target of `size` touching the available geometry at `edge`, centred along the rest.
inline QRect TargetAt(const ScreenEdge& edge, const QSize& size = QSize(60, 30))
{
    const QRect a = Available();
    QPoint corner(a.center().x() - size.width() / 2, a.center().y() - size.height() / 2);
    if (edge.left) corner.setX(a.left());
    if (edge.right) corner.setX(a.right() + 1 - size.width());
    if (edge.top) corner.setY(a.top());
    if (edge.bottom) corner.setY(a.bottom() + 1 - size.height());
    return QRect(corner, size);
}
