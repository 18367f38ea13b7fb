/*
 * Makes a running QThread create the function transfer, then runs the shared checks on tasks and
 * on the image loader while that thread is still alive.
 */
#include "application/transfer_first_use.h"

#include <QTest>
#include <QThread>

// A QThread running its own event loop is the first to ask for the function transfer,
// and keeps running.
class TransferFirstAskedByQThreadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void tasksFromEveryThreadRunOnceOnTheGuiThread();
    void loaderAnswersALocalPicture();

private:
    transfer_first_use::RunningQThread qthread_;
};

void TransferFirstAskedByQThreadTest::initTestCase()
{
    qthread_.Start();
    // The blocking call returns once the instance exists, so no test can ask before it. It would
    // deadlock if the context lived in the calling thread.
    QMetaObject::invokeMethod(
        qthread_.Context(), [] { orvane::FunctionTransfer::Instance(); }, Qt::BlockingQueuedConnection);
}

void TransferFirstAskedByQThreadTest::cleanupTestCase()
{
    // The thread must have ended before the member is destroyed.
    qthread_.Stop();
}

void TransferFirstAskedByQThreadTest::tasksFromEveryThreadRunOnceOnTheGuiThread()
{
    transfer_first_use::CheckTasksFromEveryThread(qthread_.Context());
}

void TransferFirstAskedByQThreadTest::loaderAnswersALocalPicture()
{
    transfer_first_use::CheckLoaderAnswersALocalPicture();
}

QTEST_MAIN(TransferFirstAskedByQThreadTest)
#include "tst_transfer_first_asked_by_qthread.moc"
