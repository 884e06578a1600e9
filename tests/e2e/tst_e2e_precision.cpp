// Aiming at one device pixel and what a sample stands for: the arrow keys on the frozen
// screen and in the live window (at scale factors that leave no logical point on some device
// pixels), the averaged sample sizes, and values taken to sRGB through each monitor's profile.
#include "E2e.h"
#include "SyntheticProfiles.h"

#include <QFile>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace e2e;

namespace {

// Left of and above the program's window, which the settings put at (600, 400).
const QByteArray WindowPlace = "[Form]\r\nLeft=600\r\nTop=400\r\n";

// 1-pixel tiles, each its own colour, so that a value names the pixel it came from.
const QPoint Grid(40, 40);
const QSize GridSize(16, 12);
QColor gridColour(int column, int row)
{
    return QColor(15 * column + 5, 15 * row + 5, 77);
}
QString rgbText(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// A 7x7 checkerboard of 1-pixel cells, Ink where column + row is even, so its middle is Ink.
const QPoint Board(300, 40);
const QColor Ink(255, 200, 10);
const QPoint BoardMiddle = Board + QPoint(3, 3);

QVector<ColourBoard::Tile> tiles()
{
    QVector<ColourBoard::Tile> all;
    for (int column = 0; column < GridSize.width(); ++column)
        for (int row = 0; row < GridSize.height(); ++row)
            all.append({QRect(Grid + QPoint(column, row), QSize(1, 1)), gridColour(column, row)});
    all.append({QRect(Board, QSize(7, 7)), Qt::black});
    for (int column = 0; column < 7; ++column)
        for (int row = column % 2; row < 7; row += 2)
            all.append({QRect(Board + QPoint(column, row), QSize(1, 1)), Ink});
    return all;
}

QString text(const QJsonObject &probe, const char *key)
{
    return probe.value(QString::fromLatin1(key)).toString();
}

QString xy(QPoint at)
{
    return QStringLiteral("[%1, %2]").arg(at.x()).arg(at.y());
}

// An "r,g,b" text within one step a channel of the expected value: LittleCMS may round a
// value near a half step either way.
// Whether a running program has LittleCMS mapped: the first colour conversion loads it.
bool mapsLittleCms(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("liblcms2");
}

bool nearRgb(const QString &shown, const QColor &expected)
{
    const QStringList parts = shown.split(u',');
    return parts.size() == 3 && std::abs(parts[0].toInt() - expected.red()) <= 1 &&
           std::abs(parts[1].toInt() - expected.green()) <= 1 &&
           std::abs(parts[2].toInt() - expected.blue()) <= 1;
}

} // namespace

class tst_e2e_precision : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void frozenPick_arrowsAimAtEachDevicePixel_data();
    void frozenPick_arrowsAimAtEachDevicePixel();
    void liveWindow_arrowsMoveThePointerAndEnterCaptures_data();
    void liveWindow_arrowsMoveThePointerAndEnterCaptures();
    void sampleSize_averagesTheCheckerboardExactly_data();
    void sampleSize_averagesTheCheckerboardExactly();
    void colourManaged_eachMonitorThroughItsOwnProfile();

private:
    bool startPick(const XServer &x, QProcess &pick, QTemporaryDir &home,
                   const QByteArray &settings, const QProcessEnvironment &extra = {});
    static bool key(const XServer &x, const QString &name)
    {
        return xdotool(x, {QStringLiteral("key"), name});
    }

    // The live window takes the keys through openbox; a pick takes them by itself, on a
    // server of its own with no window manager to restack or refocus its overlay.
    std::unique_ptr<XServer> m_x, m_bare;
    std::unique_ptr<ColourBoard> m_board, m_bareBoard;
};

