// The history the list keeps from one run to the next, read and added to from the command
// line, and the list's undo, driven through the real program.
#include "E2e.h"
#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>

using namespace e2e;
using namespace Qt::StringLiterals;

namespace {

// Far from the program's window (255, 280, 386 x 246).
const QRect RedTile(20, 20, 60, 60);
const QRect GreenTile(100, 20, 60, 60);
const QRect BlueTile(180, 20, 60, 60);

// The three captured in that order: the newest on top.
const QStringList ThreeRows{u"0,0,255"_s, u"0,128,0"_s, u"255,0,0"_s};
const QByteArray ThreeInFile("16711680\r\n32768\r\n255\r\n");

} // namespace

class tst_e2e_history : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void capturedRows_outliveTheWindowAndPrint();
    void importIntoARunningCopy_showsTheRowsAtOnceAndUndoes();
    void undoAfterClearAll_bringsTheRowsBack();
    void damagedHistory_isSaidOnceAndKeptAside();
    void fullStandardOutput_exitsOne_data();
    void fullStandardOutput_exitsOne();

private:
    bool key(const QString &combination) { return xdotool(*m_x, {u"key"_s, combination}); }
    bool capture(Colvane &program, const QRect &tile, const QString &rgb)
    {
        return program.captureByHotKey(tile.center(), rgb);
    }
    bool captureThree(Colvane &program)
    {
        return capture(program, RedTile, u"255,0,0"_s) &&
               capture(program, GreenTile, u"0,128,0"_s) &&
               capture(program, BlueTile, u"0,0,255"_s);
    }
    bool waitForRows(const Colvane &program, const QStringList &rows)
    {
        const bool shown =
            program.waitForProbe([&](const QJsonObject &p) { return rowTexts(p) == rows; });
        if (!shown)
            qWarning() << "rows shown:" << rowTexts(program.probe()) << "wanted:" << rows;
        return shown;
    }

    std::unique_ptr<XServer> m_x;
    std::unique_ptr<ColourBoard> m_board;
};

void tst_e2e_history::initTestCase()
{
    m_x = std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_x->isRunning(), "Xvfb with openbox did not start");
    m_board = std::make_unique<ColourBoard>(
        *m_x, QVector<ColourBoard::Tile>{{RedTile, QColor(255, 0, 0)},
                                         {GreenTile, QColor(0, 128, 0)},
                                         {BlueTile, QColor(0, 0, 255)}});
    QCOMPARE(pixel(*m_x, BlueTile.center()), QColor(0, 0, 255));
}

void tst_e2e_history::capturedRows_outliveTheWindowAndPrint()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(captureThree(program));
    QVERIFY(program.terminate());
    QCOMPARE(contents(program.historyPath()), ThreeInFile);

    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(waitForRows(program, ThreeRows));
    QVERIFY(program.terminate());

    // Without a display, newest first, in the stored format or the one asked for.
    QByteArray printed;
    QCOMPARE(program.runCommand({u"--history"_s}, &printed), 0);
    QCOMPARE(QString::fromUtf8(printed), ThreeRows.join(u'\n') + u'\n');
    QCOMPARE(program.runCommand({u"--history"_s, u"--format"_s, u"hex"_s}, &printed), 0);
    QCOMPARE(printed, QByteArray("0xFF0000\n0x008000\n0x0000FF\n"));

    // Another format chosen: the kept rows come back written in it.
    QByteArray settings = program.readSettings();
    settings.replace("ComboxIndex=0", "ComboxIndex=1");
    program.writeSettings(settings);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(waitForRows(program, {u"#0000FF"_s, u"#008000"_s, u"#FF0000"_s}));
    QVERIFY(program.terminate());
}

