// `colvane --pick` on X11 with no copy running: a full-screen grab of the frozen screen,
// a click prints the pixel's value in the stored format, a right click prints nothing.
#include "E2e.h"

#include <QFile>
#include <QTest>

using namespace e2e;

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

private:
    // Starts `colvane --pick` with settings of its own and waits for the frozen screen.
    bool startPick(QProcess &pick, QTemporaryDir &home, const QByteArray &settings,
                   const QStringList &options = {});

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

void tst_e2e_pick::pickAlone_printsTheClickedPixelInTheStoredFormat_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("printed");
    QTest::newRow("no settings: RGB")
        << QByteArray() << QStringList() << QStringLiteral("0,128,255\n");
    QTest::newRow("HTML") << QByteArray("[Options]\r\nComboxIndex=1\r\n") << QStringList()
                          << QStringLiteral("#0080FF\n");
    // An index that names no format still prints a value: an empty line reads as a cancel.
    QTest::newRow("no format") << QByteArray("[Options]\r\nComboxIndex=-1\r\n") << QStringList()
                               << QStringLiteral("0,128,255\n");
    // The option wins over the stored format (oklch of #0080ff by colorjs.io 0.7.1).
    QTest::newRow("--format oklch")
        << QByteArray("[Options]\r\nComboxIndex=1\r\n")
        << QStringList{QStringLiteral("--format"), QStringLiteral("oklch")}
        << QStringLiteral("oklch(61.52% 0.2108 256.1)\n");
}

void tst_e2e_pick::pickAlone_printsTheClickedPixelInTheStoredFormat()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, options);
    QFETCH(QString, printed);
    ColourBoard board(*m_x, {{Tile, Blue}});
    QTemporaryDir home;
    QProcess pick;
    QVERIFY(startPick(pick, home, settings, options));
    QVERIFY(moveByDevice(*m_x, Tile.center()));
    QVERIFY(xdotool(*m_x, {QStringLiteral("click"), QStringLiteral("1")}));
    QVERIFY(pick.waitForFinished(10000));
    QCOMPARE(pick.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(pick.readAllStandardOutput()), printed);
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

QTEST_GUILESS_MAIN(tst_e2e_pick)
#include "tst_e2e_pick.moc"
