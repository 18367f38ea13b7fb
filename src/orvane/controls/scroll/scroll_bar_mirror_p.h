#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QScrollBar>
#include <QVector>

namespace orvane {

// The two-way link between an overlay scroll bar and the native bar it mirrors: the
// original's range changes reach the overlay's own handler, its value changes set the
// overlay's value, and the overlay's value changes (a drag) set the original's.
//
// Attaching again replaces the previous original. The original is not owned; once it
// is destroyed, Original() is null and the connections are gone. A value that the
// overlay takes from the original is not sent back, so an overlay whose range has not
// caught up yet never pulls the original to its own bounds.
class ScrollBarMirror {
public:
    explicit ScrollBarMirror(QScrollBar* overlay) : overlay_(overlay) {}
    ScrollBarMirror(const ScrollBarMirror&) = delete;
    ScrollBarMirror& operator=(const ScrollBarMirror&) = delete;

    template <typename Bar>
    void Attach(QScrollBar* original, Bar* overlay, void (Bar::*on_range)(int, int),
                void (Bar::*on_original_value)(int), void (Bar::*on_overlay_value)(int))
    {
        Detach();
        original_ = original;
        if (!original) return;
        connections_ = {
            QObject::connect(original, &QScrollBar::rangeChanged, overlay, on_range),
            QObject::connect(original, &QScrollBar::valueChanged, overlay, on_original_value),
            QObject::connect(overlay, &QScrollBar::valueChanged, overlay, on_overlay_value),
        };
    }

    QScrollBar* Original() const { return original_; }

    // For the overlay's slot on the original's valueChanged.
    void TakeOriginalValue(int value)
    {
        taking_original_value_ = true;
        overlay_->setValue(value);
        taking_original_value_ = false;
    }

    // For the overlay's slot on its own valueChanged.
    void GiveOverlayValue(int value)
    {
        if (original_ && !taking_original_value_) original_->setValue(value);
    }

private:
    void Detach()
    {
        for (const QMetaObject::Connection& connection : qAsConst(connections_))
            QObject::disconnect(connection);
        connections_.clear();
    }

    QScrollBar* overlay_;
    QPointer<QScrollBar> original_;
    QVector<QMetaObject::Connection> connections_;
    bool taking_original_value_ = false;
};

// The page step that keeps a handle at least `min_handle` pixels long on a bar
// `length` pixels long, for an original with `page_step` and range (min, max): the
// original's page step, raised when the handle it gives would be shorter. A bar
// without length, or an original without page step or range, keeps the page step.
int RaisedPageStep(int page_step, int min, int max, int length, int min_handle);

}  // namespace orvane
