/*
 * Creates the function transfer on a std::thread that is gone before the shared checks run, so
 * tasks must reach the GUI thread without any help from the creating thread.
 */
#include "application/transfer_first_use.h"

#include <QTest>
#include <QThread>

#include <thread>

// A std::thread is the first to ask for the function transfer, and ends right after.
class TransferFirstAskedByStdThreadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void tasksFromEveryThreadRunOnceOnTheGuiThread();
    void loaderAnswersALocalPicture();

private:
    transfer_first_use::RunningQThread qthread_;
};

void TransferFirstAskedByStdThreadTest::initTestCase()
{
    // Joined before the QThread starts, so that this thread is certain to ask first.
    std::thread([] { orvane::FunctionTransfer::Instance(); }).join();

    qthread_.Start();
}

void TransferFirstAskedByStdThreadTest::cleanupTestCase()
{
    // Destroying a running QThread is fatal.
    qthread_.Stop();
}

void TransferFirstAskedByStdThreadTest::tasksFromEveryThreadRunOnceOnTheGuiThread()
{
    transfer_first_use::CheckTasksFromEveryThread(qthread_.Context());
}

void TransferFirstAskedByStdThreadTest::loaderAnswersALocalPicture()
{
    transfer_first_use::CheckLoaderAnswersALocalPicture();
}

QTEST_MAIN(TransferFirstAskedByStdThreadTest)
#include "tst_transfer_first_asked_by_std_thread.moc"
