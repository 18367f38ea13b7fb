#pragma once

#include <orvane/windows/menus/menu.h>

namespace orvane {

// The menu of the tabs that ScrollTabBarWithMenu has scrolled out of view. Its owner
// fills it with MenuItem rows and connects each row's click to sgnMenuClicked with the
// row's tab index.
class TabBarExtMenu : public Menu {
    Q_OBJECT
public:
    explicit TabBarExtMenu(QWidget* parent = nullptr);

signals:
    void sgnMenuClicked(int id);
};

}  // namespace orvane
