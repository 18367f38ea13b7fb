#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace orvane {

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
