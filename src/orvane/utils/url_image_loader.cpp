#include "url_image_loader.h"

#include "image_source_p.h"

#include <orvane/application/function_transfer.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

#include <memory>

namespace orvane {
namespace {
// More listed URLs than this make the next store drop the oldest listing.
constexpr int kCacheLimit = 200;
}  // namespace

UrlImageLoader* UrlImageLoader::Instance()
{
    static UrlImageLoader instance;
    return &instance;
}

UrlImageLoader::UrlImageLoader() : limit_(kCacheLimit)
{
    NetworkAccess();
}

UrlImageLoader::~UrlImageLoader()
{
    // Only when no application object has ended the manager yet: its clean-up routine
    // is then still registered and must not run after the library is gone.
    if (network_access_) {
        qRemovePostRoutine(&UrlImageLoader::EndNetworkAccess);
        delete network_access_;
    }
}

QNetworkAccessManager* UrlImageLoader::NetworkAccess()
{
    if (!network_access_) {
        // Network state torn down after the application object leaks or crashes at exit,
        // so the manager ends with the application. The routine list is emptied each
        // time it runs, hence one registration per manager.
        network_access_ = new QNetworkAccessManager;
        qAddPostRoutine(&UrlImageLoader::EndNetworkAccess);
    }
    return network_access_;
}

void UrlImageLoader::EndNetworkAccess()
{
    QNetworkAccessManager* network_access = Instance()->network_access_;
    if (!network_access) return;
    // Its replies are its children and go with it, so their handlers never run.
    if (network_access->thread() == QThread::currentThread())
        delete network_access;
    else
        network_access->deleteLater();
}

void UrlImageLoader::PromiseImageThenDo(const QString& url, std::function<void(QImage)> callback)
{
    const auto cached = cache_.find(url);
    if (cached != cache_.end()) {
        if (callback) callback(cached->second);
        return;
    }

    // The network manager would open the file by its name, and a named pipe behind it
    // would hold the thread until something writes to it.
    const QUrl location(url, QUrl::TolerantMode);
    if (location.isLocalFile()) {
        QByteArray bytes;
        if (ReadRegularFile(location.toLocalFile(), &bytes)) Deliver(url, DecodeImage(bytes), callback);
        return;
    }
    Download(url, std::move(callback));
}

void UrlImageLoader::Download(const QString& url, std::function<void(QImage)> callback)
{
    QNetworkAccessManager* network_access = NetworkAccess();
    QNetworkReply* reply = network_access->get(QNetworkRequest(QUrl(url, QUrl::TolerantMode)));
    // The body is taken as it arrives, so that the reply holds little, and never more
    // than the limit: a body past it is aborted, which ends the reply as a failure.
    reply->setReadBufferSize(kMaxBodyBytes);
    const auto body = std::make_shared<QByteArray>();
    // An announced length only ends the request early: memory goes to what arrives, not
    // to what a peer promises.
    connect(reply, &QNetworkReply::metaDataChanged, network_access, [reply] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxBodyBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, network_access, [reply, body] {
        if (body->size() + reply->bytesAvailable() > kMaxBodyBytes) {
            reply->abort();
            return;
        }
        body->append(reply->readAll());
    });
    connect(reply, &QNetworkReply::finished, network_access,
            [this, reply, url, body, callback = std::move(callback)] {
                reply->deleteLater();
                if (reply->error() != QNetworkReply::NoError) return;
                if (body->size() + reply->bytesAvailable() > kMaxBodyBytes) return;
                body->append(reply->readAll());
                Deliver(url, DecodeImage(*body), callback);
            });
}

void UrlImageLoader::Deliver(const QString& url, const QImage& image,
                             const std::function<void(QImage)>& callback)
{
    FunctionTransfer::Instance()->execInUiThread([this, url, image, callback] {
        Store(url, image);
        if (callback) callback(image);
    });
}

void UrlImageLoader::Store(const QString& url, const QImage& image)
{
    if (order_.size() > limit_) cache_.erase(order_.takeFirst());
    cache_[url] = image;
    order_.append(url);
}

QImage UrlImageLoader::GetImage(const QString& url)
{
    const auto cached = cache_.find(url);
    return cached == cache_.end() ? QImage() : cached->second;
}

bool UrlImageLoader::IsImageInCache(const QString& url)
{
    return cache_.find(url) != cache_.end();
}

}  // namespace orvane
