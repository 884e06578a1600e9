// The real program in a headless sway with the real Screenshot portal (support/with-sway.sh,
// which this test starts around itself): picks from the frozen screen with a virtual
// pointer, by `colvane --pick` alone and through a running copy, a cancel, and no portal; the
// value of `--pick --copy` on the clipboard after the command, read by wl-paste.
#include "SessionHarness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

const QColor Background(0x00, 0x80, 0xff); // sway's output, see with-sway.sh
const QColor Orange(0xff, 0x80, 0x00);

bool pointer(const QByteArray &command)
{
    const bool ok = harness::sendPointerCommand(command);
    QTest::qWait(50);
    return ok;
}

bool moveTo(QPoint at)
{
    return pointer(QStringLiteral("move %1 %2 1280 720").arg(at.x()).arg(at.y()).toLatin1());
}

// The event loop may have seen the end already, when waitForFinished says false.
bool finished(QProcess &process, int timeoutMs = 5000)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(timeoutMs);
}

bool click(int button = 272)
{
    return pointer("down " + QByteArray::number(button)) &&
           pointer("up " + QByteArray::number(button));
}

// What another program reads from the clipboard (wl-paste asks the compositor's data control,
// not a window of its own); a null text when it cannot.
QString pasted()
{
    QProcess paste;
    paste.start(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")});
    if (!paste.waitForFinished(5000) || paste.exitCode() != 0)
        return {};
    return QString::fromUtf8(paste.readAllStandardOutput());
}

// A plain window of one colour, tiled by sway over the whole output.
class ColourWindow : public QWidget
{
public:
    explicit ColourWindow(QColor colour) : m_colour(colour) { setWindowTitle("colour"); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

} // namespace

class tst_e2e_wayland : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pickCommand_alone_printsTheClickedColour();
    void pickCommand_alone_rightClickCancels();
    void pickCommand_withoutPortal_namesWhatIsMissing();
    void pickCommand_toRunningCopy_capturesOverAWindow();
    void pickCommandCopy_staysAfterTheShellReturnedUntilAnotherProgramTakesIt();
    void pickCommandCopy_toRunningCopy_theWindowKeepsIt();

private:
    QProcessEnvironment environment() const;
    void startPick(QProcess &pick, const QProcessEnvironment &env);
    QByteArray waitForOverlay(QProcess &pick);

    QTemporaryDir m_home;
};

QProcessEnvironment tst_e2e_wayland::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("colvane.pick.debug=true"));
    // In English, the language of the desktop services' messages checked here.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    return env;
}

void tst_e2e_wayland::initTestCase()
{
    QVERIFY(qEnvironmentVariableIsSet("COLVANE_TEST_POINTER"));
    QVERIFY(m_home.isValid());
    QDir(m_home.path()).mkpath(QStringLiteral("config"));
}

void tst_e2e_wayland::startPick(QProcess &pick, const QProcessEnvironment &env)
{
    pick.setProcessEnvironment(env);
    pick.start(QStringLiteral(COLVANE_BIN), {QStringLiteral("--pick")});
    QVERIFY(pick.waitForStarted());
}

// What the pick said on standard error up to its overlay showing; empty if it never did.
QByteArray tst_e2e_wayland::waitForOverlay(QProcess &pick)
{
    QByteArray err;
    const bool shown = QTest::qWaitFor(
        [&] {
            err += pick.readAllStandardError();
            return err.contains("overlay shown");
        },
        10000);
    return shown ? err : QByteArray();
}

void tst_e2e_wayland::pickCommand_alone_printsTheClickedColour()
{
    QElapsedTimer clock;
    clock.start();
    QProcess pick;
    startPick(pick, environment());
    const QByteArray err = waitForOverlay(pick);
    QVERIFY2(!err.isEmpty(), "the frozen overlay did not show");
    qInfo("--pick to the frozen overlay shown: %lld ms (in the program: %s)", clock.elapsed(),
          err.trimmed().constData());
    QTest::qWait(200); // the overlay mapped and given the pointer's focus
    QVERIFY(moveTo(QPoint(200, 600)));
    QVERIFY(click());
    QVERIFY(finished(pick));
    QCOMPARE(pick.exitCode(), 0);
    QCOMPARE(pick.readAllStandardOutput(), QByteArray("0,128,255\n"));
}

