#include "LocalNoticeServer.h"
#include "LoopWatch.h"
#include "RecordingLinkOpener.h"
#include "StandardErrorCapture.h"
#include "core/FileVersion.h"
#include "online/MSNVersion.h"
#include "online/NoticeHandlers.h"
#include "online/NoticeLines.h"
#include "ui_TFormGetcolor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using NoticeServer = LocalNoticeServer;

// Four lines parted by <br>: notice and link joined by @, a second line, the newest build number,
// and the reminder text. Build 133 equals the version set in init(), so this page announces
// nothing new.
const QString GoodPage = u"好消息@http://colvane.example/news<br>第二行<br>133<br>无"_s;

// The resident size of this process, in bytes.
qint64 residentBytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(NoticeServer::Serve)

class tst_NoticeHandlers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void page_setsNoticeAndLink_fromRequestedAddress();
    void newerBuild_remindsOnceWithLine4();
    void badResponse_keepsPreviousLines_data();
    void badResponse_keepsPreviousLines();
    void chunkedPage_isTakenIn();
    void hostileServer_isCutOffBeforeTheDeadlineHoldingLittle_data();
    void hostileServer_isCutOffBeforeTheDeadlineHoldingLittle();
    void downloadBeforeAnyPage_clearsLinkKeepsPanel();
    void noticeTimer_fetchesOnlyOnceStarted();
    void cookies_areNeitherKeptNorSent();
    void pageFetchLibraryMissing_saidOnceAndNothingFetched();
    void statusBarClick_opensPanelLink_data();
    void statusBarClick_opensPanelLink();
    void helpMenuAndToast_openFixedLinks();
    void toast_slidesInAtDesktopCornerAndAway();
    void linkThatCannotBeOpened_isSaid();

private:
    void fetch();

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<Ui::TFormGetcolor> m_ui;
    std::unique_ptr<RecordingLinkOpener> m_links;
    std::unique_ptr<NoticeServer> m_server;
    std::unique_ptr<NoticeHandlers> m_notices;
};

// The handlers come last because they take the widgets, the link opener and the server's address.
void tst_NoticeHandlers::init()
{
    m_window = std::make_unique<QWidget>();
    m_ui = std::make_unique<Ui::TFormGetcolor>();
    m_ui->setupUi(m_window.get());
    m_links = std::make_unique<RecordingLinkOpener>();
    m_server = std::make_unique<NoticeServer>();
    m_server->page = GoodPage.toUtf8();
    m_notices = std::make_unique<NoticeHandlers>(
        NoticeHandlers::Widgets{m_ui->StatusBar, m_ui->memads, m_ui->N12, m_ui->N13}, *m_links,
        m_server->base(), QCoreApplication::applicationDirPath());
    // The last part, 133, is the build: it is sent as id=133 and compared with the page's third
    // line.
    m_notices->setVersionText(u"1.4.6.133"_s);
}

// The handlers go first, as they use the widgets and the link opener. The opener stays until the
// next init() replaces it, when nothing refers to it any more.
void tst_NoticeHandlers::cleanup()
{
    m_notices.reset();
    m_server.reset();
    m_ui.reset();
    m_window.reset();
}

void tst_NoticeHandlers::fetch()
{
    // The spy is set up before the download starts, so the signal cannot be missed. It is awaited
    // for bad pages as well, so downloadHandled has to come after failures too.
    QSignalSpy handled(m_notices.get(), &NoticeHandlers::downloadHandled);
    m_notices->TimeadsTimer();
    QVERIFY(handled.wait(5000));
}

void tst_NoticeHandlers::page_setsNoticeAndLink_fromRequestedAddress()
{
    fetch();
    // Exactly one request, carrying the build number from the version text.
    QCOMPARE(m_server->paths, QList<QByteArray>{"/derove/softurl/ColvaneAds.asp?id=133"});
    QCOMPARE(m_ui->StatusBar->panelText(2), u"好消息"_s);
    QCOMPARE(m_notices->noticeLink(), u"http://colvane.example/news"_s);
    QCOMPARE(m_notices->lines().size(), 4);
    QCOMPARE(m_ui->memads->toPlainText(), m_notices->lines().join(u'\n'));
    QVERIFY(m_notices->versionNoticePending()); // build 133 is not newer
    QCOMPARE(m_notices->toast().phase(), MSNVersion::Phase::Hidden);
}