void tst_e2e_precision::initTestCase()
{
    m_x = std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_x->isRunning(), "Xvfb with openbox did not start");
    m_board = std::make_unique<ColourBoard>(*m_x, tiles());
    QCOMPARE(pixel(*m_x, Grid + QPoint(3, 2)), gridColour(3, 2));
    QCOMPARE(pixel(*m_x, BoardMiddle), Ink);
    m_bare = std::make_unique<XServer>();
    QVERIFY2(m_bare->isRunning(), "Xvfb did not start");
    m_bareBoard = std::make_unique<ColourBoard>(*m_bare, tiles());
    QCOMPARE(pixel(*m_bare, BoardMiddle), Ink);
}

bool tst_e2e_precision::startPick(const XServer &x, QProcess &pick, QTemporaryDir &home,
                                  const QByteArray &settings, const QProcessEnvironment &extra)
{
    QProcessEnvironment env = x.environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("HOME"), home.path());
    // No session bus: no running copy can be asked, so the command picks by itself.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(extra);
    QFile file(home.filePath(QStringLiteral("Colvane.ini")));
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
        return false;
    file.close();
    pick.setProcessEnvironment(env);
    pick.start(QStringLiteral(COLVANE_BIN), {QStringLiteral("--pick")});
    return pick.waitForStarted() && waitForWindowNamed(x, QStringLiteral("^colvane pick$"));
}

// Where logical points fall between device pixels (1.25, 1.5), the keys still reach each one.
void tst_e2e_precision::frozenPick_arrowsAimAtEachDevicePixel_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QPoint>("cell"); // the grid cell picked, starting from (2, 5)
    QTest::newRow("1: Right") << u"1"_s << QStringList{u"Right"_s} << QPoint(3, 5);
    QTest::newRow("1.25: Right Right Right Down")
        << u"1.25"_s << QStringList{u"Right"_s, u"Right"_s, u"Right"_s, u"Down"_s} << QPoint(5, 6);
    QTest::newRow("1.5: Right Down Down")
        << u"1.5"_s << QStringList{u"Right"_s, u"Down"_s, u"Down"_s} << QPoint(3, 7);
    QTest::newRow("1.5: Shift+Right Left")
        << u"1.5"_s << QStringList{u"shift+Right"_s, u"Left"_s} << QPoint(11, 5);
    QTest::newRow("2: Up Left") << u"2"_s << QStringList{u"Up"_s, u"Left"_s} << QPoint(1, 4);
}

void tst_e2e_precision::frozenPick_arrowsAimAtEachDevicePixel()
{
    QFETCH(QString, scale);
    QFETCH(QStringList, keys);
    QFETCH(QPoint, cell);
    QTemporaryDir home;
    QProcess pick;
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    // The keys aim from where the pointer was when the screen froze.
    QVERIFY(moveByDevice(*m_bare, Grid + QPoint(2, 5)));
    QVERIFY(startPick(*m_bare, pick, home, {}, extra));
    for (const QString &name : keys)
        QVERIFY(key(*m_bare, name));
    QVERIFY(key(*m_bare, QStringLiteral("Return")));
    QVERIFY(pick.waitForFinished(10000));
    QCOMPARE(pick.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(pick.readAllStandardOutput()),
             rgbText(gridColour(cell.x(), cell.y())) + u'\n');
}

// On X11 the window moves the pointer itself; the sample, the coordinates and the capture
// follow it, one device pixel a press at any scale factor.
void tst_e2e_precision::liveWindow_arrowsMoveThePointerAndEnterCaptures_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("boardTakesMotion");
    QTest::newRow("1") << u"1"_s << false;
    QTest::newRow("1.25") << u"1.25"_s << false;
    QTest::newRow("1.5") << u"1.5"_s << false;
    // The window under the pointer keeps the warp's motion to itself: the window still
    // shows where the arrows took the pointer.
    QTest::newRow("over a window that takes motion") << u"1"_s << true;
}

