#include "NoticeHandlers.h"

#include "HtmlText.h"
#include "MSNVersion.h"
#include "NoticeLines.h"
#include "PageFetch.h"
#include "core/FileVersion.h"
#include "core/Logging.h"
#include "platform/LinkOpener.h"
#include "skin/StatusPanels.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>

namespace {

// Index of the third panel, which shows the notice text and, when clicked, opens the notice's
// link.
constexpr int NoticePanel = 2;

} // namespace

NoticeHandlers::NoticeHandlers(const Widgets &widgets, LinkOpener &links, QString baseAddress,
                               QString programDir, QObject *parent)
    : QObject(parent), m_w(widgets), m_links(links), m_base(std::move(baseAddress)),
      m_versionText(FileVersionText()), m_programDir(std::move(programDir)),
      m_toast(std::make_unique<MSNVersion>())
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
        qCDebug(lcNotice, "no notice page within %d ms: given up", m_deadline.interval());
        // Handled as any other failed load.
        abandonPage();
        webadsDownloadComplete(FetchedPage{});
    });
    connect(m_w.StatusBar, &StatusPanels::clicked, this, &NoticeHandlers::StatusBarClick);
    connect(m_w.N12, &QAction::triggered, this, &NoticeHandlers::N12Click);
    connect(m_w.N13, &QAction::triggered, this, &NoticeHandlers::N13Click);
    connect(m_toast.get(), &MSNVersion::clicked, this, &NoticeHandlers::MSNVersionClick);
    connect(&m_links, &LinkOpener::failed, this, [this](const QUrl &url, const QString &reason) {
        emit message(cannotOpenText(url, reason));
    });
}

QString NoticeHandlers::feedbackSubject()
{
    return tr("Kevra屏幕取色精灵软件用户意见或建议");
}

QString NoticeHandlers::cannotOpenText(const QUrl &url, const QString &reason)
{
    if (url.scheme().compare(u"mailto", Qt::CaseInsensitive) == 0)
        return tr("cannot write a mail to %1: %2").arg(url.path(), reason);
    return tr("cannot open %1: %2").arg(url.toDisplayString(), reason);
}

NoticeHandlers::~NoticeHandlers()
{
    // The callback handed to the fetcher captures this, so a running load is given up before the
    // members are destroyed.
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
    m_loading = false;
    if (m_fetch)
        m_fetch->abandon();
}

bool NoticeHandlers::pageFetchLoaded()
{
    // Once loaded, the library is kept. After a failure the next tick tries again, but the
    // exchange below lets the message out only the first time.
    if (m_fetch)
        return true;
    QString error;
    m_fetch = loadPageFetch(m_programDir, &error);
    if (!m_fetch && !std::exchange(m_saidFetchMissing, true)) {
        // The loader's reason is the system's own text, in English: for the log alone.
        qCWarning(lcApp) << "page fetch library:" << error;
        printUserMessage(
            tr("cannot load the page fetch library libcolvane-fetch.so: no notices are shown"));
    }
    return bool(m_fetch);
}

void NoticeHandlers::TimeadsTimer()
{
    // Comes before the early return, so at most one load is pending, and none is left over when
    // this tick cannot start its own.
    abandonPage();
    const std::optional<qint64> build = GetBuildNumber();
    // A version without a build number names no notice page; nothing to load this tick.
    if (!build || !pageFetchLoaded())
        return;
    // Must be set before an answer arrives, because webadsDownloadComplete takes in a page only
    // while this is true.
    m_loading = true;
    m_fetch->get(QUrl(NoticeLines::noticePageAddress(m_base, *build)), MaxPageBytes,
                 [this](const FetchedPage &page) { webadsDownloadComplete(page); });
    m_deadline.start();
}

void NoticeHandlers::webadsDownloadComplete(const FetchedPage &page)
{
    m_deadline.stop();
    if (page.tooLarge)
        qCDebug(lcNotice,
                "the notice page went past its limit and was cut off (%lld bytes taken in)",
                static_cast<long long>(page.received));
    if (std::exchange(m_loading, false)) {
        const std::optional<qint64> build = GetBuildNumber();
        const bool takeIn = page.finished && page.status >= 200 && page.status < 300 &&
                            !page.tooLarge && page.body.size() <= MaxPageBytes && build &&
                            page.url == QUrl(NoticeLines::noticePageAddress(m_base, *build));
        if (takeIn) {
            m_lines = NoticeLines::split(HtmlText::pageText(page.body, page.contentType));
            m_w.memads->setPlainText(m_lines.join(u'\n'));
        }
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
        // On the main window's screen, where the user is looking.
        m_toast->ShowPopUp(m_w.StatusBar->window()->screen());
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
                m_links.open(NoticeLines::feedbackMailUrl(SupportMail(), feedbackSubject()));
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

// The toast has already hidden itself when this runs. It opens the product page, not the link from
// the notice.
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
    m_links.open(NoticeLines::feedbackMailUrl(SupportMail(), feedbackSubject()));
}
