#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class QWidget;

namespace orvane {

// Holds back the signals that user input makes an item view, its delegate or a tab bar
// emit until the view (for a tab bar: the tab) has finished handling that input.
//
// Qt's item views go on using their own members after a delegate's editorEvent or the
// view's currentChanged returns, inside their press, release and key handling. A slot
// that deletes the view, or its window, from a signal sent from there would leave them
// running on freed memory. So the views open a hold around each event they handle;
// what is emitted for that view meanwhile goes out, in order, once the handling is
// over, each emission only while its sender lives. Outside a hold it goes out at once.
//
// Holds nest with the event handling; only the outermost hold of a view holds, so a
// nested event for the same view cannot release early what the outer handling emits.
class EmissionHold {
public:
    explicit EmissionHold(const QWidget* view);
    ~EmissionHold();

    EmissionHold(const EmissionHold&) = delete;
    EmissionHold& operator=(const EmissionHold&) = delete;

    // Runs `emission` at once, or, while `view` is handling an event, right after.
    // `sender` is the object that emits: once it is gone the emission is dropped.
    static void Emit(const QWidget* view, const QObject* sender, std::function<void()> emission);

private:
    struct Held {
        QPointer<const QObject> sender;
        std::function<void()> emission;
    };

    const QWidget* view_ = nullptr;
    QVector<Held> held_;
};

}  // namespace orvane
