#include "tab_bar_ext_menu_p.h"

#include <orvane/windows/menus/menu_item.h>

#include <algorithm>

namespace orvane {

TabBarExtMenu::TabBarExtMenu(QWidget* parent) : Menu(parent) {}

void TabBarExtMenu::KeepRowsFor(int tabs)
{
    // Rows are only ever appended, so that they stay in tab order; should one have gone,
    // the column is made anew.
    if (std::any_of(rows_.cbegin(), rows_.cend(),
                    [](const QPointer<MenuItem>& row) { return row.isNull(); })) {
        Clear();
        rows_.clear();
        texts_.clear();
    }
    for (int index = rows_.size(); index < tabs; ++index) AddRow(index);
}

void TabBarExtMenu::ShowRow(int index, const QString& text, bool shown)
{
    if (index < 0 || index >= rows_.size()) return;
    MenuItem* row = rows_.at(index);
    if (shown && texts_.at(index) != text) {
        row->SetText(text);
        texts_[index] = text;
    }
    row->setVisible(shown);
}

void TabBarExtMenu::AddRow(int index)
{
    auto* row = new MenuItem(this);
    row->hide();
    connect(row, &MenuItem::clicked, this, [this, index] { emit sgnMenuClicked(index); });
    AddItem(row);
    rows_.append(row);
    texts_.append(QString());
}

}  // namespace orvane
