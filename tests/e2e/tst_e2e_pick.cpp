// `colvane --pick` on X11 with no copy running: a full-screen grab of the frozen screen,
// a click prints the pixel's value in the stored format, a right click prints nothing.
#include "E2e.h"
#include "PrivateSessionBus.h"

#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using namespace e2e;
using namespace Qt::StringLiterals;

namespace {

const QRect Tile(200, 150, 120, 90);
const QColor Blue(0, 128, 255);

} // namespace

class tst_e2e_pick : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pickAlone_printsTheClickedPixelInTheStoredFormat_data();
    void pickAlone_printsTheClickedPixelInTheStoredFormat();
    void pickAlone_rightClickCancels();
    void pickAlone_withStandardOutputClosed_picksAndEnds();
    void pickAlone_valueThatCannotBeWritten_failsWithALine();
    void pickRequest_toAStoppedCopy_isDroppedWhenItResumes();
    void formatNames_answeredWithoutADisplay_data();
    void formatNames_answeredWithoutADisplay();

private:
    // Starts `colvane --pick` with settings of its own and waits for the frozen screen.
    bool startPick(QProcess &pick, QTemporaryDir &home, const QByteArray &settings,
                   const QStringList &options = {});
    // The same through a shell that starts it with redirections, e.g. ">&-".
    bool startRedirectedPick(QProcess &pick, QTemporaryDir &home, const QString &redirections);

    std::unique_ptr<XServer> m_x;
};

void tst_e2e_pick::initTestCase()
{
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->isRunning(), "Xvfb did not start");
}

bool tst_e2e_pick::startPick(QProcess &pick, QTemporaryDir &home, const QByteArray &settings,
                             const QStringList &options)
{
    QProcessEnvironment env = m_x->environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("HOME"), home.path());
    // No session bus: no running copy can be asked, so the command picks by itself.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QFile file(home.filePath(QStringLiteral("Colvane.ini")));
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
        return false;
    file.close();
    pick.setProcessEnvironment(env);
    pick.start(QStringLiteral(COLVANE_BIN), QStringList{QStringLiteral("--pick")} + options);
    return pick.waitForStarted() && waitForWindowNamed(*m_x, QStringLiteral("^colvane pick$"));
}

bool tst_e2e_pick::startRedirectedPick(QProcess &pick, QTemporaryDir &home,
                                       const QString &redirections)
{
    QProcessEnvironment env = m_x->environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("HOME"), home.path());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    pick.setProcessEnvironment(env);
    pick.start(QStringLiteral("sh"),
               {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --pick ") + redirections,
                QStringLiteral(COLVANE_BIN)});
    return pick.waitForStarted() && waitForWindowNamed(*m_x, QStringLiteral("^colvane pick$"));
}

void tst_e2e_pick::pickAlone_printsTheClickedPixelInTheStoredFormat_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("saidOnce"); // a line standard error holds exactly once
    QTest::addColumn<QPoint>("at");
    QTest::newRow("no settings: RGB")
        << QByteArray() << QStringList() << QStringLiteral("0,128,255\n") << QString() << QPoint();
    // On the tile's corner pixel, where a square would take in the desktop around it: a
    // stored size that is no sample size is one pixel, as in the window.
    for (const char *size : {"2", "4"})
        QTest::newRow(qPrintable(u"SampleSize="_s + QLatin1String(size)))
            << "[Options]\r\nSampleSize=" + QByteArray(size) + "\r\n"
            << QStringList() << QStringLiteral("0,128,255\n") << QString() << Tile.topLeft();
    QTest::newRow("HTML") << QByteArray("[Options]\r\nComboxIndex=1\r\n") << QStringList()
                          << QStringLiteral("#0080FF\n") << QString() << QPoint();
    // An index that names no format still prints a value: an empty line reads as a cancel.
    QTest::newRow("no format") << QByteArray("[Options]\r\nComboxIndex=-1\r\n") << QStringList()
                               << QStringLiteral("0,128,255\n") << QString() << QPoint();
    // The option wins over the stored format (oklch of #0080ff by colorjs.io 0.7.1).
    QTest::newRow("--format oklch")
        << QByteArray("[Options]\r\nComboxIndex=1\r\n")
        << QStringList{QStringLiteral("--format"), QStringLiteral("oklch")}
        << QStringLiteral("oklch(61.52% 0.2108 256.1)\n") << QString() << QPoint();
    // The user's templates, by an awkward name or stored by name behind a broken one that
    // is skipped with one line.
    const QByteArray templates = "[Templates]\r\nName1=Broken\r\nText1={Q}\r\n"
                                 "Name2=\"Android 色\"\r\nText2=\"Color(0xFF{RR}{GG}{BB})\"\r\n";
    QTest::newRow("--format template")
        << templates << QStringList{QStringLiteral("--format"), QStringLiteral("Android 色")}
        << QStringLiteral("Color(0xFF0080FF)\n") << QStringLiteral("Broken") << QPoint();
    QTest::newRow("stored template")
        << templates + "[Options]\r\nComboxIndex=13\r\nFormatTemplate=Android 色\r\n"
        << QStringList() << QStringLiteral("Color(0xFF0080FF)\n") << QStringLiteral("Broken")
        << QPoint();
}

