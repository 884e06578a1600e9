// The program's start-up, settings and shutdown, driven in a real X server.
#include "E2e.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

#include <sys/stat.h>

using namespace e2e;

namespace {

// The title of a fully started window. The inert window and the message box carry it without the
// version digits, which is how the tests tell the three apart.
const QString Caption = QStringLiteral("Kevra屏幕取色精灵1.4.6.133");

} // namespace

class tst_e2e_shell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStart_showsDefaultsOnTopAndWritesTheFourKeysAtClose();
    void closeCommands_writeTheSettings_data();
    void closeCommands_writeTheSettings();
    void storedValues_areAppliedAtTheNextStart_data();
    void storedValues_areAppliedAtTheNextStart();
    void refusedSettingsWrite_isReportedAndTheWindowStillCloses_data();
    void refusedSettingsWrite_isReportedAndTheWindowStillCloses();
    void settingsFileIsAPipe_theWindowStartsWithTheDefaultsAndLeavesIt();
    void lockFolder_theWindowClosesAtOnceAndWritesTheSettings();
    void missingCompanionLibrary_endsAtOnceAndTouchesNothing();
    void companionWithoutExport_showsTheInertWindowAndWritesNothing();
    void helpCommand_showsTheHelpBox();
    void waylandSession_saysSoAndStillRuns();
    void commandLineFaults_endWithOneLine_data();
    void commandLineFaults_endWithOneLine();

private:
    // One X server serves the whole run, so a window left behind by one test would be in the way
    // of the next.
    std::unique_ptr<XServer> m_x;
};

void tst_e2e_shell::initTestCase()
{
    // The screen is 1024 by 768 at 24 bits, so the default frame, which reaches from (255, 280) to
    // about (641, 526), fits without being moved.
    m_x = std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_x->isRunning(), "Xvfb with openbox did not start");
}

