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
    QThread qthread_;
    QObject* qthread_context_ = nullptr;
};

void TransferFirstAskedByStdThreadTest::initTestCase()
{
    std::thread([] { orvane::FunctionTransfer::Instance(); }).join();

    qthread_context_ = new QObject;
    qthread_context_->moveToThread(&qthread_);
    connect(&qthread_, &QThread::finished, qthread_context_, &QObject::deleteLater);
    qthread_.start();
}

void TransferFirstAskedByStdThreadTest::cleanupTestCase()
{
    qthread_.quit();
    qthread_.wait();
}

void TransferFirstAskedByStdThreadTest::tasksFromEveryThreadRunOnceOnTheGuiThread()
{
    transfer_first_use::CheckTasksFromEveryThread(qthread_context_);
}

void TransferFirstAskedByStdThreadTest::loaderAnswersALocalPicture()
{
    transfer_first_use::CheckLoaderAnswersALocalPicture();
}

QTEST_MAIN(TransferFirstAskedByStdThreadTest)
#include "tst_transfer_first_asked_by_std_thread.moc"
