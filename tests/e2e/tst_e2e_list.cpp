// The colour list, its files and the mixer, driven through the real menus and dialogs.
#include "E2e.h"
#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>

using namespace e2e;

namespace {

// A missing key gives an empty string instead of an error, so a wait on a label just keeps polling
// until the probe carries it.
QString text(const QJsonObject &probe, const char *key)
{
    return probe.value(QString::fromLatin1(key)).toString();
}

// An absent "rows" entry reads as an empty array, so a count of zero also covers a probe that has
// no such entry.
QJsonArray rows(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("rows")).toArray();
}

// Does nothing unless COLVANE_E2E_SHOTS names a directory. The result of the save is dropped, so a
// failed picture never fails a test.
void saveShot(const XServer &x, const QRect &area, const QString &name)
{
    if (const QString dir = qEnvironmentVariable("COLVANE_E2E_SHOTS"); !dir.isEmpty())
        grabRoot(x, area).save(QDir(dir).filePath(name));
}

} // namespace

class tst_e2e_list : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void captureSaveClearOpen_throughTheDialogs();
    void longAndBadFiles_areReportedAndBadOnesChangeNothing();
    void button2_expandsAndCollapsesTheMixer();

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
    bool visibleWindow(const QString &namePattern) const
    {
        return !visibleWindows(*m_x, namePattern).isEmpty();
    }
    std::unique_ptr<XServer> m_x;
    std::unique_ptr<ColourBoard> m_board;
};

void tst_e2e_list::initTestCase()
{
    m_x = std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_x->isRunning(), "Xvfb with openbox did not start");
    m_board = PrimaryTiles::show(*m_x);
    QCOMPARE(pixel(*m_x, PrimaryTiles::Blue.center()), QColor(0, 0, 255));
}

void tst_e2e_list::captureSaveClearOpen_throughTheDialogs()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.captureByHotKey(PrimaryTiles::Red.center(), QStringLiteral("255,0,0")));
    QVERIFY(program.captureByHotKey(PrimaryTiles::Green.center(), QStringLiteral("0,128,0")));
    QVERIFY(program.captureByHotKey(PrimaryTiles::Blue.center(), QStringLiteral("0,0,255")));
    QCOMPARE(rowTexts(program.probe()),
             (QStringList{QStringLiteral("0,0,255"), QStringLiteral("0,128,0"),
                          QStringLiteral("255,0,0")}));
    QVERIFY(pointTo(QPoint(600, 700)));
    QTest::qWait(300);
    saveShot(*m_x, program.frame(), QStringLiteral("list-three-colours.png"));

    // Saved top row first, with ".kvc" added to the typed name.
    const QString typed = QDir(program.workDir()).filePath(QStringLiteral("mylist"));
    const QString saved = typed + QStringLiteral(".kvc");
    const QByteArray bytes("16711680\r\n32768\r\n255\r\n");
    QVERIFY(program.fileMenu(2));
    QVERIFY(typeIntoDialog(*m_x, QStringLiteral("另存为"), typed));
    QVERIFY(waitFor([&] { return contents(saved) == bytes; }));

    // Saving over it again asks; Escape answers No and the file stays as it was.
    QVERIFY(program.captureByHotKey(PrimaryTiles::Red.center(), QStringLiteral("255,0,0")));
    QVERIFY(program.fileMenu(2));
    QVERIFY(typeIntoDialog(*m_x, QStringLiteral("另存为"), saved));
    QVERIFY(waitFor([&] { return visibleWindow(QStringLiteral("^另存为")); }));
    QTest::qWait(300);
    QVERIFY(key(QStringLiteral("Escape")));
    QVERIFY(waitFor([&] { return !visibleWindow(QStringLiteral("^另存为")); }));
    QCOMPARE(contents(saved), bytes);

    // 全部清除, then 打开 brings the three colours back in file order.
    QVERIFY(program.fileMenu(3));
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return rows(p).isEmpty() && text(p, "edt_rgb").isEmpty(); }));
    QVERIFY(program.fileMenu(1));
    QVERIFY(typeIntoDialog(*m_x, QStringLiteral("打开"), saved));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) { return rows(p).size() == 3; }));
    const QJsonArray opened = rows(program.probe());
    QCOMPARE(opened.at(0).toObject().value(QStringLiteral("colour")).toInteger(), 16711680);
    QCOMPARE(opened.at(2).toObject().value(QStringLiteral("colour")).toInteger(), 255);
    QCOMPARE(rowTexts(program.probe()).at(1), QStringLiteral("0,128,0"));
    QVERIFY(program.terminate());
}