// The reminder opens at the corner of the main window's screen, the last one where there are
// several (the test runs on two screens too).
void tst_NoticeHandlers::newerBuild_remindsOnceWithLine4()
{
    QScreen *screen = QGuiApplication::screens().constLast();
    m_window->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->screen(), screen);
    m_server->page = "a@http://colvane.example/a<br><br>134<br>发现新版本点击这里";
    fetch();
    QVERIFY(!m_notices->versionNoticePending());
    QCOMPARE(m_notices->toast().text(), u"发现新版本点击这里"_s);
    QVERIFY(m_notices->toast().isVisible());
    QCOMPARE(m_notices->toast().phase(), MSNVersion::Phase::SlidingIn);
    QVERIFY(screen->availableGeometry().contains(m_notices->toast().restingGeometry()));

    // A later page announcing an even newer build shows nothing more in this run.
    m_notices->toast().hide();
    m_server->page = "b@http://colvane.example/b<br><br>200<br>再次提醒";
    fetch();
    QCOMPARE(m_ui->StatusBar->panelText(2), u"b"_s);
    QCOMPARE(m_notices->toast().text(), u"发现新版本点击这里"_s);
    QVERIFY(!m_notices->toast().isVisible());
}

void tst_NoticeHandlers::badResponse_keepsPreviousLines_data()
{
    QTest::addColumn<NoticeServer::Serve>("mode");
    QTest::newRow("redirect") << NoticeServer::Serve::Redirect;
    QTest::newRow("404") << NoticeServer::Serve::NotFound;
    QTest::newRow("10 MB page") << NoticeServer::Serve::Huge;
    QTest::newRow("10 MB page without length") << NoticeServer::Serve::HugeWithoutLength;
    QTest::newRow("server never answers") << NoticeServer::Serve::Silent;
}

void tst_NoticeHandlers::badResponse_keepsPreviousLines()
{
    QFETCH(NoticeServer::Serve, mode);
    // A good page first, so that there are lines to keep.
    fetch();
    const QStringList previous = m_notices->lines();
    // Show that the kept lines are read again, not merely left alone.
    m_ui->StatusBar->setPanelText(2, u"changed"_s);
    m_notices->setNoticeLink(u"changed"_s);

    m_server->mode = mode;
    // Far below the 3000 ms checked later, so the silent server is given up by this limit and not
    // by the test's own 5000 ms wait.
    m_notices->setTimeLimit(400);
    // Created after the good fetch, so only the bad one is measured.
    LoopWatch watch;
    QElapsedTimer took;
    took.start();
    fetch();
    QVERIFY2(took.elapsed() < 3000, "a bad page must be given up quickly");
    QVERIFY2(watch.worstGap() < 500,
             qPrintable(u"event loop stalled for %1 ms"_s.arg(watch.worstGap())));
    QCOMPARE(m_notices->lines(), previous);
    QCOMPARE(m_ui->StatusBar->panelText(2), u"好消息"_s);
    QCOMPARE(m_notices->noticeLink(), u"http://colvane.example/news"_s);
    QVERIFY(m_notices->versionNoticePending()); // the lure announces build 999
    // The redirect must not be followed: its target is never requested.
    QVERIFY(!m_server->paths.contains("/moved"));
}

void tst_NoticeHandlers::chunkedPage_isTakenIn()
{
    m_server->mode = NoticeServer::Serve::Chunked;
    fetch();
    QCOMPARE(m_notices->lines().size(), 4);
    QCOMPARE(m_ui->StatusBar->panelText(2), u"好消息"_s);
}

void tst_NoticeHandlers::hostileServer_isCutOffBeforeTheDeadlineHoldingLittle_data()
{
    QTest::addColumn<NoticeServer::Serve>("mode");
    // Each once went on until the deadline, memory growing by a megabyte a second (the
    // header lines, the status line) or a core kept busy (all of them).
    QTest::newRow("header lines") << NoticeServer::Serve::EndlessHeaders;
    QTest::newRow("status line") << NoticeServer::Serve::EndlessStatusLine;
    QTest::newRow("100 Continue") << NoticeServer::Serve::EndlessContinue;
    QTest::newRow("body") << NoticeServer::Serve::EndlessBody;
}

// A server that sends without end is cut off by the cap on what one fetch takes in, long
// before the deadline, and the next tick starts afresh.
void tst_NoticeHandlers::hostileServer_isCutOffBeforeTheDeadlineHoldingLittle()
{
    QFETCH(NoticeServer::Serve, mode);
    fetch();
    const QStringList previous = m_notices->lines();
    m_server->mode = mode;
    QLoggingCategory::setFilterRules(u"colvane.notice.debug=true"_s);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"went past its limit"_s));
    const qint64 before = residentBytes();
    qint64 peak = before;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] { peak = std::max(peak, residentBytes()); });
    look.start(20);
    QElapsedTimer took;
    took.start();
    QSignalSpy handled(m_notices.get(), &NoticeHandlers::downloadHandled);
    m_notices->TimeadsTimer();
    QVERIFY(handled.wait(NoticeHandlers::PageTimeLimit + 2000));
    QVERIFY2(took.elapsed() < NoticeHandlers::PageTimeLimit,
             qPrintable(u"given up only by the deadline, after %1 ms"_s.arg(took.elapsed())));
    // What the server could hand over once the fetch stopped taking it: socket buffers.
    QVERIFY2(m_server->streamed < 8 * 1024 * 1024,
             qPrintable(u"%1 bytes taken"_s.arg(m_server->streamed)));
    QVERIFY2(peak - before < 16 * 1024 * 1024,
             qPrintable(u"resident size grew by %1 bytes"_s.arg(peak - before)));
    QVERIFY(QTest::qWaitFor([&] { return m_server->finished == 2; })); // the client closed
    QLoggingCategory::setFilterRules({});
    QCOMPARE(m_notices->lines(), previous);

    m_server->mode = NoticeServer::Serve::Numbered;
    fetch();
    QCOMPARE(m_ui->StatusBar->panelText(2), u"第3条公告"_s);
}