void tst_e2e_shell::firstStart_showsDefaultsOnTopAndWritesTheFourKeysAtClose()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    // The window can be mapped before it stands in its final place, so the frame is compared once
    // the probe reports the left edge at 255.
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("frame")).toArray().at(0).toInt() == 255;
    }));
    QCOMPARE(program.frame(), QRect(255, 280, 386, 246));
    const QJsonObject probe = program.probe();
    QCOMPARE(probe.value(QStringLiteral("caption")).toString(), Caption);
    QCOMPARE(probe.value(QStringLiteral("Minfo")).toString(),
             QStringLiteral("热键 ( Alt+C ) 取色"));
    QCOMPARE(probe.value(QStringLiteral("MSethotkey")).toString(),
             QStringLiteral("热键设置(Alt+C)"));
    QCOMPARE(probe.value(QStringLiteral("combox_rgb")).toInt(), 0);
    QVERIFY(probe.value(QStringLiteral("Montop")).toBool());

    // The window manager's title and its stacking: ours is above a newer normal window.
    const QString id = run(*m_x, QStringLiteral("xdotool"),
                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--name"), Caption})
                           .trimmed();
    QVERIFY2(!id.isEmpty(), "no visible window carries the caption");
    QProcess other;
    other.setProcessEnvironment(m_x->environment());
    // The other window spans 200 to 800 across and 200 to 600 down, which covers our whole frame.
    // Without the stay-on-top hint a newer window would lie above ours.
    other.start(
        QStringLiteral("xmessage"),
        {QStringLiteral("-geometry"), QStringLiteral("600x400+200+200"), QStringLiteral("other")});
    QVERIFY(waitFor([&] {
        return !run(*m_x, QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--class"), QStringLiteral("xmessage")})
                    .isEmpty();
    }));
    // The window manager updates its stacking list a little after the new window becomes visible.
    QTest::qWait(300);
    const QString stacking =
        run(*m_x, QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    // The property lists the windows from bottom to top, so the part after the last comma is the
    // topmost one.
    const QString last = stacking.section(u',', -1).trimmed();
    // xprop prints the id in hexadecimal and xdotool in decimal, so both are turned into numbers
    // before they are compared.
    QCOMPARE(last.toULongLong(nullptr, 16), id.split(u'\n').first().toULongLong());
    other.kill();
    other.waitForFinished();

    QVERIFY(program.terminate());
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readSettings(),
             QByteArray("[Form]\nLeft=255\nTop=280\n[Options]\nMethod=1\nComboxIndex=0\n"));
}

void tst_e2e_shell::closeCommands_writeTheSettings_data()
{
    // The value picks the branch in the test body: the program's own menu or the button in the
    // caption.
    QTest::addColumn<QString>("how");
    QTest::newRow("menu 关闭") << "menu";
    QTest::newRow("system menu") << "system";
}

void tst_e2e_shell::closeCommands_writeTheSettings()
{
    QFETCH(QString, how);
    Colvane program(*m_x);
    // Only the position is stored. The close has to keep 40 and 60 and add both [Options] keys
    // with their defaults.
    program.writeSettings("[Form]\nLeft=40\nTop=60\n");
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("frame")).toArray().at(0).toInt() == 40;
    }));
    const QRect frame = program.frame();
    if (how == QLatin1String("menu")) {
        QVERIFY(program.clickClient(QPoint(16, 11))); // "文件"
        // The menu needs time to open and take the keyboard; keys sent earlier would go to the
        // window instead.
        QTest::qWait(400);
        // Up in a freshly opened menu wraps round to its last entry, the close command.
        QVERIFY(
            xdotool(*m_x, {QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")}));
    } else {
        // The point lies 12 pixels in from the frame's right edge and 12 down: with the frame at
        // (40, 60) and 386 wide that is (414, 72).
        const QPoint button = frame.topLeft() + QPoint(frame.width() - 12, 12);
        QVERIFY(xdotool(*m_x, {QStringLiteral("mousemove"), QString::number(button.x()),
                               QString::number(button.y()), QStringLiteral("click"),
                               QStringLiteral("1")}));
        QTest::qWait(400);
        QVERIFY(xdotool(*m_x,
                        {QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")}));
    }
    QVERIFY2(program.waitForExit(5000), "the close command did not end the program");
    QCOMPARE(program.readSettings(),
             QByteArray("[Form]\nLeft=40\nTop=60\n[Options]\nMethod=1\nComboxIndex=0\n"));
}

void tst_e2e_shell::storedValues_areAppliedAtTheNextStart_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("hotkeyMethod");
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("writtenBack");

    QTest::newRow("stored values")
        << QByteArray("[Form]\nLeft=100\nTop=50\n[Options]\nMethod=0\nComboxIndex=3\n") << 100 << 50
        << false << 3
        << QByteArray("[Form]\nLeft=100\nTop=50\n[Options]\nMethod=0\nComboxIndex=3\n");
    QTest::newRow("0x40 and $40")
        << QByteArray("[Form]\nLeft=0x40\nTop=$40\n") << 64 << 64 << true << 0
        << QByteArray("[Form]\nLeft=64\nTop=64\n[Options]\nMethod=1\nComboxIndex=0\n");
    QTest::newRow("abc falls back")
        << QByteArray("[Form]\nLeft=abc\n[Options]\nMethod=7\n") << 255 << 280 << true << 0
        << QByteArray("[Form]\nLeft=255\nTop=280\n[Options]\nMethod=1\nComboxIndex=0\n");
    QTest::newRow("Method yes is the default")
        << QByteArray("[Options]\nMethod=yes\n") << 255 << 280 << true << 0
        << QByteArray("[Options]\nMethod=1\nComboxIndex=0\n[Form]\nLeft=255\nTop=280\n");
    // Out of reach on the 1024 × 768 screen, or a sliver of 24 pixels: the designed place.
    QTest::newRow("right of the screen")
        << QByteArray("[Form]\nLeft=2000\nTop=50\n") << 255 << 280 << true << 0
        << QByteArray("[Form]\nLeft=255\nTop=280\n[Options]\nMethod=1\nComboxIndex=0\n");
    QTest::newRow("below the screen")
        << QByteArray("[Form]\nLeft=100\nTop=1500\n") << 255 << 280 << true << 0
        << QByteArray("[Form]\nLeft=255\nTop=280\n[Options]\nMethod=1\nComboxIndex=0\n");
    QTest::newRow("a sliver at the right")
        << QByteArray("[Form]\nLeft=1000\nTop=50\n") << 255 << 280 << true << 0
        << QByteArray("[Form]\nLeft=255\nTop=280\n[Options]\nMethod=1\nComboxIndex=0\n");
    QTest::newRow("largest int")
        << QByteArray("[Form]\nLeft=2147483647\nTop=2147483647\n") << 255 << 280 << true << 0
        << QByteArray("[Form]\nLeft=255\nTop=280\n[Options]\nMethod=1\nComboxIndex=0\n");
    // The box lists the six and the CSS forms (0 ... 11): index 12 is none of them.
    QTest::newRow("ComboxIndex 12 selects nothing")
        << QByteArray("[Options]\nComboxIndex=12\n") << 255 << 280 << true << -1
        << QByteArray("[Options]\nComboxIndex=-1\nMethod=1\n[Form]\nLeft=255\nTop=280\n");
}

void tst_e2e_shell::storedValues_areAppliedAtTheNextStart()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(bool, hotkeyMethod);
    QFETCH(int, format);
    QFETCH(QByteArray, writtenBack);
    Colvane program(*m_x);
    program.writeSettings(settings);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForProbe([&](const QJsonObject &p) {
        return p.value(QStringLiteral("frame")).toArray().at(0).toInt() == left;
    }));
    QCOMPARE(program.frame().topLeft(), QPoint(left, top));
    const QJsonObject probe = program.probe();
    QCOMPARE(probe.value(QStringLiteral("Mhotkey")).toBool(), hotkeyMethod);
    QCOMPARE(probe.value(QStringLiteral("combox_rgb")).toInt(), format);
    // The hint line follows the method: it names the hot key for true and the drag from the
    // palette for false.
    QCOMPARE(probe.value(QStringLiteral("Minfo")).toString(),
             hotkeyMethod ? QStringLiteral("热键 ( Alt+C ) 取色")
                          : QStringLiteral("调色盘拖动取色"));
    QVERIFY(program.terminate());
    QCOMPARE(program.readSettings(), writtenBack);
}

void tst_e2e_shell::refusedSettingsWrite_isReportedAndTheWindowStillCloses_data()
{
    QTest::addColumn<QString>("open");  // what is open when the box would show, or SIGTERM comes
    QTest::addColumn<bool>("answered"); // the box closed by the user, else SIGTERM ends it all
    QTest::newRow("closed by the menu, the box answered") << "box" << true;
    // A logout once waited on the box, or on any dialog, until someone clicked.
    QTest::newRow("SIGTERM over the box") << "box" << false;
    QTest::newRow("SIGTERM over the hot-key dialog") << "dialog" << false;
    QTest::newRow("SIGTERM") << QString() << false;
}

void tst_e2e_shell::refusedSettingsWrite_isReportedAndTheWindowStillCloses()
{
    QFETCH(QString, open);
    QFETCH(bool, answered);
    Colvane program(*m_x);
    // Root may write anywhere, so make the file's place a folder instead.
    QVERIFY(QDir().mkpath(program.settingsPath()));
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    if (open == u"box") {
        QVERIFY(program.clickClient(QPoint(16, 11))); // 文件 → 关闭
        QTest::qWait(400);
        QVERIFY(
            xdotool(*m_x, {QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")}));
        QVERIFY(waitForWindowNamed(*m_x, QStringLiteral("^Kevra屏幕取色精灵$")));
        QVERIFY(program.isRunning()); // the box holds the close
    } else if (open == u"dialog") {
        QVERIFY(program.openHotkeyDialog());
    }
    if (answered)
        QVERIFY(xdotool(*m_x, {QStringLiteral("key"), QStringLiteral("Return")}));
    else
        QVERIFY2(program.terminate(5000), "SIGTERM did not end the program");
    QVERIFY(program.waitForExit(5000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QFileInfo(program.settingsPath()).isDir());
    // Without a user to read the box, what was not saved is said on standard error.
    if (!answered) {
        const QString said = QString::fromUtf8(program.standardError());
        QVERIFY2(said.contains(
                     QStringLiteral("colvane: ") +
                     designed("IniSettings", "Unable to write to %1").arg(program.settingsPath())),
                 qPrintable(said));
    }
}

// A named pipe in the file's place blocked the start in open(): no window ever showed.
void tst_e2e_shell::settingsFileIsAPipe_theWindowStartsWithTheDefaultsAndLeavesIt()
{
    Colvane program(*m_x);
    QVERIFY(QDir().mkpath(program.configDir()));
    QVERIFY(::mkfifo(QFile::encodeName(program.settingsPath()).constData(), 0600) == 0);
    QVERIFY(program.start());
    QVERIFY2(program.waitForWindow(), "no window showed");
    const QString pipe = designed("RegularFile", "It is a named pipe, not a file");
    QVERIFY(program.waitForProbe([&](const QJsonObject &p) {
        return p.value(QStringLiteral("hint")).toString().contains(pipe);
    }));
    QCOMPARE(program.frame().topLeft(), QPoint(255, 280));
    QVERIFY(program.standardError().contains(pipe.toUtf8()));

    // The writes at close are refused and said, as for any file that cannot be written: on
    // standard error, since a termination signal leaves no one to read a box.
    QVERIFY2(program.terminate(5000), "SIGTERM did not end the program");
    const QString said = QString::fromUtf8(program.standardError());
    QVERIFY2(
        said.contains(designed("IniSettings", "Unable to write to %1").arg(program.settingsPath())),
        qPrintable(said));
    struct stat status = {};
    QVERIFY(::lstat(QFile::encodeName(program.settingsPath()).constData(), &status) == 0);
    QVERIFY2(S_ISFIFO(status.st_mode), "the pipe was replaced");
}

// A folder in the lock's place held each of the writes at close for 2 s: the window stood
// frozen for ten.
void tst_e2e_shell::lockFolder_theWindowClosesAtOnceAndWritesTheSettings()
{
    Colvane program(*m_x);
    const QString lock = program.settingsPath() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(lock));
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY2(program.terminate(3000), "the window took more than 3 s to close");
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readSettings(),
             QByteArray("[Form]\nLeft=255\nTop=280\n[Options]\nMethod=1\nComboxIndex=0\n"));
    QCOMPARE(program.standardError().count(lock.toUtf8()), 1);
    QVERIFY(QFileInfo(lock).isDir());
}

void tst_e2e_shell::missingCompanionLibrary_endsAtOnceAndTouchesNothing()
{
    // Declared before the program, so the folder with the copied binary is removed after the
    // program object is gone.
    QTemporaryDir dir;
    const QString binary = programCopy(dir, {});
    Colvane program(*m_x);
    // A file with a single key shows a write at once, since a normal close would add the other
    // three.
    program.writeSettings("[Form]\nLeft=1\n");
    QVERIFY(program.start({}, binary));
    QVERIFY(program.waitForExit(5000));
    QVERIFY(program.exitCode() != 0);
    QVERIFY(program.standardError().contains("libKVline.so"));
    QCOMPARE(program.readSettings(), QByteArray("[Form]\nLeft=1\n"));
    // An empty probe means the program ended before it reported any window state.
    QVERIFY(program.probe().isEmpty());
}

void tst_e2e_shell::companionWithoutExport_showsTheInertWindowAndWritesNothing()
{
    QTemporaryDir dir;
    const QString binary = programCopy(dir, QStringLiteral("noexport"));
    Colvane program(*m_x);
    QVERIFY(program.start({}, binary));
    QVERIFY(program.waitForWindow());
    const QJsonObject probe = program.probe();
    QCOMPARE(probe.value(QStringLiteral("caption")).toString(),
             QStringLiteral("Kevra屏幕取色精灵"));
    QCOMPARE(probe.value(QStringLiteral("Minfo")).toString(), QStringLiteral("取色提示"));
    // The inert window keeps a larger size, 310 of client height plus 24 of caption, instead of
    // the 386 by 246 of a normal start.
    QCOMPARE(program.frame().size(), QSize(433, 310 + 24));
    QVERIFY(program.terminate());
    // A normal close would have created the file here; the inert window leaves none.
    QVERIFY(!QFileInfo::exists(program.settingsPath()));
}

void tst_e2e_shell::helpCommand_showsTheHelpBox()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.clickClient(QPoint(96, 11))); // "帮助"
    QTest::qWait(400);
    QVERIFY(
        xdotool(*m_x, {QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")}));
    QVERIFY(waitForWindowNamed(*m_x, QStringLiteral("^帮助")));
    // The help box is closed first, so that no dialog is open when the program is told to end.
    QVERIFY(xdotool(*m_x, {QStringLiteral("key"), QStringLiteral("Return")}));
    QVERIFY(program.terminate());
}

void tst_e2e_shell::waylandSession_saysSoAndStillRuns()
{
    Colvane program(*m_x);
    QProcessEnvironment wayland;
    // The window still opens on the test's X server; it is this variable that makes the session
    // look like Wayland.
    wayland.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    QVERIFY(program.start(wayland));
    QVERIFY(program.waitForWindow());
    // The hint line says it, once; no message box stops the user.
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("hint")).toString().contains(QLatin1String("Wayland"));
    }));
    // This waits the full second and passes when no such window turns up in that time.
    QVERIFY(!waitForWindowNamed(*m_x, QStringLiteral("^Kevra屏幕取色精灵$"), 1000));
    QVERIFY(program.standardError().contains("colvane --pick"));
    QVERIFY(program.isRunning());
    QVERIFY(program.terminate());
}

void tst_e2e_shell::commandLineFaults_endWithOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display"); // "x": the test's server; else DISPLAY as it is
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("output"); // a file for standard output, or nothing
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // the one line on standard error, untranslated
    QTest::addColumn<QString>("argument");
    const QString help = QStringLiteral("--help");
    // Once ignored: the window started.
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--bogus")} << "x"
        << "C.UTF-8" << QString() << 2 << "unknown option \"%1\" (see colvane --help)"
        << "--bogus";
    QTest::newRow("unknown option, English")
        << QStringList{QStringLiteral("--pick"), QStringLiteral("-x")} << "x"
        << "en_US.UTF-8" << QString() << 2 << "unknown option \"%1\" (see colvane --help)"
        << "-x";
    QTest::newRow("missing value")
        << QStringList{QStringLiteral("--pick"), QStringLiteral("--format")} << "x"
        << "C.UTF-8" << QString() << 2 << "option \"%1\" needs a value (see colvane --help)"
        << "--format";
    // Once a core dump by Qt's abort.
    QTest::newRow("no display") << QStringList() << QString() << "C.UTF-8" << QString() << 1
                                << "no display found: neither DISPLAY nor WAYLAND_DISPLAY names "
                                   "one that answers"
                                << QString();
    QTest::newRow("a display that is gone, English")
        << QStringList{QStringLiteral("--pick")} << ":59999"
        << "en_US.UTF-8" << QString() << 1
        << "no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers"
        << QString();
    // Once exit 0 with nothing written.
    for (const QStringList &command :
         {QStringList{help}, QStringList{QStringLiteral("--version")},
          QStringList{QStringLiteral("--pick"), QStringLiteral("--format"),
                      QStringLiteral("help")}})
        QTest::newRow(qPrintable(command.join(u' ') + QStringLiteral(" > /dev/full")))
            << command << QString() << "C.UTF-8"
            << "/dev/full" << 1 << "cannot write to standard output: %1"
            << "No space left on device";
}

