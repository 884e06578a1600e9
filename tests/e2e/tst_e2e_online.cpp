// The notice page of the real program, served by the test on 127.0.0.1: a good page shows
// in the status bar; hostile servers after it leave that notice and never stall the window.
#include "E2e.h"
#include "LocalNoticeServer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace e2e;

namespace {

const QByteArray NoticePage = "<html><body>新色板上线@http://colvane.example/news<br>"
                              "\xff\xfe\xc3 broken\n<p>1</p></body></html>";

using Serve = LocalNoticeServer::Serve;

// A read of the notice page on the event loop's thread holds the window for seconds: the
// one-byte-a-second server keeps such a read waiting until the 8-s page limit. A busy
// machine delays the loop by tenths of a second (130 ms seen with a parallel build on the
// two cores, about 100 ms with both cores kept busy), so one second tells the two apart
// with room on both sides. The soak reports the exact longest stall.
constexpr qint64 BlockedMs = 1000;

// How long a pointer move takes to show in the window's coordinates. The program's
// sampler and its probe (every 50 ms) both run on its event loop, so a stall of that loop
// shows as a late answer; an undisturbed loop answers within about 80 ms.
class ResponseMonitor
{
public:
    ResponseMonitor(const QString &display, const Colvane &program) : m_program(program)
    {
        m_connection = xcb_connect(qPrintable(display), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(10);
        m_clock.start();
    }
    ~ResponseMonitor() { xcb_disconnect(m_connection); }

    int answered = 0;

    // Includes a move still unanswered.
    qint64 longestMs() const
    {
        return std::max(m_longestMs, m_waiting ? m_clock.elapsed() - m_sentAt : 0);
    }

private:
    void tick()
    {
        if (m_waiting) {
            const QString expected = QStringLiteral("[%1, %2]").arg(m_at.x()).arg(m_at.y());
            if (m_program.probe().value(QStringLiteral("lab_xy")).toString() != expected)
                return;
            m_waiting = false;
            ++answered;
            m_longestMs = std::max(m_longestMs, m_clock.elapsed() - m_sentAt);
        }
        m_at = QPoint(600 + answered % 50, 500 + answered % 7);
        xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, qint16(m_at.x()),
                         qint16(m_at.y()));
        xcb_flush(m_connection);
        m_waiting = true;
        m_sentAt = m_clock.elapsed();
    }

    const Colvane &m_program;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    QPoint m_at;
    bool m_waiting = false;
    qint64 m_sentAt = 0;
    qint64 m_longestMs = 0;
    QElapsedTimer m_clock;
    QTimer m_timer;
};

QString noticeOf(const Colvane &program)
{
    return program.probe().value(QStringLiteral("notice")).toString();
}

// The program's own record of its event loop's stalls, by wall-clock time, so that those
// of one stretch of the test can be told from the start-up's.
void collectStalls(const Colvane &program, QMap<qint64, qint64> &stalls)
{
    for (const QJsonValue stall : program.probe().value(QStringLiteral("stalls")).toArray())
        stalls.insert(stall[0].toInteger(), stall[1].toInteger());
}

qint64 longestStall(const QMap<qint64, qint64> &stalls, qint64 from, qint64 to)
{
    qint64 longest = 0;
    for (auto it = stalls.lowerBound(from); it != stalls.cend() && it.key() <= to; ++it)
        longest = std::max(longest, it.value());
    return longest;
}

} // namespace

class tst_e2e_online : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noticePage_showsThenSurvivesHostileServers();

private:
    std::unique_ptr<XServer> m_x;
};

void tst_e2e_online::initTestCase()
{
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->isRunning(), "Xvfb did not start");
}

void tst_e2e_online::noticePage_showsThenSurvivesHostileServers()
{
    LocalNoticeServer server;
    QVERIFY(server.port() != 0);
    server.page = NoticePage;
    // 100 MB without a length, as fast as the client takes it.
    server.hugeBytes = 100 * 1024 * 1024;
    QTemporaryDir dir;
    const QString binary = programCopy(dir, QStringLiteral("online"));
    Colvane program(*m_x);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("COLVANE_TEST_NOTICE_BASE"), server.base());
    QVERIFY(program.start(extra, binary));
    QVERIFY(program.waitForWindow());

    // The first tick comes ten seconds after the start.
    QVERIFY2(program.waitForProbe(
                 [](const QJsonObject &p) {
                     return p.value(QStringLiteral("notice")).toString() == u"新色板上线";
                 },
                 15000),
             qPrintable(noticeOf(program)));
    QCOMPARE(program.probe().value(QStringLiteral("NoticeLink")).toString(),
             QStringLiteral("http://colvane.example/news"));

    ResponseMonitor response(m_x->display(), program);
    QMap<qint64, qint64> stalls;
    const qint64 hostileFrom = QDateTime::currentMSecsSinceEpoch();

    // Each hostile answer gets one tick; the notice of the good page stays through all.
    for (const Serve mode : {Serve::HugeWithoutLength, Serve::OneByteASecond, Serve::RedirectLoop,
                             Serve::CutMidBody}) {
        server.mode = mode;
        const qsizetype requests = server.paths.size();
        const int finished = server.finished;
        QVERIFY2(waitFor([&] { return server.paths.size() > requests; }, 12000),
                 "no request came within a tick");
        // The program gives up or takes the answer in; either way the connection ends.
        QVERIFY2(waitFor([&] { return server.finished > finished; }, 10000),
                 qPrintable(QStringLiteral("mode %1: the connection stayed open").arg(int(mode))));
        QTest::qWait(300);
        QVERIFY(program.isRunning());
        QCOMPARE(noticeOf(program), QStringLiteral("新色板上线"));
        QCOMPARE(program.probe().value(QStringLiteral("NoticeLink")).toString(),
                 QStringLiteral("http://colvane.example/news"));
        collectStalls(program, stalls);
    }
    const qint64 hostileTo = QDateTime::currentMSecsSinceEpoch();
    const qint64 stall = longestStall(stalls, hostileFrom, hostileTo);

    qInfo("%d pointer moves shown in %lld s, the slowest after %lld ms; longest event-loop "
          "stall %lld ms",
          response.answered, (hostileTo - hostileFrom) / 1000, response.longestMs(), stall);
    QVERIFY2(stall < BlockedMs, qPrintable(QString::number(stall)));
    QVERIFY2(response.longestMs() < BlockedMs, qPrintable(QString::number(response.longestMs())));
    // The window answered throughout, not only between blocks: a loaded machine still
    // answers several times a second.
    QVERIFY2(response.answered * 1000 >= hostileTo - hostileFrom,
             qPrintable(QString::number(response.answered)));
    QVERIFY(program.terminate());
}

QTEST_GUILESS_MAIN(tst_e2e_online)
#include "tst_e2e_online.moc"
