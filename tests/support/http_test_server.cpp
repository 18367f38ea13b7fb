#include "http_test_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;
const QByteArray kEndOfHead = "\r\n\r\n";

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

}  // namespace

HttpTestServer::HttpTestServer(QObject* parent) : QObject(parent), server_(new QTcpServer(this))
{
    connect(server_, &QTcpServer::newConnection, this, &HttpTestServer::OnNewConnection);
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

bool HttpTestServer::ReleaseHeld(int status, const QByteArray& body)
{
    while (!held_.isEmpty()) {
        const QPointer<QTcpSocket> socket = held_.takeFirst();
        if (!socket) continue;
        Answer(socket, status, body);
        return true;
    }
    return false;
}

int HttpTestServer::HeldCount() const
{
    return static_cast<int>(std::count_if(
        held_.cbegin(), held_.cend(), [](const QPointer<QTcpSocket>& socket) { return !socket.isNull(); }));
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
        connect(socket, &QObject::destroyed, this, [this, socket] { pending_input_.remove(socket); });
    }
}

void HttpTestServer::OnReadyRead(QTcpSocket* socket)
{
    QByteArray& input = pending_input_[socket];
    input += socket->readAll();
    if (!input.contains(kEndOfHead)) return;

    // "GET /path?query HTTP/1.1"
    const QList<QByteArray> request_line = input.left(input.indexOf("\r\n")).split(' ');
    pending_input_.remove(socket);
    const QString target = request_line.size() > 1 ? QString::fromLatin1(request_line.at(1)) : QString();
    requests_.append(target);
    const QString path = QUrl(target).path();

    if (held_paths_.contains(path)) {
        held_.append(socket);
    } else if (dropped_paths_.contains(path)) {
        Drop(socket);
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
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonPhrase(status) + "\r\n";
    head += "Content-Type: application/octet-stream\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Connection: close\r\n";
    socket->write(head + "\r\n" + body);
    ++completed_;
    socket->disconnectFromHost();
}

void HttpTestServer::Drop(QTcpSocket* socket)
{
    ++completed_;
    socket->abort();
    socket->deleteLater();
}
