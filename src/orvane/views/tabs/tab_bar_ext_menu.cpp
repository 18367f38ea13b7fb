#include "tab_bar_ext_menu_p.h"

namespace orvane {

TabBarExtMenu::TabBarExtMenu(QWidget* parent) : Menu(parent) {}

}  // namespace orvane
