// The global hot key in a real X server: pressed while other programs have the focus.
#include "E2e.h"
#include "platform/x11/XcbGlobalHotkey.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace e2e;

namespace {

// The one line on standard error for a hot key another program holds, as the program says it.
QByteArray refusedAltC()
{
    return "colvane: " + designed("HotkeyCapture", "the hot key %1 could not be registered: %2")
                             .arg(QStringLiteral("Alt+C"),
                                  designed("XcbGlobalHotkey",
                                           "another program already holds this key combination"))
                             .toUtf8();
}

// What every line about a hot key that failed starts with.
QByteArray hotKeyComplaint()
{
    return designed("HotkeyCapture", "the hot key %1 could not be registered: %2")
        .section(QStringLiteral("%1"), 0, 0)
        .toUtf8();
}

// Far from the program's window (255, 280, 386 x 246).
const QRect BlueTile(20, 20, 100, 100);
const QColor Blue(0, 128, 255);
const QRect DarkTile(140, 20, 100, 100);
const QString HotkeyDialog = QStringLiteral("^热键设置$");

QString text(const QJsonObject &probe, const char *key)
{
    return probe.value(QString::fromLatin1(key)).toString();
}

int rowCount(const QJsonObject &probe)
{
    return int(probe.value(QStringLiteral("rows")).toArray().size());
}

QString topRow(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("rows"))
        .toArray()
        .first()
        .toObject()
        .value(QStringLiteral("text"))
        .toString();
}

// Sets the server's keyboard layout, and puts plain "us" back when it goes, whatever
// happened: the other tests here type on the same server.
class KeyboardLayout
{
public:
    explicit KeyboardLayout(const XServer &x) : m_x(x) {}
    ~KeyboardLayout() { set({QStringLiteral("-layout"), QStringLiteral("us")}); }
    bool set(const QStringList &arguments) const
    {
        return !run(m_x, QStringLiteral("setxkbmap"), arguments).isNull();
    }

private:
    const XServer &m_x;
};

} // namespace

class tst_e2e_hotkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void altC_capturesWhileAnotherWindowHasTheFocus();
    void dialog_ctrlShiftF5_replacesAltC();
    void comboHeldByAnotherProgram_leavesNoHotKeyAndSaysWhy();
    void keyboardLayoutChange_altCStillCaptures();
    void layout_dialogRecordsTheKeyPressedAndItCaptures_data();
    void layout_dialogRecordsTheKeyPressedAndItCaptures();
    void comboFreedByAnotherProgram_worksAgainAfterTheNextOk();

private:
    bool key(const QString &combination)
    {
        return xdotool(*m_x, {QStringLiteral("key"), combination});
    }
    bool pointTo(QPoint at)
    {
        return xdotool(
            *m_x, {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    }
    // Nothing more arrives once a later, checked event has been seen.
    void expectRowsStay(Colvane &program, int rows)
    {
        QTest::qWait(400);
        QCOMPARE(rowCount(program.probe()), rows);
    }
    // 设置 > 热键设置(...), with the key field focused.
    bool hotkeyDialogShown() const
    {
        return !run(*m_x, QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), HotkeyDialog})
                    .isEmpty();
    }

    std::unique_ptr<XServer> m_x;
    std::unique_ptr<ColourBoard> m_board;
};

void tst_e2e_hotkey::initTestCase()
{
    m_x = std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_x->isRunning(), "Xvfb with openbox did not start");
    m_board = std::make_unique<ColourBoard>(
        *m_x, QVector<ColourBoard::Tile>{{BlueTile, Blue}, {DarkTile, QColor(10, 11, 12)}});
    QCOMPARE(pixel(*m_x, BlueTile.center()), Blue);
    // An XcbGlobalHotkey of the test's own plays another program on the same server.
    qputenv("DISPLAY", m_x->display().toLocal8Bit());
}

