#include "list_widget_view_item.h"

namespace orvane {

ListWidgetViewItem::ListWidgetViewItem(QWidget* parent) : QWidget(parent) {}

}  // namespace orvane
