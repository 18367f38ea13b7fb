#pragma once

#include <QLayout>
#include <QObject>
#include <QWidget>

namespace orvane {

// Brings the layouts of `widget` and of its descendants up to date at once, innermost
// first, as the posted layout requests would over the next event-loop turns. A window
// that already shows gets the size of new content only through those requests, so
// whatever places a window by its size settles it first. Child windows, and everything
// inside them, are left alone: they lay themselves out.
inline void SettleLayouts(QWidget* widget)
{
    for (QObject* child : widget->children()) {
        if (!child->isWidgetType()) continue;
        auto* child_widget = static_cast<QWidget*>(child);
        if (!child_widget->isWindow()) SettleLayouts(child_widget);
    }
    if (QLayout* layout = widget->layout()) layout->activate();
}

}  // namespace orvane
