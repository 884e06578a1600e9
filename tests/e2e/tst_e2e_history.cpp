// The history the list keeps from one run to the next, read, added to and exported from the
// command line, and the list's undo, driven through the real program.
#include "E2e.h"
#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>

using namespace e2e;
using namespace Qt::StringLiterals;

namespace {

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
    void exportedPalette_importsBackTheSameColours_data();
    void exportedPalette_importsBackTheSameColours();
    void exportMistake_exitsTwoAndWritesNothing_data();
    void exportMistake_exitsTwoAndWritesNothing();

private:
    bool key(const QString &combination) { return xdotool(*m_x, {u"key"_s, combination}); }
    bool capture(Colvane &program, const QRect &tile, const QString &rgb)
    {
        return program.captureByHotKey(tile.center(), rgb);
    }
    bool captureThree(Colvane &program)
    {
        return capture(program, PrimaryTiles::Red, u"255,0,0"_s) &&
               capture(program, PrimaryTiles::Green, u"0,128,0"_s) &&
               capture(program, PrimaryTiles::Blue, u"0,0,255"_s);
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
    m_board = PrimaryTiles::show(*m_x);
    QCOMPARE(pixel(*m_x, PrimaryTiles::Blue.center()), QColor(0, 0, 255));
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
    QVERIFY(capture(program, PrimaryTiles::Red, u"255,0,0"_s));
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
    QVERIFY(capture(program, PrimaryTiles::Green, u"0,128,0"_s));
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

void tst_e2e_history::exportedPalette_importsBackTheSameColours_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("start"); // of what is written
    QTest::newRow("gpl") << u"colours.gpl"_s << QStringList() << QByteArray("GIMP Palette\n");
    QTest::newRow("ase") << u"colours.ase"_s << QStringList() << QByteArray("ASEF");
    QTest::newRow("css") << u"colours.css"_s << QStringList()
                         << QByteArray(":root {\n  --colour-1-darkgoldenrod: #b48246;");
    QTest::newRow("scss") << u"colours.scss"_s << QStringList()
                          << QByteArray("$colour-1-darkgoldenrod: #b48246;");
    QTest::newRow("json") << u"colours.json"_s << QStringList()
                          << QByteArray("[\n  {\"hex\": \"#b48246\"");
    QTest::newRow("txt") << u"colours.txt"_s << QStringList() << QByteArray("#B48246\n#FF0000\n");
    QTest::newRow("txt --format") << u"colours.txt"_s << QStringList{u"--format"_s, u"css-rgb"_s}
                                  << QByteArray("rgb(180 130 70)\n");
    // Whatever the extension, read back by its content.
    QTest::newRow("--template") << u"colours.swift"_s << QStringList{u"--template"_s, u"Swift"_s}
                                << QByteArray("let palette = [\nUIColor(#b48246)\n");
}

// Each palette read back by --import into an empty history gives the list it was written from.
void tst_e2e_history::exportedPalette_importsBackTheSameColours()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, start);
    Colvane program(*m_x);
    // The stored format is HTML: a text of RGB values holds no colours to read back.
    program.writeSettings("[Options]\r\nComboxIndex=1\r\n[Templates]\r\nName1=Swift\r\n"
                          "Text1=UIColor(#{rr}{gg}{bb})\r\n[Export]\r\n"
                          "TemplateHeader=let palette = [\r\nTemplateFooter=]\r\n");
    const QString seed = QDir(program.workDir()).filePath(u"seed.kvc"_s);
    // Colours with a CSS name and without one, and one channel far from the others.
    QVERIFY(writeBytes(seed, "4620980\r\n255\r\n32768\r\n197121\r\n"));
    QCOMPARE(program.runCommand({u"--import"_s, seed}), 0);
    QByteArray kept;
    QCOMPARE(program.runCommand({u"--history"_s}, &kept), 0);
    QCOMPARE(kept, QByteArray("#B48246\n#FF0000\n#008000\n#010203\n"));

    const QString exported = QDir(program.workDir()).filePath(file);
    QByteArray errors;
    QCOMPARE(program.runCommand(QStringList{u"--export"_s, exported} + options, nullptr, &errors),
             0);
    QCOMPARE(errors, QByteArray());
    QVERIFY2(contents(exported).startsWith(start), contents(exported).constData());

    QVERIFY(QFile::remove(program.historyPath()));
    QCOMPARE(program.runCommand({u"--import"_s, exported}, nullptr, &errors), 0);
    QCOMPARE(errors, QByteArray());
    QByteArray again;
    QCOMPARE(program.runCommand({u"--history"_s}, &again), 0);
    QCOMPARE(again, kept);
}

void tst_e2e_history::exportMistake_exitsTwoAndWritesNothing_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("unknown extension")
        << QStringList{u"colours.pdf"_s} << QByteArray(".gpl, .ase, .css, .scss, .json, .txt");
    QTest::newRow("unknown template")
        << QStringList{u"colours.txt"_s, u"--template"_s, u"Kotlin"_s} << QByteArray("Kotlin");
}

void tst_e2e_history::exportMistake_exitsTwoAndWritesNothing()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, said);
    Colvane program(*m_x);
    QVERIFY(writeBytes(program.historyPath(), "255\r\n"));
    const QString exported = QDir(program.workDir()).filePath(options.takeFirst());
    QByteArray errors;
    QCOMPARE(program.runCommand(QStringList{u"--export"_s, exported} + options, nullptr, &errors),
             2);
    QVERIFY2(errors.contains(said), errors.constData());
    QCOMPARE(errors.count('\n'), 1);
    QVERIFY(!QFile::exists(exported));
}

QTEST_GUILESS_MAIN(tst_e2e_history)
#include "tst_e2e_history.moc"