void tst_e2e_pick::pickAlone_printsTheClickedPixelInTheStoredFormat()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, options);
    QFETCH(QString, printed);
    QFETCH(QString, saidOnce);
    QFETCH(QPoint, at);
    ColourBoard board(*m_x, {{Tile, Blue}});
    QTemporaryDir home;
    QProcess pick;
    QVERIFY(startPick(pick, home, settings, options));
    QVERIFY(moveByDevice(*m_x, at.isNull() ? Tile.center() : at));
    QVERIFY(xdotool(*m_x, {QStringLiteral("click"), QStringLiteral("1")}));
    QVERIFY(pick.waitForFinished(10000));
    QCOMPARE(pick.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(pick.readAllStandardOutput()), printed);
    if (!saidOnce.isEmpty())
        QCOMPARE(QString::fromUtf8(pick.readAllStandardError()).count(saidOnce), 1);
}

void tst_e2e_pick::pickAlone_rightClickCancels()
{
    ColourBoard board(*m_x, {{Tile, Blue}});
    QTemporaryDir home;
    QProcess pick;
    QVERIFY(startPick(pick, home, {}));
    QVERIFY(moveByDevice(*m_x, Tile.center()));
    QVERIFY(xdotool(*m_x, {QStringLiteral("click"), QStringLiteral("3")}));
    QVERIFY(pick.waitForFinished(10000));
    QCOMPARE(pick.exitCode(), 1);
    QCOMPARE(pick.readAllStandardOutput(), QByteArray());
}

// Standard output closed once became the X connection: the value went into it, and the
// frozen screen stayed over everything, deaf to Escape.
void tst_e2e_pick::pickAlone_withStandardOutputClosed_picksAndEnds()
{
    ColourBoard board(*m_x, {{Tile, Blue}});
    QTemporaryDir home;
    QProcess pick;
    QVERIFY(startRedirectedPick(pick, home, QStringLiteral(">&-")));
    QVERIFY(moveByDevice(*m_x, Tile.center()));
    QVERIFY(xdotool(*m_x, {QStringLiteral("click"), QStringLiteral("1")}));
    const bool ended = pick.waitForFinished(10000);
    if (!ended)
        pick.kill();
    QVERIFY2(ended, "the pick did not end");
    QCOMPARE(pick.exitStatus(), QProcess::NormalExit);
    QCOMPARE(pick.exitCode(), 0);
}

// Once exit 0, as if the value had arrived.
void tst_e2e_pick::pickAlone_valueThatCannotBeWritten_failsWithALine()
{
    ColourBoard board(*m_x, {{Tile, Blue}});
    QTemporaryDir home;
    QProcess pick;
    QVERIFY(startRedirectedPick(pick, home, QStringLiteral("> /dev/full")));
    QVERIFY(moveByDevice(*m_x, Tile.center()));
    QVERIFY(xdotool(*m_x, {QStringLiteral("click"), QStringLiteral("1")}));
    QVERIFY(pick.waitForFinished(10000));
    QCOMPARE(pick.exitCode(), 1);
    // Qt may have its own say on the line before.
    const QStringList said = QString::fromUtf8(pick.readAllStandardError())
                                 .split(u'\n')
                                 .filter(QRegularExpression(QStringLiteral("^colvane: ")));
    QCOMPARE(said, QStringList{QStringLiteral("colvane: ") +
                               designed("StandardStreams", "cannot write to standard output: %1")
                                   .arg(QStringLiteral("No space left on device"))});
}

