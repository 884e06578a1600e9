#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// The notice page's web server on 127.0.0.1 for every test that needs one: it serves the
// page well, or in one of the bad ways a real server can. One request per connection;
// any request for /moved gets a lure page that must never be taken in.
class LocalNoticeServer : public QObject
{
    Q_OBJECT
public:
    enum class Serve
    {
        Page,              // page, with contentType
        Numbered,          // a page whose notice names the request's number
        Redirect,          // 302 to /moved
        RedirectLoop,      // 302 to the page itself
        NotFound,          // 404 with the lure as body
        Huge,              // the lure, then hugeBytes of filler, with a length
        HugeWithoutLength, // the same without a length
        OneByteASecond,    // a good page one byte a second
        CutMidBody,        // a promised length, part of it, then the connection closed
        Silent,            // the request is read and never answered
        Chunked,           // page, in chunks of a few bytes without a length
        // Hostile: what a server may send without end, as fast as it is taken.
        EndlessHeaders,    // a status line, then header lines
        EndlessStatusLine, // a status line that never ends
        EndlessContinue,   // "100 Continue" answers, one after another
        EndlessBody,       // a page without a length whose body never ends
    };
    static const QByteArray Lure;

    LocalNoticeServer();
    QString base() const;
    quint16 port() const { return m_server.serverPort(); }

    Serve mode = Serve::Page;
    QByteArray page;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray pageHeaders; // more header lines of a page, each ended by CR LF
    qint64 hugeBytes = 10 * 1024 * 1024;
    QList<QByteArray> paths;    // of every request, in order
    QList<QByteArray> requests; // the request line and headers of each, in order
    int finished = 0;           // connections closed, by either side
    qint64 streamed = 0;        // bytes of the endless modes handed to the connections

signals:
    void requested(const QByteArray &path);

private:
    void accept();
    void take(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QByteArray &path);
    void stream(QTcpSocket *socket, qint64 bytes);
    void trickle(QTcpSocket *socket, const QByteArray &response);
    // head, then piece again and again for as long as the connection lasts.
    void flood(QTcpSocket *socket, const QByteArray &head, const QByteArray &piece);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};
