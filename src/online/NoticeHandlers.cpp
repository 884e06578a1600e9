#include "NoticeHandlers.h"

#include "HtmlText.h"
#include "MSNVersion.h"
#include "NoticeLines.h"
#include "core/FileVersion.h"
#include "platform/LinkOpener.h"
#include "skin/StatusPanels.h"

#include <QAction>
#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>

namespace {

constexpr int NoticePanel = 2;

} // namespace

NoticeHandlers::NoticeHandlers(const Widgets &widgets, LinkOpener &links, QString baseAddress,
                               QObject *parent)
    : QObject(parent), m_w(widgets), m_links(links), m_base(std::move(baseAddress)),
      m_versionText(FileVersionText()), m_toast(std::make_unique<MSNVersion>())
{
    m_w.StatusBar->setPanels({86, 158, 50});
    m_w.StatusBar->setPanelText(0, QCoreApplication::translate("NoticeHandlers", " Kevra在线出品"));
    m_w.StatusBar->setPanelText(
        1, QCoreApplication::translate("NoticeHandlers", "联系我们: %1").arg(SupportMail()));
    m_timeads.setInterval(NoticeInterval);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(PageTimeLimit);
    connect(&m_timeads, &QTimer::timeout, this, &NoticeHandlers::TimeadsTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_reply)
            m_reply->abort(); // reported through finished like any other failed load
    });
    connect(m_w.StatusBar, &StatusPanels::clicked, this, &NoticeHandlers::StatusBarClick);
    connect(m_w.N12, &QAction::triggered, this, &NoticeHandlers::N12Click);
    connect(m_w.N13, &QAction::triggered, this, &NoticeHandlers::N13Click);
    connect(m_toast.get(), &MSNVersion::clicked, this, &NoticeHandlers::MSNVersionClick);
}

NoticeHandlers::~NoticeHandlers()
{
    abandonPage();
}

void NoticeHandlers::startNoticeTimer()
{
    m_timeads.start();
}

std::optional<qint64> NoticeHandlers::GetBuildNumber() const
{
    return NoticeLines::buildNumberOf(m_versionText);
}

// A load still running is dropped without a word, as if it had never been asked for.
void NoticeHandlers::abandonPage()
{
    m_deadline.stop();
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void NoticeHandlers::TimeadsTimer()
{
    abandonPage();
    const std::optional<qint64> build = GetBuildNumber();
    // A version without a build number names no notice page; nothing to load this tick.
    if (!build)
        return;
    m_requested = QUrl(NoticeLines::noticePageAddress(m_base, *build));
    m_body.clear();
    m_tooLarge = false;

    QNetworkRequest request(m_requested);
    // A redirected page is not the notice page; its status is seen, not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    m_reply = m_network.get(request);
    m_reply->setReadBufferSize(MaxPageBytes + 1);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaxPageBytes) {
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &NoticeHandlers::readPage);
    connect(m_reply, &QNetworkReply::finished, this, &NoticeHandlers::webadsDownloadComplete);
    m_deadline.start();
}

void NoticeHandlers::readPage()
{
    if (!m_reply)
        return;
    m_body += m_reply->read(MaxPageBytes + 1 - m_body.size());
    if (m_body.size() > MaxPageBytes) {
        m_tooLarge = true;
        m_body.clear();
        m_reply->abort(); // finished arrives from inside abort()
    }
}

void NoticeHandlers::webadsDownloadComplete()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    m_deadline.stop();
    if (reply) {
        if (!m_tooLarge && reply->error() == QNetworkReply::NoError)
            m_body += reply->read(MaxPageBytes + 1 - m_body.size());
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const std::optional<qint64> build = GetBuildNumber();
        const bool takeIn = reply->isFinished() && reply->error() == QNetworkReply::NoError &&
                            status >= 200 && status < 300 && !m_tooLarge &&
                            m_body.size() <= MaxPageBytes && build &&
                            reply->url() == QUrl(NoticeLines::noticePageAddress(m_base, *build));
        if (takeIn) {
            m_lines =
                NoticeLines::split(HtmlText::pageText(m_body, reply->rawHeader("Content-Type")));
            m_w.memads->setPlainText(m_lines.join(u'\n'));
        }
        m_body.clear();
        reply->disconnect(this);
        reply->deleteLater();
    }
    interpretLines();
    emit downloadHandled();
}

void NoticeHandlers::interpretLines()
{
    const NoticeLines::Reading reading =
        NoticeLines::read(m_lines, m_versionNoticePending, GetBuildNumber());
    if (!reading.hasLines) {
        m_noticeLink.clear();
        return;
    }
    if (reading.showReminder) {
        m_versionNoticePending = false;
        m_toast->setText(reading.reminderText);
        m_toast->ShowPopUp();
    }
    m_w.StatusBar->setPanelText(NoticePanel, reading.panelText);
    m_noticeLink = reading.link;
}

void NoticeHandlers::StatusBarClick(QPoint localPos)
{
    const StatusPanels *bar = m_w.StatusBar;
    const int x = localPos.x();
    int left = 0;
    for (int panel = 0; panel < bar->panelCount(); ++panel) {
        const bool last = panel == bar->panelCount() - 1;
        const int width = last ? bar->width() : bar->panelWidth(panel);
        if (left <= x && x < left + width) {
            if (panel == 0) {
                m_links.open(QUrl(NoticeLines::productPageAddress(m_base)));
            } else if (panel == 1) {
                m_links.open(NoticeLines::feedbackMailUrl(SupportMail()));
            } else if (panel == NoticePanel) {
                // The link comes from the network: only web addresses are handed on.
                if (const std::optional<QUrl> link = NoticeLines::webLink(m_noticeLink))
                    m_links.open(*link);
            }
            return;
        }
        left += width;
    }
}

void NoticeHandlers::MSNVersionClick()
{
    m_links.open(QUrl(NoticeLines::productPageAddress(m_base)));
}

void NoticeHandlers::N12Click()
{
    m_links.open(QUrl(NoticeLines::productPageAddress(m_base)));
}

void NoticeHandlers::N13Click()
{
    m_links.open(NoticeLines::feedbackMailUrl(SupportMail()));
}
