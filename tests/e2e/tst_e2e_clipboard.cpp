// The clipboard and the notifications on X11: `colvane --pick --copy` leaves its value on the
// clipboard after the command and its shell have returned, until another program takes it;
// --notify shows it through the session's notification server, or says once that there is
// none; in the window Ctrl+C copies the value box and 取色后复制 each capture; a running copy
// answers `--pick --copy --notify` itself.
#include "E2e.h"
#include "FakeNotificationServer.h"
#include "PrivateSessionBus.h"
#include "SessionHarness.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryFile>
#include <QTest>

using namespace e2e;

namespace {

// Away from the program's window (255, 280, 386 x 246).
const QRect BlueTile(20, 20, 100, 100);
const QColor Blue(0, 128, 255);
const QString BlueText = QStringLiteral("0,128,255");
const QRect DarkTile(140, 20, 100, 100);
const QColor Dark(10, 11, 12);

QString text(const QJsonObject &probe, const char *key)
{
    return probe.value(QString::fromLatin1(key)).toString();
}

// Another program takes the clipboard, as xclip keeps it: in a process of its own.
bool takeClipboard(const XServer &x, const QByteArray &content)
{
    QTemporaryFile file;
    if (!file.open() || file.write(content) != content.size())
        return false;
    file.close();
    return !run(x, QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), file.fileName()})
                .isNull() &&
           waitFor([&] { return clipboardText(x) == QString::fromUtf8(content); });
}

bool finished(QProcess &process, int timeoutMs = 10000)
{
    return waitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
}

} // namespace

class tst_e2e_clipboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pickCopy_staysAfterTheShellReturnedUntilAnotherProgramTakesIt_data();
    void pickCopy_staysAfterTheShellReturnedUntilAnotherProgramTakesIt();
    void pickNotify_showsTheValueOrSaysOnceThatNoServerDoes_data();
    void pickNotify_showsTheValueOrSaysOnceThatNoServerDoes();
    void runningCopy_keepsTheClipboardAndNotifiesForTheCommand();
    void ctrlC_copiesTheValueBox();
    void copyOnCapture_putsEachHotKeyCaptureOnTheClipboard();

private:
    // The environment of a command with settings of its own: no session bus unless given.
    QProcessEnvironment commandEnvironment(const QTemporaryDir &home, const QString &bus = {});
    bool waitForOverlay() const
    {
        return waitForWindowNamed(*m_x, QStringLiteral("^colvane pick$"));
    }

    // The picks on a server of their own, with no window manager to restack their overlay;
    // the live window takes the keys through openbox.
    std::unique_ptr<XServer> m_x, m_managed;
    std::unique_ptr<ColourBoard> m_board, m_managedBoard;
    PrivateSessionBus m_bus;
};

void tst_e2e_clipboard::initTestCase()
{
    QVERIFY(m_bus.start());
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->isRunning(), "Xvfb did not start");
    m_managed =
        std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_managed->isRunning(), "Xvfb with openbox did not start");
    const QVector<ColourBoard::Tile> tiles{{BlueTile, Blue}, {DarkTile, Dark}};
    m_board = std::make_unique<ColourBoard>(*m_x, tiles);
    m_managedBoard = std::make_unique<ColourBoard>(*m_managed, tiles);
    QCOMPARE(pixel(*m_x, BlueTile.center()), Blue);
}

QProcessEnvironment tst_e2e_clipboard::commandEnvironment(const QTemporaryDir &home,
                                                          const QString &bus)
{
    QProcessEnvironment env = m_x->environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("HOME"), home.path());
    if (!bus.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    return env;
}

void tst_e2e_clipboard::pickCopy_staysAfterTheShellReturnedUntilAnotherProgramTakesIt_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<int>("status");
    QTest::newRow("picked") << 1 << BlueText << 0;
    // The status the command's own process had: no process is left to serve nothing.
    QTest::newRow("cancelled") << 3 << QString() << 1;
}

