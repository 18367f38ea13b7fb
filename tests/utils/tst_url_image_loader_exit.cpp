#include "support/http_test_server.h"

#include <orvane/utils/url_image_loader.h>

#include <QApplication>
#include <QBuffer>
#include <QTest>

using orvane::UrlImageLoader;

// Two application objects, one after the other. Each ends while a download is still
// waiting for its answer; the process must then end cleanly, and the second
// application must be able to download although the first took the network with it.
// The sanitizer builds report anything touched after its end.

namespace {

constexpr int kStatusOk = 200;
constexpr int kApplications = 2;

// Callbacks of downloads left in flight; none may ever run.
int in_flight_callbacks = 0;

QByteArray Png()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class UrlImageLoaderExitTest : public QObject {
    Q_OBJECT
public:
    // The server is a child of the application object, so it is still there, holding
    // the request, when the application's end takes the network down.
    explicit UrlImageLoaderExitTest(int application)
        : application_(application), server_(new HttpTestServer(qApp))
    {
    }

private slots:
    void initTestCase();
    void downloadsUnderThisApplication();
    void leavesADownloadInFlight();

private:
    // Distinct per application, so that nothing comes from the cache.
    QString Url(const QString& path) const
    {
        return server_->Url(QStringLiteral("%1?application=%2").arg(path, QString::number(application_)));
    }

    int application_;
    HttpTestServer* server_;
};

void UrlImageLoaderExitTest::initTestCase()
{
    QVERIFY(server_->IsListening());
    server_->SetResponse(QStringLiteral("/picture.png"), kStatusOk, Png());
    server_->SetHeld(QStringLiteral("/never.png"));
}

void UrlImageLoaderExitTest::downloadsUnderThisApplication()
{
    bool called = false;
    QImage received;
    UrlImageLoader::Instance()->PromiseImageThenDo(Url(QStringLiteral("/picture.png")), [&](QImage image) {
        called = true;
        received = image;
    });
    QTRY_VERIFY(called);
    QVERIFY(!received.isNull());
    QCOMPARE(in_flight_callbacks, 0);
}

void UrlImageLoaderExitTest::leavesADownloadInFlight()
{
    const QString url = Url(QStringLiteral("/never.png"));
    UrlImageLoader::Instance()->PromiseImageThenDo(url, [](QImage) { ++in_flight_callbacks; });
    QTRY_COMPARE(server_->HeldCount(), 1);
    QCOMPARE(server_->Requests().size(), 2);
    QVERIFY(!UrlImageLoader::Instance()->IsImageInCache(url));
}

int main(int argc, char** argv)
{
    int failures = 0;
    for (int application = 0; application < kApplications; ++application) {
        QApplication app(argc, argv);
        UrlImageLoaderExitTest test(application);
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures;
}

#include "tst_url_image_loader_exit.moc"
