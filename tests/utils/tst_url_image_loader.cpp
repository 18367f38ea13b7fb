#include "support/hostile_sources.h"
#include "support/http_test_server.h"

#include <orvane/utils/url_image_loader.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTestEventLoop>
#include <QThread>
#include <QUrl>

#include <memory>

using orvane::UrlImageLoader;

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;
// Listings the cache keeps: one more than the eviction threshold.
constexpr int kListed = 201;
// Hundreds of downloads one after another.
constexpr int kChainTimeoutMs = 60000;
constexpr qint64 kLimit = UrlImageLoader::kMaxBodyBytes;
// Requests to one host that the network manager sends at once, and the time their heads
// take to reach it.
constexpr int kPromisedAtOnce = 6;
constexpr int kHeadsArriveMs = 300;
constexpr qint64 kHugeBody = 200 * 1024 * 1024;
// What the kernel's socket buffers and the network thread may hold on top of what the
// loader took before it gave up.
constexpr qint64 kInFlightSlack = 16 * 1024 * 1024;
constexpr int kHugeTimeoutMs = 20000;

// The address sanitizer keeps freed memory in quarantine, resident, so what the peak
// says there is not what the loader held.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMeansHeld = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kResidentMeansHeld = false;
#else
constexpr bool kResidentMeansHeld = true;
#endif
#else
constexpr bool kResidentMeansHeld = true;
#endif

// A memory figure of the process's status ("VmHWM:", "VmRSS:", ...) in bytes; -1 where
// the system does not tell.
qint64 StatusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// The process's resident peak since the last ResetPeakResident().
qint64 PeakResident()
{
    return StatusBytes("VmHWM:");
}

qint64 Resident()
{
    return StatusBytes("VmRSS:");
}

// The address space the process has taken, touched or not: what a 32-bit host runs
// out of.
qint64 AddressSpace()
{
    return StatusBytes("VmSize:");
}

bool ResetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

UrlImageLoader* Loader()
{
    return UrlImageLoader::Instance();
}

QImage MakeImage(Qt::GlobalColor color)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool SamePixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// What the callbacks of one kind of call received. Shared with the callbacks, so a
// late call cannot write into a finished test.
struct Calls {
    QList<QImage> images;
    QList<QThread*> threads;
};
using CallsPtr = std::shared_ptr<Calls>;

std::function<void(QImage)> Record(const CallsPtr& calls)
{
    return [calls](QImage image) {
        calls->images.append(image);
        calls->threads.append(QThread::currentThread());
    };
}

QStringList Numbered(const QString& path, int count)
{
    QStringList targets;
    for (int n = 1; n <= count; ++n) targets.append(QStringLiteral("%1?n=%2").arg(path, QString::number(n)));
    return targets;
}

}  // namespace

class UrlImageLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void downloadCallsBackOnTheGuiThreadWithTheImage();
    void cachedUrlCallsBackAtOnce();
    void failedRequestNeverCallsBackAndStoresNothing_data();
    void failedRequestNeverCallsBackAndStoresNothing();
    void nonImageBodyStoresANullImage();
    void emptyCallbackIsFine();
    void storesBeyond201DropTheOldestListing();
    void twoDownloadsOfOneUrlStandTwice();
    void hostileSourcesNeitherBlockNorOpen_data();
    void hostileSourcesNeitherBlockNorOpen();
    void bodyPastTheLimitFailsHoldingNoMore_data();
    void bodyPastTheLimitFailsHoldingNoMore();
    void bodyUpToTheLimitIsTaken_data();
    void bodyUpToTheLimitIsTaken();
    void announcedLengthsTakeNoMemory();

private:
    QString Url(const QString& target) const { return server_.Url(target); }
    // Downloads the targets one after another, each once the one before is stored, so
    // that they are stored in list order; true once the last is stored.
    bool DownloadInOrder(const QStringList& targets);
    void Chain(const QStringList& targets, int index);

    HttpTestServer server_;
    QImage red_ = MakeImage(Qt::red);
    QImage blue_ = MakeImage(Qt::blue);
    int chained_ = 0;
    QTestEventLoop chain_loop_;
};