void tst_e2e_wayland::pickCommand_alone_rightClickCancels()
{
    QProcess pick;
    startPick(pick, environment());
    const QByteArray err = waitForOverlay(pick);
    QVERIFY2(!err.isEmpty(), "the frozen overlay did not show");
    QTest::qWait(200);
    QVERIFY(moveTo(QPoint(300, 300)));
    QVERIFY(click(273));
    QVERIFY(finished(pick));
    QCOMPARE(pick.exitCode(), 1);
    QCOMPARE(pick.readAllStandardOutput(), QByteArray());
}

void tst_e2e_wayland::pickCommand_withoutPortal_namesWhatIsMissing()
{
    // A session bus that starts nothing: no portal, no running copy.
    const QString config = m_home.filePath(QStringLiteral("bare-bus.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
               "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
               "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>");
    file.close();
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
               QStringLiteral("--print-address")});
    QVERIFY(bus.waitForStarted());
    while (!bus.canReadLine() && bus.waitForReadyRead(5000)) {
    }
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    QVERIFY(!address.isEmpty());

    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    QProcess pick;
    startPick(pick, env);
    QVERIFY(finished(pick, 10000));
    bus.kill();
    bus.waitForFinished();
    QCOMPARE(pick.exitCode(), 1);
    QCOMPARE(pick.readAllStandardOutput(), QByteArray());
    const QByteArray err = pick.readAllStandardError();
    QVERIFY2(err.contains("colvane: no desktop portal answers") &&
                 err.contains("install xdg-desktop-portal"),
             err.constData());
}

void tst_e2e_wayland::pickCommand_toRunningCopy_capturesOverAWindow()
{
    ColourWindow window(Orange);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString probePath = m_home.filePath(QStringLiteral("probe.json"));
    const auto probe = [&] { return harness::readProbe(probePath); };
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("COLVANE_TEST_PROBE"), probePath);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(COLVANE_BIN), {});
    QVERIFY(program.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return !probe().isEmpty(); }, 10000));
    QTest::qWait(300); // the name on the bus and the window mapped
    // sway shares its screen without the pointer's position: no live following, and why.
    const auto liveItem = [&] { return probe().value(QStringLiteral("MLiveFollow")).toObject(); };
    QVERIFY(
        QTest::qWaitFor([&] { return !liveItem().value("toolTip").toString().isEmpty(); }, 10000));
    QVERIFY2(!liveItem().value("enabled").toBool() &&
                 liveItem().value("toolTip").toString().contains(u"pointer"),
             qPrintable(liveItem().value("toolTip").toString()));

    QProcess ask;
    startPick(ask, environment());
    QVERIFY(finished(ask));
    QCOMPARE(ask.exitCode(), 0);
    QCOMPARE(ask.readAllStandardOutput(), QByteArray()); // the running copy picks

    // Over the overlay the sampler follows the pointer through the frozen picture.
    const QPoint over(60, 650);
    const QString where = QStringLiteral("[%1, %2]").arg(over.x()).arg(over.y());
    QVERIFY(QTest::qWaitFor(
        [&] {
            moveTo(over + QPoint(1, 0));
            moveTo(over);
            return probe().value(QStringLiteral("lab_xy")).toString() == where;
        },
        10000));
    QCOMPARE(probe().value(QStringLiteral("lab_rgb")).toString(), QStringLiteral("255,128,0"));
    QVERIFY(probe().value(QStringLiteral("rows")).toArray().isEmpty());
    QVERIFY(click());
    QVERIFY(QTest::qWaitFor(
        [&] { return probe().value(QStringLiteral("rows")).toArray().size() == 1; }, 5000));
    const QJsonObject p = probe();
    QCOMPARE(p.value(QStringLiteral("rows")).toArray().at(0).toObject().value("text").toString(),
             QStringLiteral("255,128,0"));
    QCOMPARE(p.value(QStringLiteral("mixer")).toArray(), (QJsonArray{255, 128, 0}));
    QCOMPARE(p.value(QStringLiteral("edt_rgb")).toString(), QStringLiteral("255,128,0"));
    QCOMPARE(p.value(QStringLiteral("swatches")).toArray().at(0).toString(), Orange.name());

    program.terminate();
    QVERIFY(finished(program));
}

