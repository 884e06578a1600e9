// The history the list keeps from one run to the next, and the list's undo, driven through
// the real program.
#include "E2e.h"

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

QStringList rowTexts(const QJsonObject &probe)
{
    QStringList texts;
    for (const QJsonValue &row : probe.value(QStringLiteral("rows")).toArray())
        texts << row.toObject().value(QStringLiteral("text")).toString();
    return texts;
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_e2e_history : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void capturedRows_outliveTheWindow();
    void undoAfterClearAll_bringsTheRowsBack();
    void damagedHistory_isSaidOnceAndKeptAside();

private:
    bool key(const QString &combination) { return xdotool(*m_x, {u"key"_s, combination}); }
    bool capture(Colvane &program, const QRect &tile, const QString &rgb)
    {
        const qsizetype before = rowTexts(program.probe()).size();
        return xdotool(*m_x, {u"mousemove"_s, QString::number(tile.center().x()),
                              QString::number(tile.center().y())}) &&
               program.waitForProbe([&](const QJsonObject &p) {
                   return p.value(QStringLiteral("lab_rgb")).toString() == rgb;
               }) &&
               key(u"alt+c"_s) && program.waitForProbe([&](const QJsonObject &p) {
                   return rowTexts(p).size() == before + 1;
               });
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

void tst_e2e_history::capturedRows_outliveTheWindow()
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

    // Another format chosen: the kept rows come back written in it.
    QByteArray settings = program.readSettings();
    settings.replace("ComboxIndex=0", "ComboxIndex=1");
    program.writeSettings(settings);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(waitForRows(program, {u"#0000FF"_s, u"#008000"_s, u"#FF0000"_s}));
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

QTEST_GUILESS_MAIN(tst_e2e_history)
#include "tst_e2e_history.moc"
