// Live following on headless GNOME (support/with-gnome.sh, which this test starts around
// itself): the desktop's dialog answered once by clicks, the window following the pointer
// that the desktop's remote-desktop input moves, then a silent start with the restore token.
#include "Desktop.h"

#include <QApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

using namespace desktop;

namespace {

const QColor Orange(0xff, 0x80, 0x00);
const QColor Background(0x02, 0x3c, 0x88); // GNOME's plain desktop

// The portal's screen-share dialog, centred on the 1280x720 monitor (seen on GNOME 43 with
// one monitor, types=monitor, multiple=true, persist_mode=2): the header bar has Cancel at
// (430, 249) and Share at (852, 248); the one monitor's row is at (640, 402). Share is pale
// until a row is chosen, then the accent blue; clicking a row again unchooses it.
const QPoint ShareButton(852, 248);
const QPoint MonitorRow(640, 402);
const QColor ShareDisabled(0x90, 0xb7, 0xe7);
const QColor ShareEnabled(0x35, 0x84, 0xe4);

bool isLive(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("live")).toBool();
}

bool shareButtonIs(QColor colour, int timeoutMs)
{
    return waitForScreen([&](const QImage &s) { return looksLike(s.pixel(ShareButton), colour); },
                         timeoutMs);
}

// A corner of the screen that shows the bare desktop, away from both windows.
QPoint bareCorner(const ColourWindow &window)
{
    const QImage screen = screenshot();
    if (screen.isNull())
        return {};
    for (QPoint at : {QPoint(1260, 700), QPoint(20, 700), QPoint(1260, 60), QPoint(20, 60)})
        if (!window.screenRect().contains(at) && looksLike(screen.pixel(at), Background, 0))
            return at;
    return {};
}

} // namespace

class tst_desktop_gnome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void liveFollow_firstStartAsksThenFollows();
    void liveFollow_restoreTokenStartsSilently();
    void liveFollow_staleTokenAsksAgainAndIsReplaced();

private:
    void answerDialog();

    ColourWindow m_window{Orange, QSize(480, 320)};
    Program m_program;
};

void tst_desktop_gnome::initTestCase()
{
    QVERIFY(qEnvironmentVariableIsSet("COLVANE_TEST_POINTER"));
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    QTest::qWait(500); // mutter's opening animation
    QVERIFY2(!m_window.locate().isNull(), "the pointer never reached the colour window");
    m_program.writeSettings("[Options]\nLiveFollow=1\n");
}

// A test that failed half-way leaves no program running into the next.
void tst_desktop_gnome::init()
{
    if (m_program.isRunning())
        QVERIFY(m_program.terminate());
}

// The desktop's dialog: choose the monitor, then share; following starts.
void tst_desktop_gnome::answerDialog()
{
    QVERIFY2(shareButtonIs(ShareDisabled, 15000), "the screen-share dialog did not show");
    QVERIFY(!isLive(m_program.probe()));
    QVERIFY(click(MonitorRow));
    QVERIFY(shareButtonIs(ShareEnabled, 5000));
    QVERIFY(click(ShareButton));
    QVERIFY2(m_program.waitForProbe(isLive, 10000), m_program.standardError().constData());
}

void tst_desktop_gnome::liveFollow_firstStartAsksThenFollows()
{
    QVERIFY(m_program.start());
    // The item is on once the desktop has said it can share the pointer.
    QVERIFY(m_program.waitForProbe(
        [](const QJsonObject &p) {
            return p.value(QStringLiteral("MLiveFollow")).toObject().value("enabled").toBool();
        },
        10000));

    // The desktop asks once.
    answerDialog();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_program.probe()
                .value(QStringLiteral("MLiveFollow"))
                .toObject()
                .value("checked")
                .toBool());

    // Over the colour window, where it is the topmost window, then over the bare desktop.
    const QRect inside = m_window.screenRect().adjusted(20, 20, -20, -20);
    QPoint over;
    for (QPoint at : {inside.topLeft(), inside.topRight(), inside.bottomLeft(),
                      inside.bottomRight(), inside.center()})
        if (m_window.isTopmostAt(at)) {
            over = at;
            break;
        }
    QVERIFY2(!over.isNull(), "the program's window covers the colour window");
    QJsonObject shown = m_program.follow(over);
    QCOMPARE(shown.value(QStringLiteral("lab_xy")).toString(), coordinates(over));
    QCOMPARE(shown.value(QStringLiteral("lab_rgb")).toString(), rgbText(Orange));
    QVERIFY(shown.value(QStringLiteral("magnifier")).toBool());

    const QPoint bare = bareCorner(m_window);
    QVERIFY2(!bare.isNull(), "no corner of the desktop is bare");
    shown = m_program.follow(bare);
    QCOMPARE(shown.value(QStringLiteral("lab_xy")).toString(), coordinates(bare));
    QCOMPARE(shown.value(QStringLiteral("lab_rgb")).toString(), rgbText(Background));
    QVERIFY(shown.value(QStringLiteral("magnifier")).toBool());

    QVERIFY(m_program.terminate());
    const QByteArray settings = m_program.readSettings();
    QVERIFY2(settings.contains("LiveFollow=1"), settings.constData());
    QVERIFY2(QRegularExpression(QStringLiteral("ScreenCastToken=\\S+"))
                 .match(QString::fromUtf8(settings))
                 .hasMatch(),
             settings.constData());
}

void tst_desktop_gnome::liveFollow_restoreTokenStartsSilently()
{
    if (!m_program.readSettings().contains("ScreenCastToken="))
        QSKIP("no token from the first start");
    QVERIFY(m_program.start());
    // No click: the token restores the share without the dialog.
    QVERIFY2(m_program.waitForProbe(isLive, 5000), m_program.standardError().constData());
    QVERIFY2(!shareButtonIs(ShareDisabled, 0), "the dialog asked again");

    QTest::qWait(1000); // mutter's opening animation of the program's window
    const QPoint bare = bareCorner(m_window);
    QVERIFY2(!bare.isNull(), "no corner of the desktop is bare");
    const QJsonObject shown = m_program.follow(bare);
    QCOMPARE(shown.value(QStringLiteral("lab_xy")).toString(), coordinates(bare));
    QCOMPARE(shown.value(QStringLiteral("lab_rgb")).toString(), rgbText(Background));
    QVERIFY(m_program.terminate());
}

// A token the desktop no longer knows: it asks again, and the new token takes its place.
void tst_desktop_gnome::liveFollow_staleTokenAsksAgainAndIsReplaced()
{
    m_program.writeSettings("[Options]\nLiveFollow=1\nScreenCastToken=no-longer-known\n");
    QVERIFY(m_program.start());
    answerDialog();
    if (QTest::currentTestFailed())
        return;
    const QString settings = QString::fromUtf8(m_program.readSettings());
    QVERIFY2(
        QRegularExpression(QStringLiteral("ScreenCastToken=\\S+")).match(settings).hasMatch() &&
            !settings.contains(u"no-longer-known"),
        qPrintable(settings));
    QVERIFY(m_program.terminate());
}

int main(int argc, char *argv[])
{
    enter("gnome", COLVANE_WITH_GNOME, argc, argv);
    QApplication app(argc, argv);
    tst_desktop_gnome test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_gnome.moc"
