// 文件 → 导出… and 导入… in the real program, through the menus and Qt's file dialogs; the
// exported palettes are read by GIMP and by an ASE decoder of its own.
#include "E2e.h"
#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTest>

using namespace e2e;

namespace {

QJsonArray rows(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("rows")).toArray();
}

bool nonEmptyFile(const QString &fileName)
{
    return QFileInfo(fileName).size() > 0;
}

// What a reader of another program prints of a file.
QString readerOutput(const QString &program, const QStringList &arguments)
{
    QProcess reader;
    reader.start(program, arguments);
    if (!reader.waitForFinished(150000) || reader.exitCode() != 0) {
        qWarning().noquote() << program << arguments << reader.readAllStandardError();
        return QStringLiteral("<failed>");
    }
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_e2e_exchange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void exportedPalettes_areReadByGimpAndAnAseDecoder();
    void import_putsRowsOnTopAndADamagedFileChangesNothing();

private:
    bool key(const QString &combination)
    {
        return xdotool(*m_x, {QStringLiteral("key"), combination});
    }
    std::unique_ptr<XServer> m_x;
    std::unique_ptr<ColourBoard> m_board;
};

void tst_e2e_exchange::initTestCase()
{
    m_x = std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_x->isRunning(), "Xvfb with openbox did not start");
    m_board = PrimaryTiles::show(*m_x);
    QCOMPARE(pixel(*m_x, PrimaryTiles::Blue.center()), QColor(0, 0, 255));
}

// The list, top row first, as GIMP and the decoder see it: the colours and their CSS names.
void tst_e2e_exchange::exportedPalettes_areReadByGimpAndAnAseDecoder()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.captureByHotKey(PrimaryTiles::Red.center(), QStringLiteral("255,0,0")));
    QVERIFY(program.captureByHotKey(PrimaryTiles::Green.center(), QStringLiteral("0,128,0")));
    QVERIFY(program.captureByHotKey(PrimaryTiles::Blue.center(), QStringLiteral("0,0,255")));

    const QString gpl = QDir(program.workDir()).filePath(QStringLiteral("colours.gpl"));
    QVERIFY(program.fileMenu(4));
    QVERIFY(typeIntoDialog(*m_x, QStringLiteral("导出"), gpl));
    QVERIFY(waitFor([&] { return nonEmptyFile(gpl); }));
    QCOMPARE(readerOutput(QStringLiteral("sh"),
                          {QStringLiteral(COLVANE_READERS "/gimp_palette.sh"), gpl}),
             QStringLiteral("entries 3\nentry blue 0 0 255\nentry green 0 128 0\n"
                            "entry red 255 0 0"));

    const QString ase = QDir(program.workDir()).filePath(QStringLiteral("colours.ase"));
    QVERIFY(program.fileMenu(4));
    QVERIFY(typeIntoDialog(*m_x, QStringLiteral("导出"), ase));
    QVERIFY(waitFor([&] { return nonEmptyFile(ase); }));
    QCOMPARE(readerOutput(QStringLiteral("node"), {QStringLiteral(COLVANE_READERS "/ase_decode.js"),
                                                   QStringLiteral(COLVANE_NPM_MODULES), ase}),
             QStringLiteral("version 1.0, 3 colours\nblue: RGB 0 0 255 normal\n"
                            "green: RGB 0 128 0 normal\nred: RGB 255 0 0 normal"));
    QVERIFY(program.terminate());
}

void tst_e2e_exchange::import_putsRowsOnTopAndADamagedFileChangesNothing()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.captureByHotKey(PrimaryTiles::Red.center(), QStringLiteral("255,0,0")));
    const QString box = QStringLiteral("^Kevra屏幕取色精灵$");

    const QString damaged = QDir(program.workDir()).filePath(QStringLiteral("damaged.gpl"));
    QVERIFY(writeBytes(damaged, "GIMP Palette\n1 2 3\n1 2\n"));
    QVERIFY(program.fileMenu(5));
    QVERIFY(typeIntoDialog(*m_x, QStringLiteral("导入"), damaged));
    QVERIFY2(waitFor([&] { return !visibleWindows(*m_x, box).isEmpty(); }),
             "the bad line was not said");
    QVERIFY(key(QStringLiteral("Return")));
    QVERIFY(waitFor([&] { return visibleWindows(*m_x, box).isEmpty(); }));
    QCOMPARE(rowTexts(program.probe()), QStringList{QStringLiteral("255,0,0")});

    const QString sheet = QDir(program.workDir()).filePath(QStringLiteral("theme.css"));
    QVERIFY(writeBytes(sheet, ":root {\n  --paper: #ffffff;\n  --ink: rgb(0 0 0 / 80%);\n}\n"));
    QVERIFY(program.fileMenu(5));
    QVERIFY(typeIntoDialog(*m_x, QStringLiteral("导入"), sheet));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) { return rows(p).size() == 3; }));
    QCOMPARE(rowTexts(program.probe()),
             (QStringList{QStringLiteral("255,255,255"), QStringLiteral("0,0,0"),
                          QStringLiteral("255,0,0")}));
    QVERIFY(visibleWindows(*m_x, box).isEmpty());
    QVERIFY(program.terminate());
}

QTEST_GUILESS_MAIN(tst_e2e_exchange)
#include "tst_e2e_exchange.moc"
