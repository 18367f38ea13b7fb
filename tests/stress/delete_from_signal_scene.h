#pragma once

// The fixture of the deletion sweep: a host window, one widget in it (or owned by it), a
// slot on one of the widget's signals that deletes either the widget or the whole
// window, and the user's input that makes the widget emit.

#include <QAbstractItemView>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace delete_sweep {

// What the slot deletes.
enum class Target { Emitter, Window };

inline const QRect kHostGeometry(120, 120, 480, 360);
// In the host, clear of every widget and popup the scenes place.
inline const QPoint kHostOutside(5, 355);

class Scene {
public:
    explicit Scene(Target target) : target_(target) {}
    ~Scene() { delete window.data(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The host's top-level window; everything the scene makes belongs to it.
    QWidget* Host()
    {
        window = new QWidget;
        window->setGeometry(kHostGeometry);
        return window;
    }

    // Connects the deleting slot to `signal` of `sender`, as a host connects it: after
    // the widget's own connections. The emitter deleted is `owner` when the signal is a
    // part's (a field's inner button), else the sender. The connection's context is the
    // scene's, so that an emission after the deletion is still counted.
    template <typename Sender, typename Signal>
    void Watch(Sender* sender, Signal signal, QObject* owner = nullptr)
    {
        emitter_ = owner ? owner : static_cast<QObject*>(sender);
        QObject::connect(sender, signal, &context_, [this] { OnSignal(); });
    }

    bool DeletesEmitter() const { return target_ == Target::Emitter; }

    // The user's input, through the windows.
    std::function<void()> act;
    // What must still happen after the slot ran (QVERIFY inside); may be empty.
    std::function<void()> rest;

    QPointer<QWidget> window;
    int emitted = 0;

private:
    void OnSignal()
    {
        if (++emitted > 1) return;
        QObject* doomed = DeletesEmitter() ? emitter_.data() : window.data();
        delete doomed;
    }

    Target target_;
    QPointer<QObject> emitter_;
    QObject context_;
};

// A click as ClickOn() of support/click_as_user.h makes it, at `local` of the top-level
// `top`, except that the release goes nowhere when a slot of the press deleted the window.
inline void UserClickOn(QWidget* top, const QPoint& local)
{
    QCursor::setPos(top->mapToGlobal(local));
    QPointer<QWindow> handle(top->windowHandle());
    // Into the window first, then onto the point, so that the widget there sees an enter
    // even when the last window under the pointer was deleted meanwhile.
    QTest::mouseMove(handle, QPoint(1, 1));
    QTest::mouseMove(handle, local);
    QTest::mousePress(handle, Qt::LeftButton, {}, local);
    if (handle) QTest::mouseRelease(handle, Qt::LeftButton, {}, local);
}

// A click at `local` of `widget`, through its top-level window.
inline void ClickAt(QWidget* widget, const QPoint& local)
{
    QWidget* top = widget->window();
    UserClickOn(top, widget->mapTo(top, local));
}

inline void UserClick(QWidget* widget)
{
    ClickAt(widget, widget->rect().center());
}

// A slot that deletes a window during a press leaves Qt with a button down whose release
// never came and with the pointer in a window that is gone: a window of our own takes the
// pointer and the release, so that the next scene starts as a fresh one does.
inline void ResetPointer()
{
    QWidget spare;
    spare.setGeometry(kHostGeometry);
    spare.show();
    if (!QTest::qWaitForWindowExposed(&spare)) return;
    QCursor::setPos(spare.mapToGlobal(QPoint(1, 1)));
    QTest::mouseMove(spare.windowHandle(), QPoint(1, 1));
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        QTest::mouseRelease(spare.windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
}

inline void ClickRow(QAbstractItemView* view, int row)
{
    ClickAt(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
}

// The pointer moved onto `widget` (so that hover opens what it opens), through its window.
inline void HoverOver(QWidget* widget)
{
    QWidget* top = widget->window();
    // Into the window first, then onto the widget, so that the widget sees an enter.
    QTest::mouseMove(top->windowHandle(), QPoint(1, 1));
    const QPoint local = widget->mapTo(top, widget->rect().center());
    QCursor::setPos(top->mapToGlobal(local));
    QTest::mouseMove(top->windowHandle(), local);
}

// A key pressed and released in the window of `widget`, which passes it to its focus.
inline void KeyIn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* top = widget->window();
    top->activateWindow();
    // The release goes nowhere when a slot of the press deleted the window.
    QPointer<QWindow> handle(top->windowHandle());
    QTest::keyPress(handle, key, modifiers);
    if (handle) QTest::keyRelease(handle, key, modifiers);
}

inline bool ShownAndExposed(QWidget* widget)
{
    return widget && widget->isVisible() && QTest::qWaitForWindowExposed(widget->window());
}

}  // namespace delete_sweep
