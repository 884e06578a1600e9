#include "LocalNoticeServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

const QByteArray LocalNoticeServer::Lure = "重定向@http://colvane.example/lure<br><br>999<br>lure";

namespace {

QByteArray head(const QByteArray &status, const QByteArray &headers)
{
    return "HTTP/1.1 " + status + "\r\n" + headers + "Connection: close\r\n\r\n";
}

QByteArray withLength(const QByteArray &contentType, const QByteArray &body)
{
    return "Content-Type: " + contentType +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
}

} // namespace

LocalNoticeServer::LocalNoticeServer()
{
    // Port 0 lets the system pick a free port, which base() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &LocalNoticeServer::accept);
}

QString LocalNoticeServer::base() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_server.serverPort());
}

void LocalNoticeServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Taken over from m_server, an open socket is destroyed only by the QObject destructor,
        // after this object's slots are disconnected, so the handler below can't run on a
        // destroyed m_pending.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { take(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++finished;
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalNoticeServer::take(QTcpSocket *socket)
{
    QByteArray &request = m_pending[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QByteArray path = request.split(' ').value(1);
    requests.append(request.left(request.indexOf("\r\n\r\n")));
    m_pending.remove(socket);
    paths.append(path);
    emit requested(path);
    respond(socket, path);
}

void LocalNoticeServer::respond(QTcpSocket *socket, const QByteArray &path)
{
    if (path.startsWith("/moved") || mode == Serve::Page || mode == Serve::Numbered) {
        QByteArray body = path.startsWith("/moved") ? Lure : page;
        if (mode == Serve::Numbered && !path.startsWith("/moved")) {
            const QByteArray n = QByteArray::number(paths.size());
            body = "<html><body>第" + n + "条公告@http://colvane.example/n" + n +
                   "<br>soak<br>999999<br>新版本可以下载了</body></html>";
        }
        socket->write(head("200 OK", withLength(contentType, body) + pageHeaders) + body);
    } else if (mode == Serve::Redirect || mode == Serve::RedirectLoop) {
        const QByteArray to = mode == Serve::Redirect ? QByteArray("/moved") : path;
        socket->write(head("302 Found", "Location: " + to + "\r\nContent-Length: 0\r\n"));
    } else if (mode == Serve::NotFound) {
        socket->write(head("404 Not Found", withLength("text/html", Lure)) + Lure);
    } else if (mode == Serve::Huge || mode == Serve::HugeWithoutLength) {
        const QByteArray length =
            mode == Serve::Huge
                ? "Content-Length: " + QByteArray::number(Lure.size() + hugeBytes) + "\r\n"
                : QByteArray();
        socket->write(head("200 OK", "Content-Type: text/html\r\n" + length) + Lure);
        stream(socket, hugeBytes);
        return;
    } else if (mode == Serve::OneByteASecond) {
        trickle(socket, head("200 OK", "Content-Type: text/html\r\n") + "slow@x");
        return;
    } else if (mode == Serve::CutMidBody) {
        socket->write(head("200 OK", "Content-Type: text/html\r\nContent-Length: 4000\r\n") +
                      "cut@http://colvane.example/cut<br>");
        socket->flush();
    } else if (mode == Serve::Chunked) {
        QByteArray chunks;
        for (qsizetype at = 0; at < page.size(); at += 7) {
            const QByteArray chunk = page.mid(at, 7);
            chunks += QByteArray::number(chunk.size(), 16) + ";piece=1\r\n" + chunk + "\r\n";
        }
        socket->write(
            head("200 OK", "Content-Type: " + contentType + "\r\nTransfer-Encoding: chunked\r\n") +
            chunks + "0\r\nX-Trailer: end\r\n\r\n");
    } else if (mode == Serve::EndlessHeaders) {
        flood(socket, "HTTP/1.1 200 OK\r\n", "X-Filler: " + QByteArray(100, 'a') + "\r\n");
        return;
    } else if (mode == Serve::EndlessStatusLine) {
        flood(socket, "HTTP/1.1 200 ", QByteArray(1024, 'O'));
        return;
    } else if (mode == Serve::EndlessContinue) {
        flood(socket, {}, "HTTP/1.1 100 Continue\r\n\r\n");
        return;
    } else if (mode == Serve::EndlessBody) {
        flood(socket, head("200 OK", "Content-Type: text/html\r\n") + Lure, QByteArray(1024, ' '));
        return;
    } else {
        return; // Silent
    }
    socket->disconnectFromHost();
}

void LocalNoticeServer::flood(QTcpSocket *socket, const QByteArray &head, const QByteArray &piece)
{
    const QByteArray block = piece.repeated(std::max<qsizetype>(1, 16 * 1024 / piece.size()));
    const auto feed = [this, socket, block] {
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 256 * 1024) {
            socket->write(block);
            streamed += block.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, feed);
    socket->write(head);
    feed();
}

// Fed a piece at a time, as a real server would, so the test's own loop never stalls.
void LocalNoticeServer::stream(QTcpSocket *socket, qint64 bytes)
{
    // Shared because the connected copy of feed outlives this call and must go on from the same
    // count.
    auto left = std::make_shared<qint64>(bytes);
    const auto feed = [socket, left] {
        // Tops the buffer up to about 256 KiB, and bytesWritten refills it as it drains; the
        // default 10 MiB takes 160 pieces.
        while (*left > 0 && socket->bytesToWrite() < 256 * 1024) {
            const qint64 piece = std::min<qint64>(*left, 64 * 1024);
            socket->write(QByteArray(piece, ' '));
            *left -= piece;
        }
        if (*left == 0)
            socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, feed);
    feed();
}

void LocalNoticeServer::trickle(QTcpSocket *socket, const QByteArray &response)
{
    auto *timer = new QTimer(socket);
    auto at = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, response, at] {
        // Once all is sent the timer writes nothing more and the connection is left open.
        if (*at < response.size())
            socket->write(response.mid((*at)++, 1));
    });
    socket->write(response.left(1));
    *at = 1;
    timer->start(1000);
}
