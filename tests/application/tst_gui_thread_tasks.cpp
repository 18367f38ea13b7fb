/*
 * Checks that callables wrapped in a MainThreadTaskEvent or handed to the function transfer run on
 * the GUI thread, after the posting call has returned and in posting order. Worker threads are
 * joined before a test looks at its results, so it is the test's own event loop, turned by the
 * QTRY_ macros, that runs their tasks. The tasks write into locals of the test function without a
 * lock; this works because they run on the same thread that reads those locals.
 */
#include "support/application_test_main.h"

#include <orvane/application/application.h>
#include <orvane/application/function_transfer.h>
#include <orvane/application/main_thread_task_event.h>

#include <QThread>
#include <QVector>

#include <functional>
#include <numeric>

using orvane::Application;
using orvane::FunctionTransfer;
using orvane::MainThreadTaskEvent;

namespace {

// The cast is unchecked, so the process has to run with an orvane::Application; with a plain
// QCoreApplication every call through this pointer would be undefined.
Application* App()
{
    return static_cast<Application*>(QCoreApplication::instance());
}

// Runs `work` on a fresh thread and waits for it to end.
void RunOnWorker(const std::function<void()>& work)
{
    QThread* worker = QThread::create(work);
    worker->start();
    worker->wait();
    // Destroying a QThread that still runs is fatal, so the wait has to come first.
    delete worker;
}

}  // namespace

class GuiThreadTasksTest : public QObject {
    Q_OBJECT
private slots:
    void eventTypeIsRegisteredOnceInTheUserRange();
    void postedTasksRunOnTheGuiThreadInOrder();
    void tasksFromSeveralThreadsKeepEachThreadsOrder();
    void filterConsumesNothing();
    void emptyAndMovedFromTasksAreSkipped();
    void copiedEventsRunTheSameCallable();
    void transferNeverRunsInline();
    void transferRunsWorkerTasksInOrder();
};

void GuiThreadTasksTest::eventTypeIsRegisteredOnceInTheUserRange()
{
    // Type() is called before type_ is read, so the comparison also holds if the number is
    // assigned on first use.
    const int type = MainThreadTaskEvent::Type();
    QVERIFY(type >= QEvent::User && type <= QEvent::MaxUser);
    QCOMPARE(MainThreadTaskEvent::type_, type);
    QCOMPARE(MainThreadTaskEvent::Type(), type);
    QCOMPARE(int(MainThreadTaskEvent([] {}).type()), type);
}

void GuiThreadTasksTest::postedTasksRunOnTheGuiThreadInOrder()
{
    QVector<QString> ran;
    QVector<QThread*> threads;
    // The GUI thread blocks in wait() here and delivers no events, so both tasks are still queued
    // when the call returns.
    RunOnWorker([&] {
        App()->PostMainThreadTaskEvent(new MainThreadTaskEvent([&] {
            ran << QStringLiteral("A");
            threads << QThread::currentThread();
        }));
        App()->PostMainThreadTaskEvent(new MainThreadTaskEvent([&] {
            ran << QStringLiteral("B");
            threads << QThread::currentThread();
        }));
    });
    QVERIFY(ran.isEmpty());  // posted, not run: the loop has not turned yet
    QTRY_COMPARE(ran, (QVector<QString>{QStringLiteral("A"), QStringLiteral("B")}));
    QCOMPARE(threads, (QVector<QThread*>{App()->thread(), App()->thread()}));
}

void GuiThreadTasksTest::tasksFromSeveralThreadsKeepEachThreadsOrder()
{
    constexpr int kThreads = 4;
    constexpr int kTasksEach = 200;
    // Sized up front, so that each task can index its own thread's list; the lists are filled on
    // the GUI thread, not by the workers.
    QVector<QVector<int>> seen(kThreads);
    QVector<QThread*> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers << QThread::create([&seen, t] {
            for (int i = 0; i < kTasksEach; ++i)
                App()->PostMainThreadTaskEvent(new MainThreadTaskEvent([&seen, t, i] {
                    Q_ASSERT(QThread::currentThread() == App()->thread());
                    seen[t] << i;
                }));
        });
        workers.last()->start();
    }
    // A worker ends after its last post, so all 4 * 200 = 800 events have been posted once this
    // loop is done.
    for (QThread* worker : workers) {
        worker->wait();
        delete worker;
    }
    QVector<int> expected(kTasksEach);
    std::iota(expected.begin(), expected.end(), 0);
    // Each list must read 0 to 199 in order. How the four threads interleave is left open.
    for (int t = 0; t < kThreads; ++t) QTRY_COMPARE(seen[t], expected);
}