void tst_e2e_clipboard::pickCopy_staysAfterTheShellReturnedUntilAnotherProgramTakesIt()
{
    QFETCH(int, button);
    QFETCH(QString, printed);
    QFETCH(int, status);
    QVERIFY(takeClipboard(*m_x, "held before"));
    QTemporaryDir home;
    // The shell waits for the end of what the command's output goes to: a process left with
    // it would keep the shell from returning.
    QProcess shell;
    shell.setProcessEnvironment(commandEnvironment(home));
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                       QStringLiteral("v=$(\"$0\" --pick --copy); s=$?; "
                                                      "echo \"$v\"; exit $s"),
                                       QStringLiteral(COLVANE_BIN)});
    QVERIFY(shell.waitForStarted());
    QVERIFY(waitForOverlay());
    QVERIFY(moveByDevice(*m_x, BlueTile.center()));
    QVERIFY(xdotool(*m_x, {QStringLiteral("click"), QString::number(button)}));
    QVERIFY2(finished(shell), "the shell did not return after the pick");
    QCOMPARE(shell.exitCode(), status);
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), printed + u'\n');

    const QByteArray tag = "XDG_CONFIG_HOME=" + home.path().toUtf8();
    const auto serving = [&] { return harness::processesWithEnvironment(tag).size(); };
    if (status != 0) {
        QCOMPARE(serving(), 0);
        QCOMPARE(clipboardText(*m_x), QStringLiteral("held before"));
        return;
    }
    QCOMPARE(clipboardText(*m_x), BlueText);
    QCOMPARE(serving(), 1);
    QVERIFY(takeClipboard(*m_x, "taken"));
    QVERIFY2(waitFor([&] { return serving() == 0; }), "the value's server did not leave");
}

void tst_e2e_clipboard::pickNotify_showsTheValueOrSaysOnceThatNoServerDoes_data()
{
    QTest::addColumn<bool>("bus");
    QTest::addColumn<bool>("server");
    QTest::newRow("a notification server") << true << true;
    QTest::newRow("a session bus without one") << true << false;
    QTest::newRow("no session bus") << false << false;
}

void tst_e2e_clipboard::pickNotify_showsTheValueOrSaysOnceThatNoServerDoes()
{
    QFETCH(bool, bus);
    QFETCH(bool, server);
    FakeNotificationServer notifications;
    if (server)
        QVERIFY(notifications.start());
    QTemporaryDir home;
    QProcess pick;
    pick.setProcessEnvironment(commandEnvironment(home, bus ? m_bus.address() : QString()));
    pick.start(QStringLiteral(COLVANE_BIN), {QStringLiteral("--pick"), QStringLiteral("--notify")});
    QVERIFY(pick.waitForStarted());
    QVERIFY(waitForOverlay());
    QVERIFY(moveByDevice(*m_x, BlueTile.center()));
    QVERIFY(xdotool(*m_x, {QStringLiteral("click"), QStringLiteral("1")}));
    QVERIFY(finished(pick)); // with the event loop running: the fake server answers
    QCOMPARE(pick.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(pick.readAllStandardOutput()), BlueText + u'\n');
    const QString said = QString::fromUtf8(pick.readAllStandardError());
    if (server) {
        QCOMPARE(notifications.received.size(), 1);
        QCOMPARE(notifications.received.at(0).summary, BlueText);
        const auto image = FakeNotificationServer::imageOf(notifications.received.at(0));
        QVERIFY(image);
        QCOMPARE(image->pixelText(image->width / 2, image->height / 2), BlueText);
        QVERIFY2(!said.contains(u"colvane:"), qPrintable(said));
    } else {
        const QString noServer = designed(
            "DesktopNotifier", "no notification server answers on the session bus: the colour is "
                               "not shown in a notification");
        QCOMPARE(said.count(noServer), 1);
    }
}

