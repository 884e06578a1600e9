// The page fetch library: one HTTP/1.1 GET at a time over a TCP socket, behind the PageFetch
// interface. QNetworkAccessManager keeps no bound on a response's head: a server sending
// header lines, a status line or "100 Continue" answers without end made its memory grow,
// or kept a core busy, until the fetch was given up. Here every byte is counted.
#include "HttpResponseReader.h"
#include "online/PageFetch.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// Far more than a notice page's head needs; its body has the caller's limit.
constexpr qint64 MaxHeadBytes = 16 * 1024;
// What the socket may hold before it is read: it stops reading from the network there.
constexpr qint64 SocketBufferBytes = 16 * 1024;

QByteArray requestFor(const QUrl &url)
{
    QByteArray target =
        url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    // No cookies, no compressed body, no keep-alive: one page, then the connection ends.
    return "GET " + target + " HTTP/1.1\r\nHost: " +
           url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toUtf8() +
           "\r\nUser-Agent: Mozilla/5.0\r\nAccept: */*\r\nAccept-Encoding: identity\r\n"
           "Connection: close\r\n\r\n";
}

class NetworkPageFetch final : public PageFetch
{
public:
    ~NetworkPageFetch() override
    {
        m_done = nullptr;
        // Not from one of the socket's signals: no loop may be left to delete it later.
        if (QTcpSocket *socket = std::exchange(m_socket, nullptr)) {
            socket->disconnect(&m_context);
            socket->abort();
            delete socket;
        }
    }

    void get(const QUrl &url, qint64 maxBytes, Done done) override
    {
        abandon();
        m_url = url;
        m_done = std::move(done);
        m_reader = std::make_unique<HttpResponseReader>(MaxHeadBytes, maxBytes);
        if (url.scheme() != u"http" || url.host().isEmpty()) {
            // Plain http only, as the page has always come; answered from the event loop.
            QTimer::singleShot(0, &m_context, [this] { finish(); });
            return;
        }
        m_socket = new QTcpSocket;
        m_socket->setReadBufferSize(SocketBufferBytes);
        QObject::connect(m_socket, &QTcpSocket::connected, &m_context,
                         [this] { m_socket->write(requestFor(m_url)); });
        QObject::connect(m_socket, &QTcpSocket::readyRead, &m_context, [this] { read(); });
        QObject::connect(m_socket, &QTcpSocket::disconnected, &m_context, [this] { closed(); });
        QObject::connect(m_socket, &QTcpSocket::errorOccurred, &m_context,
                         [this](QAbstractSocket::SocketError error) {
                             if (error == QAbstractSocket::RemoteHostClosedError)
                                 closed();
                             else
                                 finish();
                         });
        m_socket->connectToHost(url.host(), quint16(url.port(80)));
    }

    void abandon() override
    {
        m_done = nullptr;
        dropSocket();
    }

private:
    void read()
    {
        while (m_socket && m_socket->bytesAvailable() > 0) {
            const QByteArray bytes = m_socket->read(SocketBufferBytes);
            if (m_reader->take(bytes) != HttpResponseReader::State::Reading)
                return finish();
        }
    }

    void closed()
    {
        if (!m_socket)
            return;
        read(); // what came with the close
        if (m_socket) {
            m_reader->closed();
            finish();
        }
    }

    // The page as far as it came; the connection ends here whatever the server still sends.
    void finish()
    {
        dropSocket();
        const HttpResponseReader &reader = *m_reader;
        FetchedPage page;
        page.finished = reader.state() == HttpResponseReader::State::Done;
        page.tooLarge = reader.state() == HttpResponseReader::State::TooLarge;
        page.status = reader.status();
        page.url = m_url;
        page.contentType = reader.contentType();
        page.received = reader.received();
        if (page.finished)
            page.body = reader.body();
        if (Done done = std::exchange(m_done, nullptr))
            done(page);
    }

    void dropSocket()
    {
        if (!m_socket)
            return;
        QTcpSocket *socket = std::exchange(m_socket, nullptr);
        socket->disconnect(&m_context);
        socket->abort();
        // Possibly inside one of its own signals.
        socket->deleteLater();
    }

    QObject m_context; // the receiver of the socket's signals, gone with this object
    QUrl m_url;
    QTcpSocket *m_socket = nullptr;
    std::unique_ptr<HttpResponseReader> m_reader;
    Done m_done;
};

} // namespace

// C linkage keeps the name unmangled, so it must stay equal to CreatePageFetchName.
extern "C" Q_DECL_EXPORT PageFetch *colvaneCreatePageFetch()
{
    return new NetworkPageFetch;
}
