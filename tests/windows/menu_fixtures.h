#pragma once

// What the fixed-colour and the themed menu tests share: the pointer, moved and clicked
// the way a person does it, rows of either family, and a themed menu with a submenu
// beside a host window.

#include "support/wheel_as_user.h"

#include <orvane/windows/menus/menu_item.h>
#include <orvane/windows/menus/ux_menu.h>
#include <orvane/windows/menus/ux_menu_item.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <memory>

// The host window of the fixtures, for presses outside a menu.
inline const QRect kHostGeometry(420, 380, 300, 180);
// Where the tests open a menu, clear of the host window.
inline const QPoint kMenuAt(60, 60);
inline constexpr int kRowWidth = 160;

// Puts the pointer on `global`, over the window of `widget`, the way the pointer does.
inline void MoveTo(QWidget* widget, const QPoint& global)
{
    QWidget* window = widget->window();
    QCursor::setPos(global);
    QTest::mouseMove(window->windowHandle(), window->mapFromGlobal(global));
}

inline void ClickAt(QWidget* widget, const QPoint& global)
{
    MoveTo(widget, global);
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, window->mapFromGlobal(global));
}

inline QPoint CentreOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

inline QRect AvailableGeometry()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A key pressed and released as a user does it: to the window that has the keyboard. A
// window that the press has closed, and a slot deleted, gets no release.
inline bool PressKey(Qt::Key key)
{
    const QPointer<QWindow> focus = QGuiApplication::focusWindow();
    if (!focus) return false;
    QTest::keyPress(focus, key);
    if (focus) QTest::keyRelease(focus, key);
    return true;
}

// Counts the Escape presses that reach the widget it watches.
class EscapeCounter : public QObject {
public:
    explicit EscapeCounter(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            ++count;
        return false;
    }
};

// Gives the keyboard to `window`, as a click on it would.
inline bool Activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

// The table of where a popup is asked to open: near each edge and corner of the
// available geometry and in its middle, left to right and right to left, in the normal
// and a bigger font. Columns: "p" (QPoint), "rtl" (bool), "font_px" (int).
inline void AddScreenPlacesTable()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<int>("font_px");
    const QRect a = AvailableGeometry();
    constexpr int kInset = 3;
    const struct {
        const char* name;
        QPoint p;
    } places[] = {
        {"middle", a.center()},
        {"left edge", {a.left() + kInset, a.center().y()}},
        {"right edge", {a.right() - kInset, a.center().y()}},
        {"top edge", {a.center().x(), a.top() + kInset}},
        {"bottom edge", {a.center().x(), a.bottom() - kInset}},
        {"top-left", a.topLeft() + QPoint(kInset, kInset)},
        {"top-right", {a.right() - kInset, a.top() + kInset}},
        {"bottom-left", {a.left() + kInset, a.bottom() - kInset}},
        {"bottom-right", a.bottomRight() - QPoint(kInset, kInset)},
    };
    constexpr int kBigFont = 24;
    for (const auto& place : places) {
        for (const bool rtl : {false, true}) {
            for (const int font_px : {0, kBigFont}) {
                QTest::addRow("%s%s%s", place.name, rtl ? ", right to left" : "", font_px ? ", big font" : "")
                    << place.p << rtl << font_px;
            }
        }
    }
}

// Sets the direction and font a row of that table asks for; undone by RestoreLook().
inline void ApplyLook(bool rtl, int font_px)
{
    QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    if (font_px) {
        QFont font = QApplication::font();
        font.setPixelSize(font_px);
        QApplication::setFont(font);
    }
}

inline void RestoreLook(const QFont& font)
{
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::setFont(font);
}

// A fixed-colour row; without `item_enum` it carries no enum to report.
inline orvane::MenuItem* NewRow(const QString& text, const QVariant& item_enum = QVariant())
{
    auto* row = new orvane::MenuItem;
    row->SetText(text);
    row->setMinimumWidth(kRowWidth);
    if (item_enum.isValid()) row->setProperty("uItemEnum", item_enum);
    return row;
}

inline orvane::UxMenuItem* NewUxRow(int id, const QString& text)
{
    auto* row = new orvane::UxMenuItem;
    row->SetId(id);
    row->SetText(text);
    return row;
}

// A themed menu with rows 1 and 2 and a row (3) whose submenu holds rows 31 and 32.
struct UxMenuFixture {
    UxMenuFixture()
    {
        host.setGeometry(kHostGeometry);
        host.show();
        first = NewUxRow(1, QStringLiteral("First"));
        second = NewUxRow(2, QStringLiteral("Second"));
        parent_row = NewUxRow(3, QStringLiteral("More"));
        submenu = new orvane::UxMenu(parent_row);
        sub_first = NewUxRow(31, QStringLiteral("Inner one"));
        sub_second = NewUxRow(32, QStringLiteral("Inner two"));
        submenu->AddItem(sub_first);
        submenu->AddItem(sub_second);
        parent_row->SetAttachedMenu(submenu);
        menu->AddItem(first);
        menu->AddItem(second);
        menu->AddItem(parent_row);
        menu->SetContentWidth(200);
    }
    bool ShowAt(const QPoint& p)
    {
        menu->Show(p);
        return QTest::qWaitForWindowExposed(&host) && QTest::qWaitForWindowExposed(menu.get());
    }

    QWidget host;
    std::unique_ptr<orvane::UxMenu> menu = std::make_unique<orvane::UxMenu>();
    orvane::UxMenuItem* first = nullptr;
    orvane::UxMenuItem* second = nullptr;
    orvane::UxMenuItem* parent_row = nullptr;
    orvane::UxMenu* submenu = nullptr;
    orvane::UxMenuItem* sub_first = nullptr;
    orvane::UxMenuItem* sub_second = nullptr;
};
