#pragma once

// What must hold however the function transfer was first asked for. Its instance is
// process-wide, so each way of asking first has a program of its own, which asks in
// initTestCase and then runs these checks.

#include <orvane/application/function_transfer.h>
#include <orvane/utils/url_image_loader.h>

#include <QCoreApplication>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <QVector>

#include <memory>
#include <thread>

namespace transfer_first_use {

// A QThread running its own event loop, reached through Context(), an object living
// there; started by Start() and ended by Stop().
class RunningQThread {
public:
    void Start()
    {
        context_ = new QObject;
        context_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
        thread_.start();
    }
    void Stop()
    {
        thread_.quit();
        thread_.wait();
    }
    QObject* Context() const { return context_; }

private:
    QThread thread_;
    QObject* context_ = nullptr;
};

// What the tasks did. A task that ran on a worker would write here from that worker,
// hence the lock; shared with the tasks, so a late one cannot write into a finished
// test.
struct TaskLog {
    QMutex mutex;
    QStringList names;
    QVector<QThread*> threads;
};
using TaskLogPtr = std::shared_ptr<TaskLog>;

inline void Post(const TaskLogPtr& log, const QString& name)
{
    orvane::FunctionTransfer::Instance()->execInUiThread([log, name] {
        QMutexLocker lock(&log->mutex);
        log->names << name;
        log->threads << QThread::currentThread();
    });
}

inline int Count(const TaskLogPtr& log)
{
    QMutexLocker lock(&log->mutex);
    return log->names.size();
}

// Posts one task from a std::thread, one from `qthread` (a running QThread with its
// own event loop, reached through `qthread_context`, an object living there) and one
// from the GUI thread; each must run once, on the GUI thread.
inline void CheckTasksFromEveryThread(QObject* qthread_context)
{
    const TaskLogPtr log = std::make_shared<TaskLog>();
    std::thread([log] { Post(log, QStringLiteral("std::thread")); }).join();
    QMetaObject::invokeMethod(
        qthread_context, [log] { Post(log, QStringLiteral("QThread")); }, Qt::BlockingQueuedConnection);
    Post(log, QStringLiteral("GUI thread"));

    QTRY_COMPARE_WITH_TIMEOUT(Count(log), 3, 2000);
    // A task run twice would show up after a few more turns.
    QTest::qWait(50);
    QMutexLocker lock(&log->mutex);
    QStringList names = log->names;
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("GUI thread"), QStringLiteral("QThread"),
                                 QStringLiteral("std::thread")}));
    QCOMPARE(log->threads, QVector<QThread*>(3, qApp->thread()));
    QCOMPARE(orvane::FunctionTransfer::Instance()->thread(), qApp->thread());
}

// The loader stores and answers through the transfer: a picture by file URL comes
// back, on the GUI thread.
inline void CheckLoaderAnswersALocalPicture()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QImage picture(6, 4, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    QVERIFY(picture.save(path));

    struct Answer {
        int calls = 0;
        QImage image;
        QThread* thread = nullptr;
    };
    const auto answer = std::make_shared<Answer>();
    orvane::UrlImageLoader::Instance()->PromiseImageThenDo(QUrl::fromLocalFile(path).toString(),
                                                           [answer](QImage image) {
                                                               ++answer->calls;
                                                               answer->image = image;
                                                               answer->thread = QThread::currentThread();
                                                           });
    QTRY_COMPARE_WITH_TIMEOUT(answer->calls, 1, 2000);
    QCOMPARE(answer->thread, qApp->thread());
    QCOMPARE(answer->image.convertToFormat(QImage::Format_ARGB32), picture);
}

}  // namespace transfer_first_use
