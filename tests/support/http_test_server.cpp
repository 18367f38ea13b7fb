/*
 * Serves canned HTTP answers on a local port, driven by the event loop of the thread it lives in.
 * The setters fill tables keyed by path; once a request's head is complete, OnReadyRead looks the
 * path up and answers, holds, drops, streams or stalls it. Held sockets wait for ReleaseHeld,
 * while streams go on by themselves as their bytes leave. Counters and the request list let a test
 * see how far the exchanges got.
 */
#include "http_test_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;
const QByteArray kEndOfHead = "\r\n\r\n";
// A streamed body goes out a chunk at a time, topped up as the connection drains.
constexpr int kStreamChunk = 1 << 20;

QByteArray ReasonPhrase(int status)
{
    switch (status) {
        case kStatusOk:
            return "OK";
        case kStatusNotFound:
            return "Not Found";
        default:
            return "Status";
    }
}

// The head of an answer, announcing `length` body bytes, or none when it is negative.
QByteArray Head(int status, qint64 length)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonPhrase(status) + "\r\n";
    head += "Content-Type: application/octet-stream\r\n";
    // Without a length the client can tell the end of the body only by the close of the
    // connection.
    if (length >= 0) head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head;
}

int CountAlive(const QList<QPointer<QTcpSocket>>& sockets)
{
    // A QPointer turns null when its socket is deleted, so a client that went away leaves the
    // count once the event loop has carried out the deleteLater.
    return static_cast<int>(
        std::count_if(sockets.cbegin(), sockets.cend(),
                      [](const QPointer<QTcpSocket>& socket) { return !socket.isNull(); }));
}

}  // namespace

HttpTestServer::HttpTestServer(QObject* parent) : QObject(parent), server_(new QTcpServer(this))
{
    connect(server_, &QTcpServer::newConnection, this, &HttpTestServer::OnNewConnection);
    // No port is given, so the system picks a free one, which Url() reads back.
    server_->listen(QHostAddress::LocalHost);
}

HttpTestServer::~HttpTestServer() = default;

bool HttpTestServer::IsListening() const
{
    return server_->isListening();
}

QString HttpTestServer::Url(const QString& target) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(QString::number(server_->serverPort()), target);
}

void HttpTestServer::SetResponse(const QString& path, int status, const QByteArray& body)
{
    responses_.insert(path, Response{status, body});
}

void HttpTestServer::SetHeld(const QString& path)
{
    held_paths_.insert(path);
}

void HttpTestServer::SetDropped(const QString& path)
{
    dropped_paths_.insert(path);
}

void HttpTestServer::SetStreamed(const QString& path, qint64 size, bool announced)
{
    streamed_paths_.insert(path, Stream{size, announced});
}

void HttpTestServer::SetPromised(const QString& path, qint64 size)
{
    promised_paths_.insert(path, size);
}

qint64 HttpTestServer::StreamedBytes() const
{
    return streamed_bytes_;
}

int HttpTestServer::StreamsEnded() const
{
    return streams_ended_;
}

bool HttpTestServer::ReleaseHeld(int status, const QByteArray& body)
{
    while (!held_.isEmpty()) {
        // Oldest first, passing over sockets that are gone: with A deleted and B waiting, B gets
        // the answer and the result is true.
        const QPointer<QTcpSocket> socket = held_.takeFirst();
        if (!socket) continue;
        Answer(socket, status, body);
        return true;
    }
    return false;
}

int HttpTestServer::HeldCount() const
{
    return CountAlive(held_);
}

int HttpTestServer::PromisedCount() const
{
    return CountAlive(promised_);
}

QStringList HttpTestServer::Requests() const
{
    return requests_;
}

int HttpTestServer::Completed() const
{
    return completed_;
}

void HttpTestServer::OnNewConnection()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { OnReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The pointer serves only as a key, as the socket is already being destroyed. Without this
        // a half-sent head would stay in the table, and a new socket at the same address could
        // inherit it.
        connect(socket, &QObject::destroyed, this, [this, socket] { pending_input_.remove(socket); });
    }
}

