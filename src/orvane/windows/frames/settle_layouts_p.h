#pragma once

#include <QLayout>
#include <QList>
#include <QWidget>

namespace orvane {

// Brings the layouts of `widget` and of its descendants up to date at once, innermost
// first, as the posted layout requests would over the next event-loop turns. A window
// that already shows gets the size of new content only through those requests, so
// whatever places a window by its size settles it first. Child windows are left alone.
inline void SettleLayouts(QWidget* widget)
{
    const QList<QWidget*> descendants = widget->findChildren<QWidget*>();
    // Depth first with parents before children: backwards, every widget comes after
    // all of its descendants.
    for (auto it = descendants.crbegin(); it != descendants.crend(); ++it) {
        QWidget* descendant = *it;
        if (descendant->isWindow()) continue;
        if (QLayout* layout = descendant->layout()) layout->activate();
    }
    if (QLayout* layout = widget->layout()) layout->activate();
}

}  // namespace orvane
