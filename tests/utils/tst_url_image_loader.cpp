#include "support/http_test_server.h"

#include <orvane/utils/url_image_loader.h>

#include <QBuffer>
#include <QTest>
#include <QTestEventLoop>
#include <QThread>

#include <memory>

using orvane::UrlImageLoader;

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;
// Listings the cache keeps: one more than the eviction threshold.
constexpr int kListed = 201;
// Hundreds of downloads one after another.
constexpr int kChainTimeoutMs = 60000;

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

QTEST_MAIN(UrlImageLoaderTest)
#include "tst_url_image_loader.moc"