void HttpTestServer::OnReadyRead(QTcpSocket* socket)
{
    QByteArray& input = pending_input_[socket];
    input += socket->readAll();
    // A head may come in pieces: after "GET /a HT" the bytes wait in pending_input_ for the rest.
    if (!input.contains(kEndOfHead)) return;

    // "GET /path?query HTTP/1.1"
    const QList<QByteArray> request_line = input.left(input.indexOf("\r\n")).split(' ');
    // `input` refers into this table and is not valid from here on; request_line holds copies.
    pending_input_.remove(socket);
    const QString target = request_line.size() > 1 ? QString::fromLatin1(request_line.at(1)) : QString();
    requests_.append(target);
    // Drops the query, so "/a?x=1" is looked up as "/a", while requests_ keeps the whole target.
    const QString path = QUrl(target).path();

    // The first match wins: a path both held and given a response is held. Held and promised
    // requests are not counted as completed here.
    if (held_paths_.contains(path)) {
        held_.append(socket);
    } else if (dropped_paths_.contains(path)) {
        Drop(socket);
    } else if (streamed_paths_.contains(path)) {
        StartStream(socket, streamed_paths_.value(path));
    } else if (promised_paths_.contains(path)) {
        socket->write(Head(kStatusOk, promised_paths_.value(path)));
        promised_.append(socket);
    } else {
        const auto response = responses_.constFind(path);
        if (response == responses_.cend())
            Answer(socket, kStatusNotFound, QByteArray());
        else
            Answer(socket, response->status, response->body);
    }
}

void HttpTestServer::Answer(QTcpSocket* socket, int status, const QByteArray& body)
{
    socket->write(Head(status, body.size()) + body);
    ++completed_;
    socket->disconnectFromHost();
}

void HttpTestServer::Drop(QTcpSocket* socket)
{
    ++completed_;
    // abort() discards what is unsent and closes at once. Deletion is put off because this runs
    // inside the socket's own readyRead signal.
    socket->abort();
    socket->deleteLater();
}

void HttpTestServer::StartStream(QTcpSocket* socket, const Stream& stream)
{
    const QByteArray head = Head(kStatusOk, stream.announced ? stream.size : -1);
    socket->write(head);
    const qint64 head_size = head.size();

    struct State {
        qint64 left_to_queue;
        qint64 head_left;
        bool ended = false;
    };
    const auto state = std::make_shared<State>(State{stream.size, head_size});
    static const QByteArray filler(kStreamChunk, 'x');
    const auto top_up = [socket, state] {
        // With 3 MiB to send, the first call queues 1 MiB and stops; more follows when less than 1
        // MiB is waiting, so a huge stream never sits in memory whole.
        while (state->left_to_queue > 0 && socket->bytesToWrite() < kStreamChunk) {
            const qint64 part = std::min<qint64>(state->left_to_queue, kStreamChunk);
            socket->write(filler.constData(), part);
            state->left_to_queue -= part;
        }
        // A stream of size 0 also ends here, on the call that follows the writing of its head.
        if (state->left_to_queue == 0 && socket->bytesToWrite() == 0) socket->disconnectFromHost();
    };
    const auto end = [this, state] {
        // An error and the disconnect can both report the end of one connection, which is to be
        // counted once.
        if (state->ended) return;
        state->ended = true;
        ++streams_ended_;
        ++completed_;
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, [this, state, top_up](qint64 written) {
        // The head goes out first and is not body: with 120 head bytes left and 1000 written, 880
        // are counted.
        const qint64 of_head = std::min(written, state->head_left);
        state->head_left -= of_head;
        streamed_bytes_ += written - of_head;
        top_up();
    });
    connect(socket, &QTcpSocket::disconnected, this, end);
    connect(socket, &QTcpSocket::errorOccurred, this, end);
    // Comes last, when the signals that continue and end the stream are connected.
    top_up();
}