// A copy stopped (SIGSTOP) took the request once it resumed, after the asking command had
// given up on it and picked by itself: a pick nobody asked for any more.
void tst_e2e_pick::pickRequest_toAStoppedCopy_isDroppedWhenItResumes()
{
    PrivateSessionBus bus;
    QVERIFY(bus.start());
    QProcessEnvironment onBus;
    onBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    Colvane running(*m_x);
    QVERIFY(running.start(onBus));
    QVERIFY(running.waitForWindow());
    QTest::qWait(300); // the name on the bus
    const auto frozen = [](const QJsonObject &p) {
        return p.value(QStringLiteral("frozen")).toBool();
    };
    QProcessEnvironment env = m_x->environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), running.configDir());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());

    // In time: the running copy picks, the command ends at once.
    QProcess ask;
    ask.setProcessEnvironment(env);
    ask.start(QStringLiteral(COLVANE_BIN), {QStringLiteral("--pick")});
    QVERIFY(ask.waitForFinished(10000));
    QCOMPARE(ask.exitCode(), 0);
    QVERIFY(running.waitForProbe(frozen));
    QVERIFY(xdotool(*m_x, {QStringLiteral("key"), QStringLiteral("Escape")}));
    QVERIFY(running.waitForProbe([&](const QJsonObject &p) { return !frozen(p); }));

    // Late: the command waits, then picks by itself and is cancelled.
    ::kill(pid_t(running.processId()), SIGSTOP);
    QProcess late;
    late.setProcessEnvironment(env);
    late.start(QStringLiteral(COLVANE_BIN), {QStringLiteral("--pick")});
    QVERIFY2(waitForWindowNamed(*m_x, QStringLiteral("^colvane pick$"), 10000),
             "the command did not pick by itself");
    QVERIFY(xdotool(*m_x, {QStringLiteral("key"), QStringLiteral("Escape")}));
    QVERIFY(late.waitForFinished(10000));
    QCOMPARE(late.exitCode(), 1);
    ::kill(pid_t(running.processId()), SIGCONT);
    QVERIFY2(!running.waitForProbe(frozen, 2000), "the resumed copy picked");
    QVERIFY(running.terminate());
}

void tst_e2e_pick::formatNames_answeredWithoutADisplay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output"); // a line of standard output, or of error for 2
    QTest::newRow("help lists the templates after the built-ins")
        << QStringLiteral("help") << 0 << QStringLiteral("\nmine      {rr}{gg}{bb}\n");
    QTest::newRow("a name with a place marker of its own")
        << QStringLiteral("help") << 0 << QStringLiteral("\nSwift%2   UIColor({r})\n");
    QTest::newRow("a template name is exact")
        << QStringLiteral("MINE") << 2 << QStringLiteral("MINE");
}

void tst_e2e_pick::formatNames_answeredWithoutADisplay()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, output);
    QTemporaryDir home;
    QFile file(home.filePath(QStringLiteral("Colvane.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Templates]\nName1=mine\nText1={rr}{gg}{bb}\nName2=Swift%2\nText2=UIColor({r})\n");
    file.close();
    QProcessEnvironment env = m_x->environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess colvane;
    colvane.setProcessEnvironment(env);
    colvane.start(QStringLiteral(COLVANE_BIN),
                  {QStringLiteral("--pick"), QStringLiteral("--format"), name});
    QVERIFY(colvane.waitForFinished(10000));
    QCOMPARE(colvane.exitCode(), status);
    const QString printed = QString::fromUtf8(status == 0 ? colvane.readAllStandardOutput()
                                                          : colvane.readAllStandardError());
    QVERIFY2(printed.contains(output), qPrintable(printed));
}

QTEST_GUILESS_MAIN(tst_e2e_pick)
#include "tst_e2e_pick.moc"
