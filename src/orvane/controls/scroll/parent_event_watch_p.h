#pragma once

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace orvane {

// True when `child` is an item of its parent's layout, at any depth. An overlay bar
// that a host has laid out takes its geometry from the layout: fixing its length to
// the parent's would raise the parent's minimum with every resize, so that the window
// grows without end.
inline bool IsInParentLayout(const QWidget* child)
{
    const QWidget* parent = child->parentWidget();
    if (!parent || !parent->layout()) return false;
    QVector<const QLayout*> layouts{parent->layout()};
    while (!layouts.isEmpty()) {
        const QLayout* layout = layouts.takeLast();
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget() == child) return true;
            if (const QLayout* nested = item->layout()) layouts.append(nested);
        }
    }
    return false;
}

// Keeps `filter` installed as an event filter on the current parent widget of `child`
// only, rather than on the whole application, so that a bar pays for its parent's
// events alone. Call Follow() from the child's QEvent::ParentChange.
class ParentEventWatch {
public:
    ParentEventWatch(QWidget* child, QObject* filter) : child_(child), filter_(filter) { Follow(); }
    ParentEventWatch(const ParentEventWatch&) = delete;
    ParentEventWatch& operator=(const ParentEventWatch&) = delete;

    // Moves the filter from the previous parent to the current one.
    void Follow()
    {
        QWidget* parent = child_->parentWidget();
        if (parent == watched_) return;
        if (watched_) watched_->removeEventFilter(filter_);
        watched_ = parent;
        if (parent) parent->installEventFilter(filter_);
    }

private:
    QWidget* child_;
    QObject* filter_;
    QPointer<QWidget> watched_;
};

}  // namespace orvane