void tst_e2e_list::longAndBadFiles_areReportedAndBadOnesChangeNothing()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    const QString longFile = QDir(program.workDir()).filePath(QStringLiteral("long.kvc"));
    QByteArray lines;
    for (int k = 0; k < 150; ++k)
        lines += QByteArray::number(k * 100000) + "\r\n";
    QVERIFY(writeBytes(longFile, lines));
    const QString badFile = QDir(program.workDir()).filePath(QStringLiteral("bad.kvc"));
    QVERIFY(writeBytes(badFile, "255\r\n\r\n"));

    const QString box = QStringLiteral("^Kevra屏幕取色精灵$");
    QVERIFY(program.fileMenu(1));
    QVERIFY(typeIntoDialog(*m_x, QStringLiteral("打开"), longFile));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) { return rows(p).size() == 100; }));
    QVERIFY2(waitFor([&] { return visibleWindow(box); }), "no note of the lines left out");
    QVERIFY(key(QStringLiteral("Return")));
    QVERIFY(waitFor([&] { return !visibleWindow(box); }));
    QCOMPARE(rows(program.probe()).at(99).toObject().value(QStringLiteral("colour")).toInteger(),
             (99 * 100000) & 0xFFFFFF);

    QVERIFY(program.fileMenu(1));
    QVERIFY(typeIntoDialog(*m_x, QStringLiteral("打开"), badFile));
    QVERIFY2(waitFor([&] { return visibleWindow(box); }), "the bad line was not reported");
    QVERIFY(key(QStringLiteral("Return")));
    QVERIFY(waitFor([&] { return !visibleWindow(box); }));
    QCOMPARE(rows(program.probe()).size(), 100);
    QVERIFY(program.terminate());
}

void tst_e2e_list::button2_expandsAndCollapsesTheMixer()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.captureByHotKey(PrimaryTiles::Green.center(), QStringLiteral("0,128,0")));
    QCOMPARE(program.frame().height(), 246);
    QVERIFY(!program.probe().value(QStringLiteral("bevel")).toBool());
    saveShot(*m_x, program.frame(), QStringLiteral("mixer-collapsed.png"));

    QVERIFY(program.clickClient(QPoint(304, 173))); // 调色板
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("frame")).toArray().at(3).toInt() == 339 &&
               p.value(QStringLiteral("bevel")).toBool();
    }));
    QVERIFY(pointTo(QPoint(600, 700)));
    QTest::qWait(300);
    const QRect expanded = program.frame();
    saveShot(*m_x, expanded, QStringLiteral("mixer-expanded.png"));
    // The swatch shows the captured colour, below the bevel line.
    QCOMPARE(program.probe().value(QStringLiteral("Shape")).toString(), QStringLiteral("#008000"));
    const int caption = 24; // our caption bar above the client area
    QCOMPARE(pixel(*m_x, expanded.topLeft() + QPoint(11 + 48, caption + 213 + 31)),
             QColor(0, 128, 0));

    QVERIFY(program.clickClient(QPoint(304, 173)));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("frame")).toArray().at(3).toInt() == 246 &&
               !p.value(QStringLiteral("bevel")).toBool();
    }));
    QVERIFY(program.terminate());
}

QTEST_GUILESS_MAIN(tst_e2e_list)
#include "tst_e2e_list.moc"
