// The page fetch library: QtNetwork behind the PageFetch interface.
#include "online/PageFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

namespace {

class NetworkPageFetch final : public PageFetch
{
public:
    ~NetworkPageFetch() override { abandon(); }

    void get(const QUrl &url, qint64 maxBytes, Done done) override
    {
        abandon();
        m_page = FetchedPage{};
        m_maxBytes = maxBytes;
        m_done = std::move(done);
        QNetworkRequest request(url);
        // A redirected page is not the page asked for; its status is seen, not followed.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        // The page needs no cookies: kept, those a server (or anyone on the way to it) sets
        // would pile up for as long as the program runs and go back with every request.
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        m_reply = m_network.get(request);
        m_reply->setReadBufferSize(maxBytes + 1);
        QObject::connect(m_reply, &QNetworkReply::metaDataChanged, &m_context, [this] {
            const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > m_maxBytes)
                tooLarge();
        });
        QObject::connect(m_reply, &QNetworkReply::readyRead, &m_context, [this] { read(); });
        QObject::connect(m_reply, &QNetworkReply::finished, &m_context, [this] { finish(); });
    }

    void abandon() override
    {
        m_done = nullptr;
        if (!m_reply)
            return;
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(&m_context);
        reply->abort();
        reply->deleteLater();
    }

private:
    void read()
    {
        m_page.body += m_reply->read(m_maxBytes + 1 - m_page.body.size());
        if (m_page.body.size() > m_maxBytes)
            tooLarge();
    }

    void tooLarge()
    {
        m_page.tooLarge = true;
        m_page.body.clear();
        m_reply->abort(); // finished arrives from inside abort()
    }

    void finish()
    {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        if (!m_page.tooLarge && reply->error() == QNetworkReply::NoError)
            m_page.body += reply->read(m_maxBytes + 1 - m_page.body.size());
        m_page.finished = reply->isFinished() && reply->error() == QNetworkReply::NoError;
        m_page.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        m_page.url = reply->url();
        m_page.contentType = reply->rawHeader("Content-Type");
        reply->disconnect(&m_context);
        reply->deleteLater();
        if (Done done = std::exchange(m_done, nullptr))
            done(m_page);
    }

    QObject m_context; // the receiver of the reply's signals, gone with this object
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    FetchedPage m_page;
    qint64 m_maxBytes = 0;
    Done m_done;
};

} // namespace

extern "C" Q_DECL_EXPORT PageFetch *colvaneCreatePageFetch()
{
    return new NetworkPageFetch;
}
