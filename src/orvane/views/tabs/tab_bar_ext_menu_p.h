#pragma once

#include <orvane/windows/menus/menu.h>

#include <QPointer>
#include <QString>
#include <QVector>

namespace orvane {

class MenuItem;

// The menu of the tabs that ScrollTabBarWithMenu has scrolled out of view, in tab order.
// It keeps one row per tab, made when first needed: an opening shows the rows of the
// hidden tabs and hides the others, so that it costs time in line with the tabs and
// rebuilds nothing that did not change. A row's click emits sgnMenuClicked with its tab
// index.
class TabBarExtMenu : public Menu {
    Q_OBJECT
public:
    explicit TabBarExtMenu(QWidget* parent = nullptr);

    // Makes sure that there is a row for each of the tabs 0 to `tabs` - 1.
    void KeepRowsFor(int tabs);
    // Shows the row of tab `index` with `text`, or hides it.
    void ShowRow(int index, const QString& text, bool shown);

signals:
    void sgnMenuClicked(int id);

private:
    void AddRow(int index);

    // Indexed by tab index.
    QVector<QPointer<MenuItem>> rows_;
    QVector<QString> texts_;
};

}  // namespace orvane
