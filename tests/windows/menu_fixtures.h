#pragma once

// What the fixed-colour and the themed menu tests share: the pointer, moved and clicked
// the way a person does it, rows of either family, and a themed menu with a submenu
// beside a host window.

#include <orvane/windows/menus/menu_item.h>
#include <orvane/windows/menus/ux_menu.h>
#include <orvane/windows/menus/ux_menu_item.h>

#include <QCursor>
#include <QTest>
#include <QVariant>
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
