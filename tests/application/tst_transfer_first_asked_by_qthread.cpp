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
    QThread qthread_;
    QObject* qthread_context_ = nullptr;
};

void TransferFirstAskedByQThreadTest::initTestCase()
{
    qthread_context_ = new QObject;
    qthread_context_->moveToThread(&qthread_);
    connect(&qthread_, &QThread::finished, qthread_context_, &QObject::deleteLater);
    qthread_.start();
    QMetaObject::invokeMethod(
        qthread_context_, [] { orvane::FunctionTransfer::Instance(); }, Qt::BlockingQueuedConnection);
}

void TransferFirstAskedByQThreadTest::cleanupTestCase()
{
    qthread_.quit();
    qthread_.wait();
}

void TransferFirstAskedByQThreadTest::tasksFromEveryThreadRunOnceOnTheGuiThread()
{
    transfer_first_use::CheckTasksFromEveryThread(qthread_context_);
}

void TransferFirstAskedByQThreadTest::loaderAnswersALocalPicture()
{
    transfer_first_use::CheckLoaderAnswersALocalPicture();
}

QTEST_MAIN(TransferFirstAskedByQThreadTest)
#include "tst_transfer_first_asked_by_qthread.moc"