// With no lines kept from an earlier page, a failure clears the link but leaves the panel text,
// unlike the case above, where both are set again from the kept lines.
void tst_NoticeHandlers::downloadBeforeAnyPage_clearsLinkKeepsPanel()
{
    m_server->mode = NoticeServer::Serve::NotFound;
    m_ui->StatusBar->setPanelText(2, u"keep"_s);
    m_notices->setNoticeLink(u"http://colvane.example/stale"_s);
    fetch();
    QVERIFY(m_notices->lines().isEmpty());
    QCOMPARE(m_ui->StatusBar->panelText(2), u"keep"_s);
    QCOMPARE(m_notices->noticeLink(), QString());
}

// The page is fetched every 10 s for as long as the program runs: cookies that the server (or
// anyone on the way to it) sets would pile up in memory, and go back with every request.
void tst_NoticeHandlers::cookies_areNeitherKeptNorSent()
{
    m_server->pageHeaders = "Set-Cookie: visit=1; Path=/\r\n";
    for (int i = 0; i < 3; ++i)
        fetch();
    QCOMPARE(m_server->requests.size(), 3);
    for (const QByteArray &request : std::as_const(m_server->requests))
        QVERIFY2(!request.toLower().contains("\r\ncookie:"), request.constData());
}

void tst_NoticeHandlers::noticeTimer_fetchesOnlyOnceStarted()
{
    QVERIFY(!m_notices->noticeTimerActive());
    m_notices->setInterval(50);
    // Four intervals pass without a request, so setting the interval does not start the timer.
    QTest::qWait(200);
    QVERIFY(m_server->paths.isEmpty());
    QSignalSpy handled(m_notices.get(), &NoticeHandlers::downloadHandled);
    m_notices->startNoticeTimer();
    QVERIFY(handled.wait(5000));
    QCOMPARE(m_ui->StatusBar->panelText(2), u"好消息"_s);
}

// A program installed without its page fetch library runs on: it says so once and asks
// nothing of the server.
void tst_NoticeHandlers::pageFetchLibraryMissing_saidOnceAndNothingFetched()
{
    // An empty directory given as the place to look for the library, so it cannot be found there.
    const QTemporaryDir elsewhere;
    NoticeHandlers notices(
        NoticeHandlers::Widgets{m_ui->StatusBar, m_ui->memads, m_ui->N12, m_ui->N13}, *m_links,
        m_server->base(), elsewhere.path());
    notices.setVersionText(u"1.4.6.133"_s);
    m_ui->StatusBar->setPanelText(2, u"keep"_s);
    StandardErrorCapture standardError;
    notices.TimeadsTimer();
    notices.TimeadsTimer();
    // Gives a request sent by mistake time to reach the server before paths is checked.
    QTest::qWait(300);
    QCOMPARE(standardError.text().count(u"libcolvane-fetch.so"_s), 1);
    QVERIFY(m_server->paths.isEmpty());
    QCOMPARE(m_ui->StatusBar->panelText(2), u"keep"_s);
}

void tst_NoticeHandlers::statusBarClick_opensPanelLink_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("noticeLink");
    QTest::addColumn<QString>("opened"); // empty: nothing opens
    const QString product = u"/derove/softurl/Colvane.htm"_s;
    const QString mail =
        NoticeLines::feedbackMailUrl(SupportMail(), NoticeHandlers::feedbackSubject()).toString();
    const QString link = u"http://colvane.example/news?id=1"_s;
    QTest::newRow("x 0: product page") << 0 << link << product;
    QTest::newRow("x 85: product page") << 85 << link << product;
    QTest::newRow("x 86: mail") << 86 << link << mail;
    QTest::newRow("x 243: mail") << 243 << link << mail;
    QTest::newRow("x 244: notice link") << 244 << link << link;
    QTest::newRow("far right: notice link") << 400 << link << link;
    QTest::newRow("https notice link")
        << 300 << u"https://colvane.example/x"_s << u"https://colvane.example/x"_s;
    QTest::newRow("empty notice link") << 244 << QString() << QString();
    QTest::newRow("file link refused") << 244 << u"file:///etc/passwd"_s << QString();
    QTest::newRow("smb link refused") << 244 << u"smb://server/share"_s << QString();
    QTest::newRow("custom scheme refused") << 244 << u"colvane-update:run"_s << QString();
}