void GuiThreadTasksTest::filterConsumesNothing()
{
    // The task's event goes on to its receiver after the filter ran the task.
    class Receiver : public QObject {
    public:
        bool event(QEvent* event) override
        {
            // Application-wide filters see an event before its receiver does, so a count here
            // means that the filter let the event through.
            if (event->type() == MainThreadTaskEvent::Type()) ++delivered;
            return QObject::event(event);
        }
        int delivered = 0;
    } receiver;
    int ran = 0;
    MainThreadTaskEvent task_event([&ran] { ++ran; });
    // sendEvent() delivers before it returns, so the results can be compared at once and the event
    // can live on the stack.
    QCoreApplication::sendEvent(&receiver, &task_event);
    QCOMPARE(ran, 1);
    QCOMPARE(receiver.delivered, 1);

    QEvent other(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &other);
    QCOMPARE(ran, 1);
}

void GuiThreadTasksTest::emptyAndMovedFromTasksAreSkipped()
{
    int ran = 0;
    MainThreadTaskEvent source([&ran] { ++ran; });
    MainThreadTaskEvent moved(std::move(source));
    // The standard leaves a moved-from std::function in an unspecified state, so being empty is a
    // promise of the event class itself.
    QVERIFY(!source.task);
    QVERIFY(moved.task);

    MainThreadTaskEvent assigned([] {});
    assigned = std::move(moved);
    QVERIFY(!moved.task);

    // Of the three posted events the first two hold no callable, and calling an empty
    // std::function would throw. The third carries the counter, moved twice, so ran ends at 1.
    App()->PostMainThreadTaskEvent(new MainThreadTaskEvent(std::move(source)));
    App()->PostMainThreadTaskEvent(new MainThreadTaskEvent(std::function<void()>()));
    App()->PostMainThreadTaskEvent(new MainThreadTaskEvent(std::move(assigned)));
    QTRY_COMPARE(ran, 1);
    QCoreApplication::processEvents();
    QCOMPARE(ran, 1);
}

void GuiThreadTasksTest::copiedEventsRunTheSameCallable()
{
    int ran = 0;
    MainThreadTaskEvent original([&ran] { ++ran; });
    // Both copies capture the same `ran` by reference, so one run of each gives 2, and the
    // original must still hold its callable afterwards.
    App()->PostMainThreadTaskEvent(new MainThreadTaskEvent(original));
    MainThreadTaskEvent assigned([] {});
    assigned = original;
    App()->PostMainThreadTaskEvent(new MainThreadTaskEvent(assigned));
    QTRY_COMPARE(ran, 2);
    QVERIFY(original.task);
}

void GuiThreadTasksTest::transferNeverRunsInline()
{
    bool ran = false;
    // Asked from the GUI thread itself, where a direct call would be possible; the task must wait
    // for the loop all the same.
    FunctionTransfer::Instance()->execInUiThread([&ran] { ran = true; });
    QVERIFY(!ran);
    QTRY_VERIFY(ran);
    FunctionTransfer::Instance()->execInUiThread(std::function<void()>());  // skipped, no crash
    QCoreApplication::processEvents();
}

void GuiThreadTasksTest::transferRunsWorkerTasksInOrder()
{
    FunctionTransfer::Instance();  // owned by the GUI thread
    QVector<int> order;
    QVector<QThread*> threads;
    RunOnWorker([&] {
        for (int i = 0; i < 3; ++i)
            FunctionTransfer::Instance()->execInUiThread([&order, &threads, i] {
                order << i;
                threads << QThread::currentThread();
            });
    });
    QTRY_COMPARE(order, (QVector<int>{0, 1, 2}));
    QCOMPARE(threads, QVector<QThread*>(3, App()->thread()));
}

ORVANE_APPLICATION_TEST_MAIN(GuiThreadTasksTest)
#include "tst_gui_thread_tasks.moc"