void tst_e2e_hotkey::altC_capturesWhileAnotherWindowHasTheFocus()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());

    // Another program with the keyboard focus, reporting every key it gets.
    QProcess other;
    other.setProcessEnvironment(m_x->environment());
    other.start(QStringLiteral("stdbuf"),
                {QStringLiteral("-oL"), QStringLiteral("xev"), QStringLiteral("-event"),
                 QStringLiteral("keyboard"), QStringLiteral("-name"), QStringLiteral("other")});
    QVERIFY(other.waitForStarted());
    QString window;
    QVERIFY(waitFor([&] {
        window =
            run(*m_x, QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^other$")})
                .section(u'\n', 0, 0)
                .trimmed();
        return !window.isEmpty();
    }));
    QVERIFY(xdotool(*m_x, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}));
    QByteArray otherGot;
    QVERIFY(key(QStringLiteral("d")));
    QVERIFY(waitFor([&] {
        otherGot += other.readAllStandardOutput();
        return otherGot.contains("(keysym 0x64, d)");
    }));

    QVERIFY(pointTo(BlueTile.center()));
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return text(p, "lab_rgb") == QStringLiteral("0,128,255"); }));
    QVERIFY(key(QStringLiteral("alt+c")));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) { return rowCount(p) == 1; }));
    const QJsonObject after = program.probe();
    QCOMPARE(topRow(after), QStringLiteral("0,128,255"));
    QCOMPARE(text(after, "edt_rgb"), QStringLiteral("0,128,255"));
    QCOMPARE(after.value(QStringLiteral("CurrentSlot")).toInt(), 2);
    QCOMPARE(after.value(QStringLiteral("mixer")).toArray(), (QJsonArray{0, 128, 255}));

    // With the lock keys on, the same combination still captures.
    for (const QString &lock : {QStringLiteral("Num_Lock"), QStringLiteral("Caps_Lock")}) {
        QVERIFY(key(lock));
        const int before = rowCount(program.probe());
        QVERIFY(key(QStringLiteral("alt+c")));
        QVERIFY2(program.waitForProbe(
                     [before](const QJsonObject &p) { return rowCount(p) == before + 1; }),
                 qPrintable(lock));
    }
    QVERIFY(key(QStringLiteral("Num_Lock")));
    QVERIFY(key(QStringLiteral("Caps_Lock")));

    // The focused program saw the "d" and never a "c".
    QVERIFY(key(QStringLiteral("e")));
    QVERIFY(waitFor([&] {
        otherGot += other.readAllStandardOutput();
        return otherGot.contains("(keysym 0x65, e)");
    }));
    QVERIFY2(!otherGot.contains("keysym 0x63") && !otherGot.contains("keysym 0x43"),
             otherGot.constData());
    other.kill();
    other.waitForFinished();
    QVERIFY(program.terminate());
}

void tst_e2e_hotkey::dialog_ctrlShiftF5_replacesAltC()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(pointTo(BlueTile.center()));
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return text(p, "lab_rgb") == QStringLiteral("0,128,255"); }));

    QVERIFY(program.openHotkeyDialog());

    // While the dialog is open the old key still captures and does not reach the field.
    QVERIFY(key(QStringLiteral("alt+c")));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) { return rowCount(p) == 1; }));

    QVERIFY(key(QStringLiteral("ctrl+shift+F5")));
    QVERIFY(key(QStringLiteral("Return")));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return text(p, "MSethotkey") == QStringLiteral("热键设置(Shift+Ctrl+F5)") &&
               text(p, "Minfo") == QStringLiteral("热键 ( Shift+Ctrl+F5 ) 取色");
    }));
    QVERIFY2(program.readSettings().contains("Hotkey=Shift+Ctrl+F5"),
             program.readSettings().constData());

    QVERIFY(key(QStringLiteral("alt+c")));
    expectRowsStay(program, 1);
    QVERIFY(key(QStringLiteral("ctrl+shift+F5")));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) { return rowCount(p) == 2; }));
    QVERIFY(program.terminate());

    // The next start registers the stored key again.
    Colvane again(*m_x);
    QByteArray settings = program.readSettings();
    again.writeSettings(settings);
    QVERIFY(again.start());
    QVERIFY(again.waitForWindow());
    QVERIFY(again.waitForProbe([](const QJsonObject &p) {
        return text(p, "MSethotkey") == QStringLiteral("热键设置(Shift+Ctrl+F5)");
    }));
    QVERIFY(key(QStringLiteral("ctrl+shift+F5")));
    QVERIFY(again.waitForProbe([](const QJsonObject &p) { return rowCount(p) == 1; }));
    QVERIFY(again.terminate());
}