void tst_e2e_wayland::pickCommandCopy_staysAfterTheShellReturnedUntilAnotherProgramTakesIt()
{
    // A configuration directory of its own: the process that keeps the value is found by it.
    QTemporaryDir config;
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess shell;
    shell.setProcessEnvironment(env);
    shell.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("v=$(\"$0\" --pick --copy) && echo \"$v\""),
                 QStringLiteral(COLVANE_BIN)});
    QVERIFY(shell.waitForStarted());
    QVERIFY2(!waitForOverlay(shell).isEmpty(), "the frozen overlay did not show");
    QTest::qWait(200);
    QVERIFY(moveTo(QPoint(200, 600)));
    QVERIFY(click());
    QVERIFY2(finished(shell, 10000), "the shell did not return after the pick");
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(shell.readAllStandardOutput(), QByteArray("0,128,255\n"));

    QCOMPARE(pasted(), QStringLiteral("0,128,255"));
    const QByteArray tag = "XDG_CONFIG_HOME=" + config.path().toUtf8();
    QCOMPARE(harness::processesWithEnvironment(tag).size(), 1);
    QVERIFY(QProcess::execute(QStringLiteral("wl-copy"), {QStringLiteral("taken")}) == 0);
    QVERIFY2(
        QTest::qWaitFor([&] { return harness::processesWithEnvironment(tag).isEmpty(); }, 5000),
        "the value's server did not leave");
    QCOMPARE(pasted(), QStringLiteral("taken"));
}

void tst_e2e_wayland::pickCommandCopy_toRunningCopy_theWindowKeepsIt()
{
    const QString probePath = m_home.filePath(QStringLiteral("probe-copy.json"));
    const auto probe = [&] { return harness::readProbe(probePath); };
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("COLVANE_TEST_PROBE"), probePath);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(COLVANE_BIN), {});
    QVERIFY(program.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return !probe().isEmpty(); }, 10000));
    QTest::qWait(300); // the name on the bus and the window mapped

    QProcess ask;
    ask.setProcessEnvironment(environment());
    ask.start(QStringLiteral(COLVANE_BIN), {QStringLiteral("--pick"), QStringLiteral("--copy")});
    QVERIFY(finished(ask));
    QCOMPARE(ask.exitCode(), 0);
    QCOMPARE(ask.readAllStandardOutput(), QByteArray()); // the running copy picks
    QVERIFY(
        QTest::qWaitFor([&] { return probe().value(QStringLiteral("frozen")).toBool(); }, 10000));
    QTest::qWait(200);
    QVERIFY(moveTo(QPoint(200, 600)));
    QVERIFY(click());
    QVERIFY(QTest::qWaitFor(
        [&] { return probe().value(QStringLiteral("rows")).toArray().size() == 1; }, 5000));
    QVERIFY(QTest::qWaitFor([] { return pasted() == QStringLiteral("0,128,255"); }, 5000));

    program.terminate();
    QVERIFY(finished(program));
}

int main(int argc, char *argv[])
{
    // Outside a desktop of its own the test starts one around itself.
    if (!qEnvironmentVariableIsSet("COLVANE_TEST_POINTER")) {
        qputenv("COLVANE_VPOINTER", COLVANE_VPOINTER);
        harness::execUnder(COLVANE_WITH_SWAY, argc, argv);
    }
    QApplication app(argc, argv);
    tst_e2e_wayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_wayland.moc"
