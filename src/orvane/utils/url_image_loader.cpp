#include "url_image_loader.h"

#include <orvane/application/function_transfer.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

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

    QNetworkAccessManager* network_access = NetworkAccess();
    QNetworkReply* reply = network_access->get(QNetworkRequest(QUrl(url, QUrl::TolerantMode)));
    connect(reply, &QNetworkReply::finished, network_access,
            [this, reply, url, callback = std::move(callback)] { OnReplyFinished(reply, url, callback); });
}

void UrlImageLoader::OnReplyFinished(QNetworkReply* reply, const QString& url,
                                     const std::function<void(QImage)>& callback)
{
    if (reply->error() == QNetworkReply::NoError) {
        QImage image;
        image.loadFromData(reply->readAll());
        FunctionTransfer::Instance()->execInUiThread([this, url, image, callback] {
            Store(url, image);
            if (callback) callback(image);
        });
    }
    reply->deleteLater();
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