void UrlImageLoaderTest::initTestCase()
{
    QVERIFY(server_.IsListening());
    for (const char* path : {"/red.png", "/img", "/fill", "/after"})
        server_.SetResponse(QString::fromLatin1(path), kStatusOk, Png(red_));
    server_.SetResponse(QStringLiteral("/text"), kStatusOk, "plain words, no picture");
    server_.SetResponse(QStringLiteral("/missing.png"), kStatusNotFound, Png(red_));
    server_.SetDropped(QStringLiteral("/dropped.png"));
    server_.SetHeld(QStringLiteral("/slow.png"));
    server_.SetHeld(QStringLiteral("/twice.png"));
    server_.SetStreamed(QStringLiteral("/huge_announced"), kHugeBody, true);
    server_.SetStreamed(QStringLiteral("/huge_unannounced"), kHugeBody, false);
}

void UrlImageLoaderTest::Chain(const QStringList& targets, int index)
{
    if (index == targets.size()) {
        chain_loop_.exitLoop();
        return;
    }
    Loader()->PromiseImageThenDo(Url(targets.at(index)), [this, targets, index](QImage) {
        ++chained_;
        Chain(targets, index + 1);
    });
}

bool UrlImageLoaderTest::DownloadInOrder(const QStringList& targets)
{
    chained_ = 0;
    Chain(targets, 0);
    // An event loop rather than QTRY's polling, which adds its poll interval to each of
    // hundreds of downloads in a row.
    if (chained_ < targets.size()) chain_loop_.enterLoopMSecs(kChainTimeoutMs);
    return chained_ == targets.size();
}

void UrlImageLoaderTest::downloadCallsBackOnTheGuiThreadWithTheImage()
{
    const QString url = Url(QStringLiteral("/slow.png"));
    const auto calls = std::make_shared<Calls>();
    Loader()->PromiseImageThenDo(url, Record(calls));
    QTRY_COMPARE(server_.HeldCount(), 1);
    QVERIFY(!Loader()->IsImageInCache(url));
    QVERIFY(Loader()->GetImage(url).isNull());

    QVERIFY(server_.ReleaseHeld(kStatusOk, Png(red_)));
    QTRY_COMPARE(calls->images.size(), 1);
    QVERIFY(SamePixels(calls->images.first(), red_));
    QCOMPARE(calls->threads.first(), qApp->thread());
    QVERIFY(Loader()->IsImageInCache(url));
    QVERIFY(SamePixels(Loader()->GetImage(url), red_));
}

void UrlImageLoaderTest::cachedUrlCallsBackAtOnce()
{
    const QString url = Url(QStringLiteral("/red.png"));
    const auto first = std::make_shared<Calls>();
    Loader()->PromiseImageThenDo(url, Record(first));
    QTRY_COMPARE(first->images.size(), 1);

    const int requests = server_.Requests().size();
    const auto again = std::make_shared<Calls>();
    Loader()->PromiseImageThenDo(url, Record(again));
    QCOMPARE(again->images.size(), 1);
    QVERIFY(SamePixels(again->images.first(), red_));
    QCOMPARE(server_.Requests().size(), requests);
}

void UrlImageLoaderTest::failedRequestNeverCallsBackAndStoresNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("error status") << QStringLiteral("/missing.png");
    QTest::newRow("connection dropped") << QStringLiteral("/dropped.png");
}

void UrlImageLoaderTest::failedRequestNeverCallsBackAndStoresNothing()
{
    QFETCH(QString, target);
    const QString url = Url(target);
    const int completed = server_.Completed();
    const auto failed = std::make_shared<Calls>();
    Loader()->PromiseImageThenDo(url, Record(failed));
    QTRY_VERIFY(server_.Completed() > completed);

    // The failed answer reached the client before this request was even sent, so by the
    // time this one is stored the failure has been handled.
    const QString later = Url(QStringLiteral("/red.png?after=%1").arg(target));
    const auto sentinel = std::make_shared<Calls>();
    Loader()->PromiseImageThenDo(later, Record(sentinel));
    QTRY_COMPARE(sentinel->images.size(), 1);

    QCOMPARE(failed->images.size(), 0);
    QVERIFY(!Loader()->IsImageInCache(url));
    QVERIFY(Loader()->GetImage(url).isNull());
}

void UrlImageLoaderTest::nonImageBodyStoresANullImage()
{
    const QString url = Url(QStringLiteral("/text"));
    const auto calls = std::make_shared<Calls>();
    Loader()->PromiseImageThenDo(url, Record(calls));
    QTRY_COMPARE(calls->images.size(), 1);
    QVERIFY(calls->images.first().isNull());
    QVERIFY(Loader()->IsImageInCache(url));
    QVERIFY(Loader()->GetImage(url).isNull());
}