void tst_e2e_clipboard::runningCopy_keepsTheClipboardAndNotifiesForTheCommand()
{
    FakeNotificationServer notifications;
    QVERIFY(notifications.start());
    QVERIFY(takeClipboard(*m_x, "held before"));
    Colvane program(*m_x);
    QProcessEnvironment onTheBus;
    onTheBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    QVERIFY(program.start(onTheBus));
    QVERIFY(program.waitForWindow());
    QVERIFY(waitFor([] {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.colvane.Colvane"));
    }));

    QTemporaryDir home;
    QProcess ask;
    ask.setProcessEnvironment(commandEnvironment(home, m_bus.address()));
    ask.start(QStringLiteral(COLVANE_BIN),
              {QStringLiteral("--pick"), QStringLiteral("--copy"), QStringLiteral("--notify")});
    QVERIFY(finished(ask));
    QCOMPARE(ask.exitCode(), 0);
    QCOMPARE(ask.readAllStandardOutput(), QByteArray()); // the running copy picks
    QVERIFY(waitForOverlay());
    QVERIFY(moveByDevice(*m_x, BlueTile.center()));
    QVERIFY(xdotool(*m_x, {QStringLiteral("click"), QStringLiteral("1")}));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("rows")).toArray().size() == 1;
    }));
    QTRY_COMPARE(clipboardText(*m_x), BlueText);
    QTRY_COMPARE(notifications.received.size(), 1);
    QCOMPARE(notifications.received.at(0).summary, BlueText);
    // Neither belongs to the window's next capture.
    QVERIFY(program.terminate());
}

void tst_e2e_clipboard::ctrlC_copiesTheValueBox()
{
    QVERIFY(takeClipboard(*m_managed, "held before"));
    Colvane program(*m_managed);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(moveByDevice(*m_managed, BlueTile.center()));
    QVERIFY(
        program.waitForProbe([](const QJsonObject &p) { return text(p, "lab_rgb") == BlueText; }));
    QVERIFY(xdotool(*m_managed, {QStringLiteral("key"), QStringLiteral("alt+c")}));
    QVERIFY(
        program.waitForProbe([](const QJsonObject &p) { return text(p, "edt_rgb") == BlueText; }));
    // Off until chosen: a capture alone leaves the clipboard as it was.
    QTest::qWait(300);
    QCOMPARE(clipboardText(*m_managed), QStringLiteral("held before"));
    // The value box, not the live value under the pointer.
    QVERIFY(moveByDevice(*m_managed, DarkTile.center()));
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return text(p, "lab_rgb") == QStringLiteral("10,11,12"); }));
    QVERIFY(xdotool(*m_managed, {QStringLiteral("key"), QStringLiteral("ctrl+c")}));
    QTRY_COMPARE(clipboardText(*m_managed), BlueText);
    QVERIFY(program.terminate());
}

void tst_e2e_clipboard::copyOnCapture_putsEachHotKeyCaptureOnTheClipboard()
{
    QVERIFY(takeClipboard(*m_managed, "held before"));
    Colvane program(*m_managed);
    program.writeSettings("[Options]\r\nCopyOnCapture=1\r\n");
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    for (const auto &[tile, value] :
         {std::pair{BlueTile, BlueText}, std::pair{DarkTile, QStringLiteral("10,11,12")}}) {
        QVERIFY(moveByDevice(*m_managed, tile.center()));
        QVERIFY(program.waitForProbe(
            [&](const QJsonObject &p) { return text(p, "lab_rgb") == value; }));
        QVERIFY(xdotool(*m_managed, {QStringLiteral("key"), QStringLiteral("alt+c")}));
        QTRY_COMPARE(clipboardText(*m_managed), value);
    }
    QVERIFY(program.terminate());
}

QTEST_GUILESS_MAIN(tst_e2e_clipboard)
#include "tst_e2e_clipboard.moc"