void tst_e2e_hotkey::comboHeldByAnotherProgram_leavesNoHotKeyAndSaysWhy()
{
    XcbGlobalHotkey holder;
    QSignalSpy held(&holder, &GlobalHotkey::activated);
    QVERIFY2(holder.registerHotKey(1, GlobalHotkey::ModAlt, 'C'), qPrintable(holder.errorString()));

    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(waitFor([&] { return program.standardError().contains(hotKeyComplaint()); }));
    QTest::qWait(300);
    const QList<QByteArray> lines = program.standardError().trimmed().split('\n');
    const auto about = std::count_if(lines.cbegin(), lines.cend(), [](const QByteArray &line) {
        return line.contains(hotKeyComplaint());
    });
    QCOMPARE(about, 1);
    QVERIFY2(program.standardError().contains(refusedAltC()), program.standardError().constData());
    // The window keeps showing the stored key, as it always has.
    QCOMPARE(text(program.probe(), "MSethotkey"), QStringLiteral("热键设置(Alt+C)"));

    QVERIFY(pointTo(BlueTile.center()));
    QVERIFY(key(QStringLiteral("alt+c")));
    QTRY_COMPARE(held.count(), 1);
    expectRowsStay(program, 0);
    QVERIFY(program.isRunning());
    QVERIFY(program.terminate());
    QCOMPARE(program.exitCode(), 0);
}

void tst_e2e_hotkey::keyboardLayoutChange_altCStillCaptures()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    KeyboardLayout layout(*m_x);

    // Dvorak puts "c" where "i" was (evdev keycode 31) and "j" where "c" was (54).
    QVERIFY(layout.set({QStringLiteral("-layout"), QStringLiteral("us"), QStringLiteral("-variant"),
                        QStringLiteral("dvorak")}));
    const QString keys = run(*m_x, QStringLiteral("xmodmap"), {QStringLiteral("-pke")});
    QVERIFY2(keys.contains(QRegularExpression(QStringLiteral("keycode +31 = c C"))) &&
                 keys.contains(QRegularExpression(QStringLiteral("keycode +54 = j J"))),
             qPrintable(keys));
    // The new colour on the probe shows that the program's loop has run since the change.
    QVERIFY(pointTo(DarkTile.center()));
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return text(p, "lab_rgb") == QStringLiteral("10,11,12"); }));
    QVERIFY(key(QStringLiteral("alt+c")));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) { return rowCount(p) == 1; }));
    // Where "c" sat before, nothing is grabbed any more.
    QVERIFY(key(QStringLiteral("alt+j")));

    QVERIFY(layout.set({QStringLiteral("-layout"), QStringLiteral("us")}));
    QVERIFY(pointTo(BlueTile.center()));
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return text(p, "lab_rgb") == QStringLiteral("0,128,255"); }));
    QVERIFY(key(QStringLiteral("alt+c")));
    // Had Alt+J captured, a dark row would sit below the blue one.
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return rowCount(p) == 2 && topRow(p) == QStringLiteral("0,128,255");
    }));
    expectRowsStay(program, 2);
    QVERIFY2(!program.standardError().contains(hotKeyComplaint()),
             program.standardError().constData());
    QVERIFY(program.terminate());
}

void tst_e2e_hotkey::layout_dialogRecordsTheKeyPressedAndItCaptures_data()
{
    QTest::addColumn<QStringList>("layout");
    // What xdotool types (a key's level-1 symbol, so no Shift is added), the text the
    // field shows and stores, and the key the US layout has where this one has the letter,
    // which must not capture.
    QTest::addColumn<QString>("digitKey");
    QTest::addColumn<QString>("digitText");
    QTest::addColumn<QString>("letterKey");
    QTest::addColumn<QString>("letterText");
    QTest::addColumn<QString>("usLetterPlace");
    const auto layout = [](const char *name) {
        return QStringList{QStringLiteral("-layout"), QLatin1String(name)};
    };
    QTest::newRow("us") << layout("us") << u"ctrl+1"_s << u"Ctrl+1"_s << u"alt+a"_s << u"Alt+A"_s
                        << QString();
    // The key labelled "1/&" types "&" without Shift; "2/é" types "é".
    QTest::newRow("fr 1") << layout("fr") << u"ctrl+ampersand"_s << u"Ctrl+1"_s << u"alt+a"_s
                          << u"Alt+A"_s << u"alt+q"_s;
    QTest::newRow("fr 2") << layout("fr") << u"ctrl+eacute"_s << u"Ctrl+2"_s << u"alt+m"_s
                          << u"Alt+M"_s << u"alt+comma"_s;
    QTest::newRow("de") << layout("de") << u"ctrl+1"_s << u"Ctrl+1"_s << u"alt+z"_s << u"Alt+Z"_s
                        << u"alt+y"_s;
    QTest::newRow("us dvorak") << (layout("us")
                                   << QStringLiteral("-variant") << QStringLiteral("dvorak"))
                               << u"ctrl+1"_s << u"Ctrl+1"_s << u"alt+j"_s << u"Alt+J"_s
                               << u"alt+h"_s;
}