void UrlImageLoaderTest::emptyCallbackIsFine()
{
    const QString url = Url(QStringLiteral("/red.png?empty"));
    Loader()->PromiseImageThenDo(url, {});
    QTRY_VERIFY(Loader()->IsImageInCache(url));
    Loader()->PromiseImageThenDo(url, {});
    QVERIFY(SamePixels(Loader()->GetImage(url), red_));
}

void UrlImageLoaderTest::storesBeyond201DropTheOldestListing()
{
    // Whatever earlier tests stored, after 201 fresh stores the listings are exactly these.
    const QStringList targets = Numbered(QStringLiteral("/img"), kListed + 1);
    QVERIFY(DownloadInOrder(targets.mid(0, kListed)));
    for (const QString& target : targets.mid(0, kListed))
        QVERIFY2(Loader()->IsImageInCache(Url(target)), qPrintable(target));

    QVERIFY(DownloadInOrder({targets.last()}));
    QVERIFY(!Loader()->IsImageInCache(Url(targets.first())));
    QVERIFY(Loader()->GetImage(Url(targets.first())).isNull());
    for (const QString& target : targets.mid(1))
        QVERIFY2(Loader()->IsImageInCache(Url(target)), qPrintable(target));
}

void UrlImageLoaderTest::twoDownloadsOfOneUrlStandTwice()
{
    // Fill the listings so that the eviction point below is known.
    QVERIFY(DownloadInOrder(Numbered(QStringLiteral("/fill"), kListed)));

    const QString url = Url(QStringLiteral("/twice.png"));
    const auto calls = std::make_shared<Calls>();
    Loader()->PromiseImageThenDo(url, Record(calls));
    Loader()->PromiseImageThenDo(url, Record(calls));
    QTRY_COMPARE(server_.HeldCount(), 2);

    QVERIFY(server_.ReleaseHeld(kStatusOk, Png(red_)));
    QTRY_COMPARE(calls->images.size(), 1);
    QVERIFY(server_.ReleaseHeld(kStatusOk, Png(blue_)));
    QTRY_COMPARE(calls->images.size(), 2);
    QVERIFY(SamePixels(calls->images.at(0), red_));
    QVERIFY(SamePixels(calls->images.at(1), blue_));
    QVERIFY(SamePixels(Loader()->GetImage(url), blue_));

    // Listed twice at the end: 199 more stores keep the image, the 200th drops the older
    // listing and the image with it.
    const QStringList after = Numbered(QStringLiteral("/after"), kListed - 1);
    QVERIFY(DownloadInOrder(after.mid(0, kListed - 2)));
    QVERIFY(Loader()->IsImageInCache(url));
    QVERIFY(DownloadInOrder({after.last()}));
    QVERIFY(!Loader()->IsImageInCache(url));
}

void UrlImageLoaderTest::hostileSourcesNeitherBlockNorOpen_data()
{
    HostileSources::AddRows({{" as a file URL", true}, {" as a path", false}});
}

void UrlImageLoaderTest::hostileSourcesNeitherBlockNorOpen()
{
    QFETCH(QString, source);
    QFETCH(bool, as_url);
    static HostileSources hostile;  // one folder for every row
    QVERIFY(hostile.IsValid());
    const QString path = hostile.Path(source);
    const QString url = as_url ? QUrl::fromLocalFile(path).toString() : path;
    const auto calls = std::make_shared<Calls>();
    qint64 call_ms = 0;
    const HostileSources::Outcome outcome = hostile.Watch([&] {
        QElapsedTimer timer;
        timer.start();
        Loader()->PromiseImageThenDo(url, Record(calls));
        call_ms = timer.elapsed();
        QTest::qWait(100);  // whatever is answered is answered by now
    });
    QCOMPARE(outcome.opened, QStringList());
    QVERIFY2(call_ms < 1000, qPrintable(QString::number(call_ms)));

    // Only a regular file by URL is read; an SVG in it draws without its outside image.
    const bool regular = QFileInfo(path).isFile() && !QFileInfo(path).isSymLink();
    if (!as_url || !regular) {
        QCOMPARE(calls->images.size(), 0);
        return;
    }
    QTRY_COMPARE(calls->images.size(), 1);
    if (source.endsWith(QLatin1String(".svg")))
        QCOMPARE(calls->images.first().pixelColor(10, 2), QColor(Qt::green));
}