void tst_e2e_precision::liveWindow_arrowsMoveThePointerAndEnterCaptures()
{
    QFETCH(QString, scale);
    QFETCH(bool, boardTakesMotion);
    QVERIFY(m_board->takeMotion(boardTakesMotion));
    const auto restore = qScopeGuard([this] { m_board->takeMotion(false); });
    Colvane program(*m_x);
    program.writeSettings(WindowPlace);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    QVERIFY(program.start(extra));
    QVERIFY(program.waitForWindow());
    // A new window has the keys, and they go to the window itself, not to a field.
    const QPoint start = Grid + QPoint(2, 5);
    QVERIFY(moveByDevice(*m_x, start));
    QVERIFY(
        program.waitForProbe([&](const QJsonObject &p) { return text(p, "lab_xy") == xy(start); }));

    for (const QString &name : {u"Right"_s, u"Right"_s, u"Down"_s})
        QVERIFY(key(*m_x, name));
    const QPoint moved = start + QPoint(2, 1);
    const QString value = rgbText(gridColour(4, 6));
    QVERIFY2(program.waitForProbe([&](const QJsonObject &p) {
        return text(p, "lab_xy") == xy(moved) && text(p, "lab_rgb") == value;
    }),
             qPrintable(text(program.probe(), "lab_xy")));
    QCOMPARE(run(*m_x, QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")})
                 .section(u' ', 0, 1),
             QStringLiteral("x:%1 y:%2").arg(moved.x()).arg(moved.y()));

    // Pressed at once after an arrow: the capture is the pixel the arrow reached.
    QVERIFY(key(*m_x, QStringLiteral("shift+Right")));
    QVERIFY(key(*m_x, QStringLiteral("Return")));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) { return rowTexts(p).size() == 1; }));
    QCOMPARE(rowTexts(program.probe()), QStringList{rgbText(gridColour(14, 6))});
    QVERIFY(program.terminate());
}

// Ink on 5 of the 9 pixels, on 13 of the 25 and on 25 of the whole board's 49: each channel's
// sum over the count, rounded half up. The window and `colvane --pick` take the same sample.
void tst_e2e_precision::sampleSize_averagesTheCheckerboardExactly_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("value");
    QTest::newRow("window 3x3") << true << 3 << u"142,111,6"_s;
    QTest::newRow("window 5x5") << true << 5 << u"133,104,5"_s;
    QTest::newRow("--pick 3x3") << false << 3 << u"142,111,6"_s;
    QTest::newRow("--pick 5x5") << false << 5 << u"133,104,5"_s;
    QTest::newRow("--pick 7x7") << false << 7 << u"130,102,5"_s;
    QTest::newRow("--pick 1 px") << false << 1 << rgbText(Ink);
}

void tst_e2e_precision::sampleSize_averagesTheCheckerboardExactly()
{
    QFETCH(bool, window);
    QFETCH(int, size);
    QFETCH(QString, value);
    const QByteArray settings =
        WindowPlace + "[Options]\r\nSampleSize=" + QByteArray::number(size) + "\r\n";
    if (window) {
        Colvane program(*m_x);
        program.writeSettings(settings);
        QVERIFY(program.start());
        QVERIFY(program.waitForWindow());
        QVERIFY(moveByDevice(*m_x, BoardMiddle));
        QVERIFY2(program.waitForProbe([&](const QJsonObject &p) {
            return text(p, "lab_xy") == xy(BoardMiddle) && text(p, "lab_rgb") == value;
        }),
                 qPrintable(text(program.probe(), "lab_rgb")));
        QVERIFY(program.terminate());
        return;
    }
    QTemporaryDir home;
    QProcess pick;
    QVERIFY(moveByDevice(*m_bare, BoardMiddle));
    QVERIFY(startPick(*m_bare, pick, home, settings));
    QVERIFY(key(*m_bare, QStringLiteral("Return")));
    QVERIFY(pick.waitForFinished(10000));
    QCOMPARE(pick.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(pick.readAllStandardOutput()), value + u'\n');
}

