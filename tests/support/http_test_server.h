#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A minimal HTTP/1.1 server on 127.0.0.1 for tests that download. It reads GET requests
// and answers each on its own connection, closing it afterwards. Routes match the path
// of the request target without its query, so "/img?n=1" and "/img?n=2" share the route
// "/img". A path without a route gets 404.
//
// Two routes do not answer at once: a held route keeps its requests waiting until the
// test calls ReleaseHeld (or for ever), and a dropped route closes the connection
// without an answer. A streamed route answers with a body of any size, made as it is
// sent, so that the server itself holds little of it.
class HttpTestServer : public QObject {
    Q_OBJECT
public:
    explicit HttpTestServer(QObject* parent = nullptr);
    ~HttpTestServer() override;

    bool IsListening() const;
    // "http://127.0.0.1:<port>" followed by `target`.
    QString Url(const QString& target) const;

    void SetResponse(const QString& path, int status, const QByteArray& body);
    void SetHeld(const QString& path);
    void SetDropped(const QString& path);
    // A 200 answer of `size` filler bytes, with its length in the head when `announced`
    // (otherwise the end of the connection ends the body).
    void SetStreamed(const QString& path, qint64 size, bool announced);
    // A 200 head announcing `size` body bytes, then nothing: the request waits as on a
    // held route, and ReleaseHeld does not answer it.
    void SetPromised(const QString& path, qint64 size);

    // Answers the oldest waiting request of the held routes; false when none waits.
    bool ReleaseHeld(int status, const QByteArray& body);
    int HeldCount() const;
    // Requests of the promised routes that wait for their bodies.
    int PromisedCount() const;

    // Every request target received, in arrival order.
    QStringList Requests() const;
    // Requests answered or dropped so far: their connections have been closed by us.
    int Completed() const;
    // Body bytes of streamed answers handed to the connection so far, and how many
    // streamed answers have ended, sent whole or cut off by the client.
    qint64 StreamedBytes() const;
    int StreamsEnded() const;

private:
    struct Response {
        int status;
        QByteArray body;
    };
    struct Stream {
        qint64 size;
        bool announced;
    };

    void OnNewConnection();
    void OnReadyRead(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, int status, const QByteArray& body);
    void Drop(QTcpSocket* socket);
    void StartStream(QTcpSocket* socket, const Stream& stream);

    QTcpServer* server_;
    QHash<QString, Response> responses_;
    QSet<QString> held_paths_;
    QSet<QString> dropped_paths_;
    QHash<QString, Stream> streamed_paths_;
    QHash<QString, qint64> promised_paths_;
    QList<QPointer<QTcpSocket>> promised_;
    qint64 streamed_bytes_ = 0;
    int streams_ended_ = 0;
    QList<QPointer<QTcpSocket>> held_;
    QHash<QTcpSocket*, QByteArray> pending_input_;
    QStringList requests_;
    int completed_ = 0;
};