void tst_e2e_hotkey::layout_dialogRecordsTheKeyPressedAndItCaptures()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, digitKey);
    QFETCH(QString, digitText);
    QFETCH(QString, letterKey);
    QFETCH(QString, letterText);
    QFETCH(QString, usLetterPlace);
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    KeyboardLayout keyboard(*m_x);
    QVERIFY(keyboard.set(layout));
    QVERIFY(pointTo(BlueTile.center()));
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return text(p, "lab_rgb") == QStringLiteral("0,128,255"); }));

    int rows = 0;
    for (const auto &[combination, shown] :
         {std::pair{digitKey, digitText}, std::pair{letterKey, letterText}}) {
        QVERIFY(program.openHotkeyDialog());
        QVERIFY(key(combination));
        QVERIFY2(
            program.waitForProbe([&](const QJsonObject &p) { return text(p, "HotKey1") == shown; }),
            qPrintable(text(program.probe(), "HotKey1")));
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY(program.waitForProbe([&](const QJsonObject &p) {
            return text(p, "MSethotkey") == QStringLiteral("热键设置(%1)").arg(shown);
        }));
        QVERIFY2(
            program.readSettings().contains(QByteArray(QByteArray("Hotkey=") + shown.toUtf8())),
            program.readSettings().constData());
        QVERIFY(key(combination));
        ++rows;
        QVERIFY2(program.waitForProbe([&](const QJsonObject &p) { return rowCount(p) == rows; }),
                 qPrintable(combination));
    }
    // The grab follows the layout: where a US keyboard has the letter, nothing answers.
    if (!usLetterPlace.isEmpty()) {
        QVERIFY(key(usLetterPlace));
        expectRowsStay(program, rows);
    }
    QVERIFY2(!program.standardError().contains(hotKeyComplaint()),
             program.standardError().constData());
    QVERIFY(program.terminate());
}

void tst_e2e_hotkey::comboFreedByAnotherProgram_worksAgainAfterTheNextOk()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(pointTo(BlueTile.center()));
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return text(p, "lab_rgb") == QStringLiteral("0,128,255"); }));

    // While ours holds Alt+C another program cannot take it.
    XcbGlobalHotkey other;
    QSignalSpy taken(&other, &GlobalHotkey::activated);
    QVERIFY(!other.registerHotKey(1, GlobalHotkey::ModAlt, 'C'));
    QCOMPARE(other.errorString(),
             QStringLiteral("another program already holds this key combination"));
    QVERIFY(key(QStringLiteral("alt+c")));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) { return rowCount(p) == 1; }));

    // Ours moves to Alt+F9, the other takes the free Alt+C, and ours asks for it back.
    QVERIFY(program.openHotkeyDialog());
    QVERIFY(key(QStringLiteral("alt+F9")));
    QVERIFY(key(QStringLiteral("Return")));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return text(p, "MSethotkey") == QStringLiteral("热键设置(Alt+F9)");
    }));
    QVERIFY(program.openHotkeyDialog());
    QVERIFY(key(QStringLiteral("alt+c")));
    QVERIFY2(other.registerHotKey(1, GlobalHotkey::ModAlt, 'C'), qPrintable(other.errorString()));
    QVERIFY(key(QStringLiteral("Return")));
    QVERIFY(waitFor([&] { return program.standardError().contains(refusedAltC()); }));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return text(p, "MSethotkey") == QStringLiteral("热键设置(Alt+C)");
    }));
    QVERIFY(key(QStringLiteral("alt+c")));
    QTRY_COMPARE(taken.count(), 1);
    expectRowsStay(program, 1);
    QCOMPARE(program.standardError().count(hotKeyComplaint()), 1);
    QVERIFY(program.isRunning());

    // Once the other lets go neither key captures: the refusal left ours with no hot key.
    other.unregisterHotKey(1);
    QVERIFY(key(QStringLiteral("alt+c")));
    QVERIFY(key(QStringLiteral("alt+F9")));
    expectRowsStay(program, 1);
    QCOMPARE(taken.count(), 1);

    // The next OK in the dialog registers the stored key.
    QVERIFY(program.openHotkeyDialog());
    QVERIFY(key(QStringLiteral("Return")));
    QVERIFY(waitFor([this] { return !hotkeyDialogShown(); }));
    QVERIFY(key(QStringLiteral("alt+c")));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) { return rowCount(p) == 2; }));
    QVERIFY2(program.readSettings().contains("Hotkey=Alt+C"), program.readSettings().constData());
    QVERIFY(program.terminate());
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_e2e_hotkey)
#include "tst_e2e_hotkey.moc"