void tst_NoticeHandlers::statusBarClick_opensPanelLink()
{
    QFETCH(int, x);
    QFETCH(QString, noticeLink);
    QFETCH(QString, opened);
    m_notices->setNoticeLink(noticeLink);
    m_window->show();
    QTest::mouseClick(m_ui->StatusBar, Qt::LeftButton, {}, QPoint(x, 5));
    if (opened.isEmpty()) {
        QVERIFY(m_links->opened().isEmpty());
        return;
    }
    QCOMPARE(m_links->opened().size(), 1);
    const QString url = m_links->opened().first().toString();
    if (opened.startsWith(u'/'))
        QCOMPARE(url, m_server->base() + opened);
    else
        QCOMPARE(url, opened);
}

void tst_NoticeHandlers::helpMenuAndToast_openFixedLinks()
{
    const QUrl product(m_server->base() + u"/derove/softurl/Colvane.htm");
    m_ui->N12->trigger();
    m_ui->N13->trigger();
    m_notices->toast().ShowPopUp();
    QTest::mouseClick(&m_notices->toast(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(
        m_links->opened(),
        (QList<QUrl>{product,
                     NoticeLines::feedbackMailUrl(SupportMail(), NoticeHandlers::feedbackSubject()),
                     product}));
    QCOMPARE(m_notices->toast().phase(), MSNVersion::Phase::Hidden);
    QVERIFY(!m_notices->toast().isVisible());
}

void tst_NoticeHandlers::toast_slidesInAtDesktopCornerAndAway()
{
    MSNVersion &toast = m_notices->toast();
    QVERIFY(toast.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(toast.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(toast.testAttribute(Qt::WA_ShowWithoutActivating));
    // With this attribute off, the toast does not count among the windows whose closing ends the
    // program.
    QVERIFY(!toast.testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(toast.title(), u"版本提醒"_s);
    // A short stay, so that sliding out begins well within the waiting time of QTRY_COMPARE.
    toast.setTimeOut(200);
    toast.ShowPopUp();

    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect resting = toast.restingGeometry();
    QCOMPARE(resting.size(), QSize(258, 165));
    // QRect::right() is the last pixel inside, so on a desktop 1920 wide starting at 0 it is 1919,
    // and the toast's right edge rests at 1917.
    QCOMPARE(resting.right(), desk.right() - 2);
    QCOMPARE(resting.bottom(), desk.bottom() - 2);
    // It comes up out of the desktop's edge: at first only a strip of it is in view.
    QVERIFY(toast.height() < 165);
    // The bottom edge is already in its final place, so the toast grows upwards.
    QCOMPARE(toast.geometry().bottom(), resting.bottom());
    QVERIFY(QApplication::focusWidget() != &toast);

    QTRY_COMPARE(toast.phase(), MSNVersion::Phase::Shown);
    QCOMPARE(toast.geometry(), resting);
    // Sent directly, so the test does not depend on where the real pointer is. No leave event
    // follows, and the toast is still expected to slide out.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), resting.topLeft() + QPointF(5, 5));
    QApplication::sendEvent(&toast, &enter);
    QVERIFY(toast.hovered());

    QTRY_COMPARE(toast.phase(), MSNVersion::Phase::SlidingOut);
    QTRY_COMPARE(toast.phase(), MSNVersion::Phase::Hidden);
    QVERIFY(!toast.isVisible());
}

// A browser or mail program that cannot be found or started is said in one line: the
// address, or the mail's recipient, and the opener's reason.
void tst_NoticeHandlers::linkThatCannotBeOpened_isSaid()
{
    QSignalSpy said(m_notices.get(), &NoticeHandlers::message);
    m_links->refuseWith(u"no program is set up to open it"_s);
    m_ui->N12->trigger();
    m_ui->N13->trigger();
    QCOMPARE(said.size(), 2);
    QCOMPARE(said.at(0).at(0).toString(), u"cannot open "_s + m_server->base() +
                                              u"/derove/softurl/Colvane.htm: no program is set up "
                                              u"to open it"_s);
    QCOMPARE(said.at(1).at(0).toString(),
             u"cannot write a mail to "_s + SupportMail() + u": no program is set up to open it"_s);
}

QTEST_MAIN(tst_NoticeHandlers)
#include "tst_NoticeHandlers.moc"