void UrlImageLoaderTest::bodyPastTheLimitFailsHoldingNoMore_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("length announced") << QStringLiteral("/huge_announced");
    QTest::newRow("length found as it arrives") << QStringLiteral("/huge_unannounced");
}

void UrlImageLoaderTest::bodyPastTheLimitFailsHoldingNoMore()
{
    QFETCH(QString, target);
    const qint64 sent_before = server_.StreamedBytes();
    const int ended_before = server_.StreamsEnded();
    const qint64 resident_before = Resident();
    const bool peak_known = kResidentMeansHeld && ResetPeakResident() && resident_before > 0;

    const auto calls = std::make_shared<Calls>();
    QElapsedTimer timer;
    timer.start();
    Loader()->PromiseImageThenDo(Url(target), Record(calls));
    QVERIFY(timer.elapsed() < 1000);
    QTRY_VERIFY_WITH_TIMEOUT(server_.StreamsEnded() > ended_before, kHugeTimeoutMs);
    QTest::qWait(50);

    QCOMPARE(calls->images.size(), 0);
    QVERIFY(!Loader()->IsImageInCache(Url(target)));
    const qint64 sent = server_.StreamedBytes() - sent_before;
    const qint64 growth = peak_known ? PeakResident() - resident_before : -1;
    qInfo("%lld MiB sent; resident peak grew by %lld MiB", sent >> 20, growth >> 20);
    QVERIFY2(sent <= kLimit + kInFlightSlack, qPrintable(QString::number(sent)));
    if (peak_known) QVERIFY2(growth <= 2 * kLimit + kInFlightSlack, qPrintable(QString::number(growth)));
}

void UrlImageLoaderTest::bodyUpToTheLimitIsTaken_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("taken");
    QTest::newRow("the limit") << kLimit << true;
    QTest::newRow("one byte past") << kLimit + 1 << false;
}

void UrlImageLoaderTest::bodyUpToTheLimitIsTaken()
{
    QFETCH(qint64, size);
    QFETCH(bool, taken);
    // A picture padded to the size: readers stop at its end.
    QByteArray body = Png(red_);
    body.append(QByteArray(int(size - body.size()), '\0'));
    const QString path = QStringLiteral("/padded_%1").arg(size);
    server_.SetResponse(path, kStatusOk, body);
    body.clear();

    const int completed = server_.Completed();
    const auto calls = std::make_shared<Calls>();
    Loader()->PromiseImageThenDo(Url(path), Record(calls));
    if (taken) {
        QTRY_COMPARE_WITH_TIMEOUT(calls->images.size(), 1, kHugeTimeoutMs);
        QVERIFY(SamePixels(calls->images.first(), red_));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(server_.Completed() > completed, kHugeTimeoutMs);
        QTest::qWait(100);
        QCOMPARE(calls->images.size(), 0);
    }
    server_.SetResponse(path, kStatusOk, QByteArray());
}

void UrlImageLoaderTest::announcedLengthsTakeNoMemory()
{
    // Heads that each promise a body of the limit and send none of it: the loader holds
    // what arrived, not what a peer promised, or a few such peers would take the address
    // space of a 32-bit host.
    HttpTestServer promising;
    QVERIFY(promising.IsListening());
    promising.SetPromised(QStringLiteral("/promised"), kLimit);
    // The loader's first request starts the network machinery, which takes memory of
    // its own.
    const auto warm_up = std::make_shared<Calls>();
    Loader()->PromiseImageThenDo(Url(QStringLiteral("/red.png?warm_up")), Record(warm_up));
    QTRY_COMPARE(warm_up->images.size(), 1);
    const qint64 before = AddressSpace();
    if (before < 0) QSKIP("the system does not tell the address space taken");

    const QStringList targets = Numbered(QStringLiteral("/promised"), kPromisedAtOnce);
    for (const QString& target : targets) Loader()->PromiseImageThenDo(promising.Url(target), nullptr);
    QTRY_COMPARE(promising.PromisedCount(), kPromisedAtOnce);
    QTest::qWait(kHeadsArriveMs);

    const qint64 growth = AddressSpace() - before;
    qInfo("%d heads promising %lld MiB each: the address space grew by %lld MiB", kPromisedAtOnce,
          kLimit >> 20, growth >> 20);
    QVERIFY2(growth < 2 * kLimit, qPrintable(QString::number(growth)));
}

QTEST_MAIN(UrlImageLoaderTest)
#include "tst_url_image_loader.moc"