void tst_e2e_history::importIntoARunningCopy_showsTheRowsAtOnceAndUndoes()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(capture(program, RedTile, u"255,0,0"_s));
    // Written a moment after the capture; an import sooner than that would go under it.
    QVERIFY(waitFor([&] { return contents(program.historyPath()) == "255\r\n"; }));
    const QString file = QDir(program.workDir()).filePath(u"two.kvc"_s);
    QVERIFY(writeBytes(file, "65535\r\n8421504\r\n"));

    QByteArray errors;
    QCOMPARE(program.runCommand({u"--import"_s, file}, nullptr, &errors), 0);
    QCOMPARE(errors, QByteArray());
    QVERIFY(waitForRows(program, {u"255,255,0"_s, u"128,128,128"_s, u"255,0,0"_s}));

    // The import is a change Ctrl+Z takes back, in the window and in the file.
    QVERIFY(key(u"ctrl+z"_s));
    QVERIFY(waitForRows(program, {u"255,0,0"_s}));
    QVERIFY(waitFor([&] { return contents(program.historyPath()) == "255\r\n"; }));

    // A file that is no colour file adds nothing and says why.
    QVERIFY(writeBytes(file, "65535\r\nyellow\r\n"));
    QCOMPARE(program.runCommand({u"--import"_s, file}, nullptr, &errors), 1);
    QVERIFY2(errors.contains("yellow"), errors.constData());
    QCOMPARE(contents(program.historyPath()), QByteArray("255\r\n"));
    QVERIFY(program.terminate());
}

void tst_e2e_history::undoAfterClearAll_bringsTheRowsBack()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(captureThree(program));

    // 文件 → 全部清除, the third item.
    QVERIFY(program.clickClient(QPoint(16, 11)));
    QTest::qWait(400);
    for (int i = 0; i < 3; ++i)
        QVERIFY(key(u"Down"_s));
    QVERIFY(key(u"Return"_s));
    QVERIFY(waitForRows(program, {}));

    QVERIFY(key(u"ctrl+z"_s));
    QVERIFY(waitForRows(program, ThreeRows));
    QVERIFY(key(u"ctrl+shift+z"_s));
    QVERIFY(waitForRows(program, {}));
    QVERIFY(key(u"ctrl+z"_s));
    QVERIFY(waitForRows(program, ThreeRows));
    QVERIFY(program.terminate());
    QCOMPARE(contents(program.historyPath()), ThreeInFile);
}

void tst_e2e_history::damagedHistory_isSaidOnceAndKeptAside()
{
    Colvane program(*m_x);
    const QByteArray damaged("255\r\nnot a colour\r\n");
    QVERIFY(writeBytes(program.historyPath(), damaged));
    QVERIFY(writeBytes(program.historyPath() + u".bad"_s, "earlier"));

    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("hint")).toString().contains(u"history.kvc.bad.1"_s);
    }));
    QVERIFY(rowTexts(program.probe()).isEmpty());
    QCOMPARE(contents(program.historyPath() + u".bad.1"_s), damaged);
    QCOMPARE(contents(program.historyPath() + u".bad"_s), QByteArray("earlier"));

    // A new history begins with the next capture.
    QVERIFY(capture(program, GreenTile, u"0,128,0"_s));
    QVERIFY(program.terminate());
    QCOMPARE(contents(program.historyPath()), QByteArray("32768\r\n"));
    QCOMPARE(QString::fromUtf8(program.standardError()).count(u"history.kvc.bad.1"_s), 1);
}

void tst_e2e_history::fullStandardOutput_exitsOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--history") << QStringList{u"--history"_s};
    QTest::newRow("--format help") << QStringList{u"--format"_s, u"help"_s};
    QTest::newRow("--history --format help")
        << QStringList{u"--history"_s, u"--format"_s, u"help"_s};
}

// A script must not take a list cut short for the whole one.
void tst_e2e_history::fullStandardOutput_exitsOne()
{
    QFETCH(QStringList, arguments);
    Colvane program(*m_x);
    QVERIFY(writeBytes(program.historyPath(), "255\r\n"));
    QByteArray errors;
    QCOMPARE(program.runCommand(arguments, nullptr, &errors, u"/dev/full"_s), 1);
    QVERIFY2(errors.contains("No space left on device"), errors.constData());
}

QTEST_GUILESS_MAIN(tst_e2e_history)
#include "tst_e2e_history.moc"
