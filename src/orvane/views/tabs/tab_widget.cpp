#include "tab_widget.h"

namespace orvane {

TabWidget::TabWidget(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("TabWidget"));
    // A hook for subclasses; the widget filters nothing itself.
    installEventFilter(this);
    setTabPosition(QTabWidget::North);
    setMovable(false);
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

}  // namespace orvane