// Each fault ends the program at once, with one line in the user's language and no core.
void tst_e2e_shell::commandLineFaults_endWithOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, lang);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QString, line);
    QFETCH(QString, argument);
    QTemporaryDir home;
    QProcessEnvironment env = m_x->environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("LANG"), lang);
    if (display.isEmpty())
        env.remove(QStringLiteral("DISPLAY"));
    else if (display != u"x")
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess colvane;
    colvane.setProcessEnvironment(env);
    if (!output.isEmpty())
        colvane.setStandardOutputFile(output);
    colvane.start(QStringLiteral(COLVANE_BIN), arguments);
    if (!colvane.waitForFinished(10000)) {
        colvane.kill();
        colvane.waitForFinished();
        QFAIL("the program went on");
    }
    QCOMPARE(colvane.exitStatus(), QProcess::NormalExit);
    QCOMPARE(colvane.exitCode(), status);
    const QString language =
        lang.startsWith(u"en") ? QStringLiteral("en") : QStringLiteral("zh_CN");
    const char *context = line.startsWith(u"cannot write") ? "StandardStreams"
                          : line.startsWith(u"no display") ? "Startup"
                                                           : "CommandLine";
    QString expected = translated(language, context, line.toUtf8().constData());
    if (!argument.isEmpty())
        expected = expected.arg(argument);
    // Qt may have its own say on the line before.
    const QStringList said = QString::fromUtf8(colvane.readAllStandardError())
                                 .split(u'\n')
                                 .filter(QRegularExpression(QStringLiteral("^colvane: ")));
    QCOMPARE(said, QStringList{QStringLiteral("colvane: ") + expected});
}

// The test process has no windows of its own, so it runs without a GUI application.
QTEST_GUILESS_MAIN(tst_e2e_shell)
#include "tst_e2e_shell.moc"
