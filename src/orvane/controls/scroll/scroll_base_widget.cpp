#include "scroll_base_widget.h"

namespace orvane {

ScrollBaseWidget::ScrollBaseWidget(QWidget* parent) : QWidget(parent) {}

void ScrollBaseWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit sgnContentResize();
}

}  // namespace orvane
