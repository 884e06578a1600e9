#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

class LinkOpener;
class MSNVersion;
class QAction;
class PageFetch;
struct FetchedPage;
class QPlainTextEdit;
class StatusPanels;

// The notice page fetched every ten seconds while online, the notice in the status bar's
// third panel, the once-per-run version reminder, and the fixed links of the status bar
// and the Help menu.
class NoticeHandlers : public QObject
{
    Q_OBJECT
public:
    static constexpr int NoticeInterval = 10000;
    // A page must arrive well within one tick, or it is given up; the next tick asks afresh.
    static constexpr int PageTimeLimit = 4000;
    static constexpr qint64 MaxPageBytes = 64 * 1024;

    // The widgets the notice handlers alone write.
    struct Widgets
    {
        StatusPanels *StatusBar;
        QPlainTextEdit *memads;
        QAction *N12, *N13;
    };

    // baseAddress is "http://" and the server's host; the page fetch library is looked for
    // in programDir first.
    NoticeHandlers(const Widgets &widgets, LinkOpener &links, QString baseAddress,
                   QString programDir, QObject *parent = nullptr);
    ~NoticeHandlers() override;

    // Start-up switches the timer on only when the companion library says online.
    void startNoticeTimer();
    bool noticeTimerActive() const { return m_timeads.isActive(); }
    void setInterval(int milliseconds) { m_timeads.setInterval(milliseconds); }
    void setTimeLimit(int milliseconds) { m_deadline.setInterval(milliseconds); }
    // The version text the build number is read from; the program's own by default.
    void setVersionText(const QString &versionText) { m_versionText = versionText; }
    std::optional<qint64> GetBuildNumber() const;

    // TFormGetcolor: the notice timer, Timeads.
    void TimeadsTimer();
    // TFormGetcolor: the notice page download ends, webads.
    void webadsDownloadComplete(const FetchedPage &page);
    // TFormGetcolor: a click on a panel of the status bar.
    void StatusBarClick(QPoint localPos);
    // MSNVersion: a click on the version reminder.
    void MSNVersionClick();
    // TFormGetcolor: 帮助 → 访问官方网站.
    void N12Click();
    // TFormGetcolor: 帮助 → 意见或建议.
    void N13Click();

    // The lines of the last page taken in; empty until one was.
    const QStringList &lines() const { return m_lines; }
    // The notice's link, opened by a click on its panel; empty without a notice.
    const QString &noticeLink() const { return m_noticeLink; }
    void setNoticeLink(const QString &link) { m_noticeLink = link; }
    // Whether the version reminder may still show in this run.
    bool versionNoticePending() const { return m_versionNoticePending; }
    MSNVersion &toast() { return *m_toast; }

    // The feedback mail's subject, in the program's language.
    static QString feedbackSubject();
    // What a failed open says: the address, or for the feedback mail its recipient.
    static QString cannotOpenText(const QUrl &url, const QString &reason);

signals:
    // After each finished download has been handled.
    void downloadHandled();
    // One line for the hint area: a link or the mail could not be opened.
    void message(const QString &text);

private:
    void abandonPage();
    // The page fetch library, loaded at the first page due; false (said once) without it.
    bool pageFetchLoaded();
    void interpretLines();

    Widgets m_w;
    LinkOpener &m_links;
    QString m_base;
    QString m_versionText;
    QTimer m_timeads;
    QTimer m_deadline;
    QString m_programDir;
    std::unique_ptr<PageFetch> m_fetch;
    bool m_saidFetchMissing = false;
    bool m_loading = false;
    QStringList m_lines;
    QString m_noticeLink;
    bool m_versionNoticePending = true;
    std::unique_ptr<MSNVersion> m_toast;
};
