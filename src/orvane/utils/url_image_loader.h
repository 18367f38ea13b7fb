#pragma once

#include <orvane/orvane_export.h>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <unordered_map>

class QNetworkAccessManager;
class QNetworkReply;

namespace orvane {

// Fetches images by URL over HTTP and keeps the decoded images in memory, for the
// pictures that widgets show beside their items.
//
// PromiseImageThenDo calls back at once, on the calling thread, when the URL is cached.
// Otherwise it sends a plain GET for the URL as given (no headers, no redirect followed,
// no timeout) and calls back on the GUI thread after storing the answer:
// - a request that fails (an HTTP error status, a dropped connection, ...) is never
//   answered and stores nothing;
// - a body that does not decode as an image is stored, and handed over, as a null image;
// - two calls for one URL before the first answer send two requests; each calls back,
//   and the later answer replaces the earlier image;
// - an empty callback is never called, but the image is still fetched and stored;
// - a body longer than kMaxBodyBytes ends the request as a failure, as soon as its
//   announced length or, without one, what has arrived passes the limit, so no more
//   than that is ever held;
// - a "file:" URL is read only when it names a regular file (links followed) no longer
//   than the limit: a named pipe, a socket, a device or a folder is a failure, and is
//   not opened, so that nothing waits on it;
// - an SVG picture is drawn without what it names outside itself (an image element
//   naming another file: Qt's SVG reader would open it, a pipe included); its "data:"
//   images stay. A compressed SVG (svgz) cannot be looked into and gives a null image.
//
// The cache is bounded by store order, not by use. Before each store, when more than 200
// URLs are listed, the oldest listing is dropped together with the image of its URL, so
// 201 URLs stay listed. A URL stored again is listed again, and dropping its older
// listing takes its current image as well: the cache may then hold fewer images than
// there are listings. Lookups neither refresh nor reorder an entry, and nothing else
// clears the cache.
//
// The network manager ends together with the application object, downloads in flight
// included (those are never answered). A later download, under a new application
// object, gets a fresh manager in its own thread. Use the loader from the GUI thread:
// the cache is changed only there, without a lock.
class ORVANE_EXPORT UrlImageLoader : public QObject {
    Q_OBJECT
public:
    // The most of one picture's body that the loader takes: 32 MiB.
    static constexpr qint64 kMaxBodyBytes = 32 * 1024 * 1024;

    static UrlImageLoader* Instance();

    void PromiseImageThenDo(const QString& url, std::function<void(QImage)> callback);
    // A null image when the URL has no entry, which is also the case while its first
    // download is running.
    QImage GetImage(const QString& url);
    bool IsImageInCache(const QString& url);

private:
    UrlImageLoader();
    ~UrlImageLoader() override;

    // The current manager; makes one in the calling thread when there is none.
    QNetworkAccessManager* NetworkAccess();
    void Download(const QString& url, std::function<void(QImage)> callback);
    // Hands the picture to the GUI thread, to be stored and passed to the callback.
    void Deliver(const QString& url, const QImage& image, const std::function<void(QImage)>& callback);
    void Store(const QString& url, const QImage& image);
    // Run by the application object's destructor.
    static void EndNetworkAccess();

    int limit_;
    QStringList order_;
    std::unordered_map<QString, QImage> cache_;
    QPointer<QNetworkAccessManager> network_access_;
};

}  // namespace orvane
