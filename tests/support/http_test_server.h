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
// without an answer.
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

    // Answers the oldest waiting request of the held routes; false when none waits.
    bool ReleaseHeld(int status, const QByteArray& body);
    int HeldCount() const;

    // Every request target received, in arrival order.
    QStringList Requests() const;
    // Requests answered or dropped so far: their connections have been closed by us.
    int Completed() const;

private:
    struct Response {
        int status;
        QByteArray body;
    };

    void OnNewConnection();
    void OnReadyRead(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, int status, const QByteArray& body);
    void Drop(QTcpSocket* socket);

    QTcpServer* server_;
    QHash<QString, Response> responses_;
    QSet<QString> held_paths_;
    QSet<QString> dropped_paths_;
    QList<QPointer<QTcpSocket>> held_;
    QHash<QTcpSocket*, QByteArray> pending_input_;
    QStringList requests_;
    int completed_ = 0;
};