// Two monitors, each with the profile a colour manager set for it: Display P3 on the left
// (_ICC_PROFILE), gamma 1.8 on the right (_ICC_PROFILE_1). The values are colorjs.io's.
void tst_e2e_precision::colourManaged_eachMonitorThroughItsOwnProfile()
{
    XServer x;
    QVERIFY(x.isRunning());
    for (const QStringList &monitor : {QStringList{u"left"_s, u"512/0x768/0+0+0"_s, u"screen"_s},
                                       QStringList{u"right"_s, u"512/0x768/0+512+0"_s, u"none"_s}})
        QVERIFY(
            !run(x, QStringLiteral("xrandr"), QStringList{u"--setmonitor"_s} + monitor).isNull());
    QVERIFY(setRootProperty(x, "_ICC_PROFILE", SyntheticProfiles::displayP3()));
    QVERIFY(setRootProperty(x, "_ICC_PROFILE_1", SyntheticProfiles::gamma18()));
    const QRect onP3(40, 40, 40, 40), onGamma18(560, 40, 40, 40);
    ColourBoard board(x, {{onP3, QColor(200, 150, 100)}, {onGamma18, QColor(200, 100, 50)}});
    const QColor p3InSrgb(209, 147, 91), gamma18InSrgb(210, 119, 65);

    Colvane program(x);
    program.writeSettings(WindowPlace + "[Options]\r\nColourManaged=1\r\n");
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    const auto keyOn = [&](const QString &name) {
        return xdotool(x, {QStringLiteral("key"), name});
    };
    QVERIFY(moveByDevice(x, onP3.center()));
    QVERIFY2(program.waitForProbe(
                 [&](const QJsonObject &p) { return nearRgb(text(p, "lab_rgb"), p3InSrgb); }),
             qPrintable(text(program.probe(), "lab_rgb")));
    QVERIFY(keyOn(QStringLiteral("alt+c")));
    QVERIFY(moveByDevice(x, onGamma18.center()));
    QVERIFY2(program.waitForProbe(
                 [&](const QJsonObject &p) { return nearRgb(text(p, "lab_rgb"), gamma18InSrgb); }),
             qPrintable(text(program.probe(), "lab_rgb")));
    QVERIFY(keyOn(QStringLiteral("alt+c")));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) { return rowTexts(p).size() == 2; }));
    const QStringList rows = rowTexts(program.probe()); // the newest first
    QVERIFY2(nearRgb(rows[0], gamma18InSrgb) && nearRgb(rows[1], p3InSrgb),
             qPrintable(rows.join(u" | ")));
    QVERIFY(mapsLittleCms(program.processId()));
    QVERIFY(program.terminate());

    // Off, as by default: the screen's own values, and no LittleCMS in the process.
    Colvane plain(x);
    plain.writeSettings(WindowPlace);
    QVERIFY(plain.start());
    QVERIFY(plain.waitForWindow());
    QVERIFY(moveByDevice(x, onP3.center()));
    QVERIFY(plain.waitForProbe(
        [](const QJsonObject &p) { return text(p, "lab_rgb") == u"200,150,100"_s; }));
    QVERIFY(!mapsLittleCms(plain.processId()));
    QVERIFY(plain.terminate());

    // `colvane --pick` takes the stored choice too.
    QTemporaryDir home;
    QProcess pick;
    QVERIFY(moveByDevice(x, onGamma18.center()));
    QVERIFY(startPick(x, pick, home, "[Options]\r\nColourManaged=1\r\n"));
    QVERIFY(keyOn(QStringLiteral("Return")));
    QVERIFY(pick.waitForFinished(10000));
    QCOMPARE(pick.exitCode(), 0);
    const QString printed = QString::fromUtf8(pick.readAllStandardOutput()).trimmed();
    QVERIFY2(nearRgb(printed, gamma18InSrgb), qPrintable(printed));
}

QTEST_GUILESS_MAIN(tst_e2e_precision)
#include "tst_e2e_precision.moc"
