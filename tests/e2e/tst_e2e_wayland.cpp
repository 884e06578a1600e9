// The real program in a headless sway with the real portals (support/with-sway.sh,
// which this test starts around itself): picks from the frozen screen with a virtual
// pointer, by `colvane --pick` alone and through a running copy, a cancel, and no portal; the
// value of `--pick --copy` on the clipboard after the command, read by wl-paste; the pixel a
// pointer between pixels is in, at output scales 1, 1.5 and 2, and over two outputs of
// different scales, as the screen shows it and through each output's colour profile.
#include "FakeColord.h"
#include "PixelPattern.h"
#include "SessionHarness.h"
#include "SyntheticProfiles.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <cmath>

namespace {

const QColor Background(0x00, 0x80, 0xff); // sway's output, see with-sway.sh
const QColor Orange(0xff, 0x80, 0x00);

bool pointer(const QByteArray &command)
{
    const bool ok = harness::sendPointerCommand(command);
    QTest::qWait(50);
    return ok;
}

bool moveTo(QPoint at)
{
    return pointer(QStringLiteral("move %1 %2 1280 720").arg(at.x()).arg(at.y()).toLatin1());
}

// The event loop may have seen the end already, when waitForFinished says false.
bool finished(QProcess &process, int timeoutMs = 5000)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(timeoutMs);
}

bool click(int button = 272)
{
    return pointer("down " + QByteArray::number(button)) &&
           pointer("up " + QByteArray::number(button));
}

// What another program reads from the clipboard (wl-paste asks the compositor's data control,
// not a window of its own); a null text when it cannot.
QString pasted()
{
    QProcess paste;
    paste.start(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")});
    if (!paste.waitForFinished(5000) || paste.exitCode() != 0)
        return {};
    return QString::fromUtf8(paste.readAllStandardOutput());
}

// A plain window of one colour, tiled by sway over the whole output.
class ColourWindow : public QWidget
{
public:
    explicit ColourWindow(QColor colour) : m_colour(colour) { setWindowTitle("colour"); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

// The pixel pattern (support/PixelPattern.h). At a scale that is no whole number Qt 6.4 fills a
// buffer larger than the output, which sway shrinks, and Qt 6.8 one of the output's own size: what
// the screen shows is read back either way.
class PatternWindow : public QWidget
{
public:
    PatternWindow() { setWindowTitle("pattern"); }
    // The logical size and buffer scale of the last paint.
    QSize paintedSize() const { return m_paintedSize; }
    qreal paintedRatio() const { return m_paintedRatio; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        m_paintedRatio = devicePixelRatioF();
        m_paintedSize = size();
        paintPixelPattern(*this);
    }

private:
    QSize m_paintedSize;
    qreal m_paintedRatio = 0;
};

// Waits for a helper with the event loop running: the test's own windows must answer sway
// meanwhile, or sway holds back every change to the screens for them.
bool ranToEnd(QProcess &process, int timeoutMs)
{
    return QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs) &&
           process.exitStatus() == QProcess::NormalExit;
}

// swaymsg with these arguments; its standard output, empty when it failed.
QByteArray swaymsg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("swaymsg"), arguments);
    if (!ranToEnd(process, 5000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The output's place in sway's layout, in logical pixels.
QRect outputRect()
{
    const QJsonArray outputs =
        QJsonDocument::fromJson(swaymsg({QStringLiteral("-t"), QStringLiteral("get_outputs")}))
            .array();
    const QJsonObject rect = outputs.at(0).toObject().value(QStringLiteral("rect")).toObject();
    return QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                 rect.value("height").toInt());
}

// What the output shows, in its device pixels (support/wayland/screencopy.c).
QImage screenPicture(const QString &output = QStringLiteral("HEADLESS-1"))
{
    QProcess copy;
    copy.start(QStringLiteral(COLVANE_SCREENCOPY), {output});
    if (!ranToEnd(copy, 10000) || copy.exitCode() != 0)
        return {};
    return QImage::fromData(copy.readAllStandardOutput(), "PPM")
        .convertToFormat(QImage::Format_RGB32);
}

QByteArray valueText(QRgb colour)
{
    return QByteArray::number(qRed(colour)) + ',' + QByteArray::number(qGreen(colour)) + ',' +
           QByteArray::number(qBlue(colour)) + '\n';
}

// A bus of the test's own that starts nothing; its address, empty when it did not start.
QString startBareBus(QProcess &bus, const QString &config)
{
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
               "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
               "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>");
    file.close();
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
               QStringLiteral("--print-address")});
    if (!bus.waitForStarted())
        return {};
    while (!bus.canReadLine() && bus.waitForReadyRead(5000)) {
    }
    return QString::fromUtf8(bus.readLine()).trimmed();
}

// A device value through a monitor's profile to sRGB, as a colour manager converts it.
QRgb inSrgb(QRgb device, const QByteArray &profile)
{
    cmsHPROFILE from = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform =
        cmsCreateTransform(from, TYPE_RGB_8, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    const quint8 in[3] = {quint8(qRed(device)), quint8(qGreen(device)), quint8(qBlue(device))};
    quint8 out[3] = {};
    cmsDoTransform(transform, in, out, 1);
    cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(from);
    return qRgb(out[0], out[1], out[2]);
}

// Whether a printed value is within one of the colour in each channel (the conversions round
// their own way).
bool nearValue(const QByteArray &printed, QRgb expected)
{
    const QList<QByteArray> parts = printed.trimmed().split(',');
    return parts.size() == 3 && std::abs(parts.at(0).toInt() - qRed(expected)) <= 1 &&
           std::abs(parts.at(1).toInt() - qGreen(expected)) <= 1 &&
           std::abs(parts.at(2).toInt() - qBlue(expected)) <= 1;
}

} // namespace

class tst_e2e_wayland : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pickCommand_alone_printsTheClickedColour();
    void pickCommand_alone_rightClickCancels();
    void pickCommand_alone_startsNeitherOpenGlNorGtk();
    void pickCommand_withoutPortal_picksFromTheCompositor();
    void pickCommand_toRunningCopy_capturesOverAWindow();
    void pickCommandCopy_staysAfterTheShellReturnedUntilAnotherProgramTakesIt();
    void pickCommandCopy_toRunningCopy_theWindowKeepsIt();
    void pickCommand_pointerBetweenPixels_printsThePixelItIsIn_data();
    void pickCommand_pointerBetweenPixels_printsThePixelItIsIn();
    void pickCommand_twoScales_printsEachOutputsOwnPixel_data();
    void pickCommand_twoScales_printsEachOutputsOwnPixel();
    void pickCommandColourManaged_twoScales_eachOutputThroughItsOwnProfile_data();
    void pickCommandColourManaged_twoScales_eachOutputThroughItsOwnProfile();
    void cleanupTestCase();

private:
    QProcessEnvironment environment() const;
    void startPick(QProcess &pick, const QProcessEnvironment &env);
    QByteArray waitForOverlay(QProcess &pick);
    // The pointer on the output at quarters of a logical pixel, then a click.
    QByteArray pickOnTwoOutputs(QProcess &pick, int output, QPoint quarters);
    // Empty once shown, else what went wrong: made by the first row, the later ones read it.
    QString showTwoOutputs();
    QString setUpTwoOutputs();

    QTemporaryDir m_home;
    // The two outputs of different scales, a pattern on each and what each shows.
    std::vector<std::unique_ptr<PatternWindow>> m_patterns;
    QVector<QImage> m_shown;
    std::optional<QString> m_twoOutputsNotShown;
};

QProcessEnvironment tst_e2e_wayland::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("colvane.pick.debug=true"));
    // In English, the language of the desktop services' messages checked here.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    return env;
}

void tst_e2e_wayland::initTestCase()
{
    QVERIFY(qEnvironmentVariableIsSet("COLVANE_TEST_POINTER"));
    QVERIFY(m_home.isValid());
    QDir(m_home.path()).mkpath(QStringLiteral("config"));
}

void tst_e2e_wayland::startPick(QProcess &pick, const QProcessEnvironment &env)
{
    pick.setProcessEnvironment(env);
    pick.start(QStringLiteral(COLVANE_BIN), {QStringLiteral("--pick")});
    QVERIFY(pick.waitForStarted());
}

// What the pick said on standard error up to its overlay showing; empty if it never did.
QByteArray tst_e2e_wayland::waitForOverlay(QProcess &pick)
{
    QByteArray err;
    const bool shown = QTest::qWaitFor(
        [&] {
            err += pick.readAllStandardError();
            return err.contains("overlay shown");
        },
        10000);
    return shown ? err : QByteArray();
}

void tst_e2e_wayland::pickCommand_alone_printsTheClickedColour()
{
    QElapsedTimer clock;
    clock.start();
    QProcess pick;
    startPick(pick, environment());
    const QByteArray err = waitForOverlay(pick);
    QVERIFY2(!err.isEmpty(), "the frozen overlay did not show");
    qInfo("--pick to the frozen overlay shown: %lld ms (in the program: %s)", clock.elapsed(),
          err.trimmed().constData());
    QTest::qWait(200); // the overlay mapped and given the pointer's focus
    QVERIFY(moveTo(QPoint(200, 600)));
    QVERIFY(click());
    QVERIFY(finished(pick));
    QCOMPARE(pick.exitCode(), 0);
    QCOMPARE(pick.readAllStandardOutput(), QByteArray("0,128,255\n"));
}

void tst_e2e_wayland::pickCommand_alone_rightClickCancels()
{
    QProcess pick;
    startPick(pick, environment());
    const QByteArray err = waitForOverlay(pick);
    QVERIFY2(!err.isEmpty(), "the frozen overlay did not show");
    QTest::qWait(200);
    QVERIFY(moveTo(QPoint(300, 300)));
    QVERIFY(click(273));
    QVERIFY(finished(pick));
    QCOMPARE(pick.exitCode(), 1);
    QCOMPARE(pick.readAllStandardOutput(), QByteArray());
}

// The overlays need neither OpenGL nor GTK; a driver started anyway (by Qt 6.4, to learn
// whether windows may have decorations) and GTK (by Qt's theme for GNOME) each held the
// frozen screen back by tens of milliseconds. GNOME named as the desktop brings the theme.
void tst_e2e_wayland::pickCommand_alone_startsNeitherOpenGlNorGtk()
{
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    QProcess pick;
    startPick(pick, env);
    QVERIFY2(!waitForOverlay(pick).isEmpty(), "the frozen overlay did not show");
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pick.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("wayland-graphics-integration-client"),
             "Qt's OpenGL buffer integration was loaded");
    QVERIFY2(!mapped.contains("libEGL_mesa"), "an OpenGL driver was loaded");
    QVERIFY2(!mapped.contains("libgtk-3"), "GTK was loaded");
    pick.kill();
    QVERIFY(finished(pick));
}

// sway copies its screens itself: a pick needs no Screenshot portal there.
void tst_e2e_wayland::pickCommand_withoutPortal_picksFromTheCompositor()
{
    // A session bus that starts nothing: no portal, no running copy.
    QProcess bus;
    const QString address = startBareBus(bus, m_home.filePath(QStringLiteral("bare-bus.conf")));
    QVERIFY(!address.isEmpty());

    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    QProcess pick;
    startPick(pick, env);
    QVERIFY2(!waitForOverlay(pick).isEmpty(), "the frozen overlay did not show");
    QTest::qWait(200);
    QVERIFY(moveTo(QPoint(640, 100)));
    QVERIFY(click());
    QVERIFY(finished(pick));
    bus.kill();
    bus.waitForFinished();
    QCOMPARE(pick.exitCode(), 0);
    QCOMPARE(pick.readAllStandardOutput(), QByteArray("0,128,255\n"));
}

void tst_e2e_wayland::pickCommand_toRunningCopy_capturesOverAWindow()
{
    ColourWindow window(Orange);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString probePath = m_home.filePath(QStringLiteral("probe.json"));
    const auto probe = [&] { return harness::readProbe(probePath); };
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("COLVANE_TEST_PROBE"), probePath);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(COLVANE_BIN), {});
    QVERIFY(program.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return !probe().isEmpty(); }, 10000));
    QTest::qWait(300); // the name on the bus and the window mapped
    // sway shares its screen without the pointer's position: no live following, and why.
    const auto liveItem = [&] { return probe().value(QStringLiteral("MLiveFollow")).toObject(); };
    QVERIFY(
        QTest::qWaitFor([&] { return !liveItem().value("toolTip").toString().isEmpty(); }, 10000));
    QVERIFY2(!liveItem().value("enabled").toBool() &&
                 liveItem().value("toolTip").toString().contains(u"pointer"),
             qPrintable(liveItem().value("toolTip").toString()));

    QProcess ask;
    startPick(ask, environment());
    QVERIFY(finished(ask));
    QCOMPARE(ask.exitCode(), 0);
    QCOMPARE(ask.readAllStandardOutput(), QByteArray()); // the running copy picks

    // Over the overlay the sampler follows the pointer through the frozen picture.
    const QPoint over(60, 650);
    const QString where = QStringLiteral("[%1, %2]").arg(over.x()).arg(over.y());
    QVERIFY(QTest::qWaitFor(
        [&] {
            moveTo(over + QPoint(1, 0));
            moveTo(over);
            return probe().value(QStringLiteral("lab_xy")).toString() == where;
        },
        10000));
    QCOMPARE(probe().value(QStringLiteral("lab_rgb")).toString(), QStringLiteral("255,128,0"));
    QVERIFY(probe().value(QStringLiteral("rows")).toArray().isEmpty());
    QVERIFY(click());
    QVERIFY(QTest::qWaitFor(
        [&] { return probe().value(QStringLiteral("rows")).toArray().size() == 1; }, 5000));
    const QJsonObject p = probe();
    QCOMPARE(p.value(QStringLiteral("rows")).toArray().at(0).toObject().value("text").toString(),
             QStringLiteral("255,128,0"));
    QCOMPARE(p.value(QStringLiteral("mixer")).toArray(), (QJsonArray{255, 128, 0}));
    QCOMPARE(p.value(QStringLiteral("edt_rgb")).toString(), QStringLiteral("255,128,0"));
    QCOMPARE(p.value(QStringLiteral("swatches")).toArray().at(0).toString(), Orange.name());

    program.terminate();
    QVERIFY(finished(program));
}

void tst_e2e_wayland::pickCommandCopy_staysAfterTheShellReturnedUntilAnotherProgramTakesIt()
{
    // A configuration directory of its own: the process that keeps the value is found by it.
    QTemporaryDir config;
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess shell;
    shell.setProcessEnvironment(env);
    shell.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("v=$(\"$0\" --pick --copy) && echo \"$v\""),
                 QStringLiteral(COLVANE_BIN)});
    QVERIFY(shell.waitForStarted());
    QVERIFY2(!waitForOverlay(shell).isEmpty(), "the frozen overlay did not show");
    QTest::qWait(200);
    QVERIFY(moveTo(QPoint(200, 600)));
    QVERIFY(click());
    QVERIFY2(finished(shell, 10000), "the shell did not return after the pick");
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(shell.readAllStandardOutput(), QByteArray("0,128,255\n"));

    QCOMPARE(pasted(), QStringLiteral("0,128,255"));
    const QByteArray tag = "XDG_CONFIG_HOME=" + config.path().toUtf8();
    QCOMPARE(harness::processesWithEnvironment(tag).size(), 1);
    QVERIFY(QProcess::execute(QStringLiteral("wl-copy"), {QStringLiteral("taken")}) == 0);
    QVERIFY2(
        QTest::qWaitFor([&] { return harness::processesWithEnvironment(tag).isEmpty(); }, 5000),
        "the value's server did not leave");
    QCOMPARE(pasted(), QStringLiteral("taken"));
}

void tst_e2e_wayland::pickCommandCopy_toRunningCopy_theWindowKeepsIt()
{
    const QString probePath = m_home.filePath(QStringLiteral("probe-copy.json"));
    const auto probe = [&] { return harness::readProbe(probePath); };
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("COLVANE_TEST_PROBE"), probePath);
    // A history of its own: the list starts empty whatever the tests before it captured.
    QTemporaryDir data;
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(COLVANE_BIN), {});
    QVERIFY(program.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return !probe().isEmpty(); }, 10000));
    QTest::qWait(300); // the name on the bus and the window mapped

    QProcess ask;
    ask.setProcessEnvironment(environment());
    ask.start(QStringLiteral(COLVANE_BIN), {QStringLiteral("--pick"), QStringLiteral("--copy")});
    QVERIFY(finished(ask));
    QCOMPARE(ask.exitCode(), 0);
    QCOMPARE(ask.readAllStandardOutput(), QByteArray()); // the running copy picks
    QVERIFY(
        QTest::qWaitFor([&] { return probe().value(QStringLiteral("frozen")).toBool(); }, 10000));
    QTest::qWait(200);
    QVERIFY(moveTo(QPoint(200, 600)));
    QVERIFY(click());
    QVERIFY(QTest::qWaitFor(
        [&] { return probe().value(QStringLiteral("rows")).toArray().size() == 1; }, 5000));
    QVERIFY(QTest::qWaitFor([] { return pasted() == QStringLiteral("0,128,255"); }, 5000));

    program.terminate();
    QVERIFY(finished(program));
}

// The virtual pointer moves to whole units of a layout four times the output's size: to
// quarters of a logical pixel. Each row: the output's scale and the pointer in quarters.
void tst_e2e_wayland::pickCommand_pointerBetweenPixels_printsThePixelItIsIn_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QPoint>("quarters");
    for (const char *factor : {"1", "1.5", "2"}) {
        const QString scale = QString::fromLatin1(factor);
        QTest::addRow("%s, x.25", qPrintable(scale)) << scale << QPoint(4 * 201 + 1, 4 * 151 + 1);
        QTest::addRow("%s, x.5", qPrintable(scale)) << scale << QPoint(4 * 302 + 2, 4 * 233 + 2);
        QTest::addRow("%s, x.75", qPrintable(scale)) << scale << QPoint(4 * 417 + 3, 4 * 98 + 3);
    }
    // 853 logical pixels at 1.5 end half-way into the last device pixel.
    QTest::addRow("1.5, the last pixel")
        << QStringLiteral("1.5") << QPoint(4 * 853 - 1, 4 * 480 - 1);
}

void tst_e2e_wayland::pickCommand_pointerBetweenPixels_printsThePixelItIsIn()
{
    QFETCH(QString, scale);
    QFETCH(QPoint, quarters);
    QVERIFY(!swaymsg({QStringLiteral("output"), QStringLiteral("HEADLESS-1"),
                      QStringLiteral("scale"), scale})
                 .isNull());
    const QRect layout = outputRect();
    const qreal factor = scale.toDouble();
    const QSize device(1280, 720);
    QCOMPARE(layout.width(), int(device.width() / factor));
    // The window made once Qt knows the new layout, and painted at its own scale (Qt 6.4
    // draws a fractional one at the next whole one, which sway shrinks).
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(QTest::qWaitFor([&] { return screen->geometry() == layout; }, 5000));
    PatternWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitFor(
        [&] {
            return window.paintedRatio() == window.devicePixelRatioF() &&
                   window.paintedSize() == layout.size();
        },
        5000));
    // Shown: two readings of the screen agree.
    QImage picture;
    QVERIFY(QTest::qWaitFor(
        [&] {
            QTest::qWait(200);
            const QImage before = screenPicture();
            QTest::qWait(100);
            picture = screenPicture();
            return !picture.isNull() && picture == before &&
                   picture.pixel(1, 1) != Background.rgb() && picture.size() == device;
        },
        10000));

    const QPoint pixel(int(quarters.x() / 4.0 * factor), int(quarters.y() / 4.0 * factor));
    const QRgb expected = picture.pixel(pixel);
    // At a whole scale the screen shows the window's pixels as they are.
    if (factor == std::ceil(factor))
        QCOMPARE(expected, patternColourAt(pixel));
    // The neighbours differ, so that a pick one pixel off shows.
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        if (picture.rect().contains(pixel + step))
            QVERIFY(picture.pixel(pixel + step) != expected);
    }

    QProcess pick;
    startPick(pick, environment());
    QVERIFY2(!waitForOverlay(pick).isEmpty(), "the frozen overlay did not show");
    QTest::qWait(200);
    QVERIFY(pointer(QStringLiteral("move %1 %2 %3 %4")
                        .arg(quarters.x())
                        .arg(quarters.y())
                        .arg(4 * layout.width())
                        .arg(4 * layout.height())
                        .toLatin1()));
    QVERIFY(click());
    QVERIFY(finished(pick));
    QCOMPARE(pick.exitCode(), 0);
    QCOMPARE(pick.readAllStandardOutput(), valueText(expected));
}

// Once: a second try would add windows beside those of the first.
QString tst_e2e_wayland::showTwoOutputs()
{
    const auto output = [](const char *name) { return QString::fromLatin1(name); };
    if (!m_twoOutputsNotShown) {
        m_twoOutputsNotShown = setUpTwoOutputs();
        return *m_twoOutputsNotShown;
    }
    if (!m_twoOutputsNotShown->isEmpty())
        return *m_twoOutputsNotShown;
    // The last pick's overlays may stay on show for a frame after it ended, and a quick pick
    // would freeze them instead of the patterns.
    const bool back = QTest::qWaitFor(
        [&] {
            return QVector<QImage>{screenPicture(output("HEADLESS-1")),
                                   screenPicture(output("HEADLESS-2"))} == m_shown;
        },
        5000);
    return back ? QString() : output("the patterns did not come back after the last pick");
}

// HEADLESS-1 at 1 and a second output right of it at 1.5, each covered by a pattern; what
// each shows is read once they stand still.
QString tst_e2e_wayland::setUpTwoOutputs()
{
    const auto output = [](const char *name) { return QString::fromLatin1(name); };
    swaymsg({output("output"), output("HEADLESS-1"), output("scale"), output("1")});
    if (!swaymsg({output("-t"), output("get_outputs")}).contains("HEADLESS-2") &&
        swaymsg({output("create_output")}).isNull())
        return output("sway made no second output");
    swaymsg({output("output"), output("HEADLESS-2"), output("resolution"), output("1280x720"),
             output("position"), output("1280"), output("0"), output("scale"), output("1.5")});
    const QRect second(1280, 0, 853, 480);
    if (!QTest::qWaitFor(
            [&] {
                const QList<QScreen *> screens = QGuiApplication::screens();
                return screens.size() == 2 && screens.at(0)->geometry() == QRect(0, 0, 1280, 720) &&
                       screens.at(1)->geometry() == second;
            },
            5000))
        return output("Qt sees no two outputs as sway lays them out");
    for (QScreen *screen : QGuiApplication::screens()) {
        auto window = std::make_unique<PatternWindow>();
        window->setWindowTitle(QStringLiteral("pattern ") + screen->name());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return output("a pattern window was never shown");
        // sway puts a new window on the output that has the focus, and may not know its title
        // at once. Tiled, alone on its output, it covers it; a fullscreen one would have to
        // give way to the overlay, and sway waits for that before the overlay has the pointer.
        const QString move = QStringLiteral("[title=\"^pattern %1$\"] move container to output %1")
                                 .arg(screen->name());
        if (!QTest::qWaitFor([&] { return !swaymsg({move}).isNull(); }, 5000))
            return output("sway moved no pattern window");
        // The window's own ratio, not the screen's: where sway offers fractional scales (1.10,
        // not 1.7) Qt 6.8 paints at 1.5, while the screen keeps the whole 2 of the output.
        const QSize size = screen->geometry().size();
        PatternWindow *shown = window.get();
        m_patterns.push_back(std::move(window));
        if (!QTest::qWaitFor(
                [&] {
                    return shown->screen() == screen && shown->paintedSize() == size &&
                           shown->paintedRatio() == shown->devicePixelRatioF();
                },
                5000))
            return QStringLiteral("the pattern on %1 was painted at %2 x %3, ratio %4, on %5 at %6")
                .arg(screen->name())
                .arg(shown->paintedSize().width())
                .arg(shown->paintedSize().height())
                .arg(shown->paintedRatio())
                .arg(shown->screen()->name())
                .arg(shown->devicePixelRatioF());
    }
    QVector<QImage> before;
    const bool still = QTest::qWaitFor(
        [&] {
            QTest::qWait(200);
            before = {screenPicture(output("HEADLESS-1")), screenPicture(output("HEADLESS-2"))};
            QTest::qWait(100);
            m_shown = {screenPicture(output("HEADLESS-1")), screenPicture(output("HEADLESS-2"))};
            if (m_shown == before && !m_shown.at(0).isNull() && !m_shown.at(1).isNull() &&
                m_shown.at(0).pixel(1, 1) != Background.rgb() &&
                m_shown.at(1).pixel(1, 1) != Background.rgb())
                return true;
            m_shown.clear();
            return false;
        },
        10000);
    return still ? QString() : output("the two outputs never showed their patterns still");
}

// xdg-desktop-portal-wlr makes one picture at the larger scale and blends the other output's
// pixels into values it never showed. Each row: the output, and the pointer on it in quarters
// of a logical pixel.
void tst_e2e_wayland::pickCommand_twoScales_printsEachOutputsOwnPixel_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<QPoint>("quarters");
    QTest::newRow("1, x.5") << 0 << QPoint(4 * 1000 + 2, 4 * 300 + 2);
    QTest::newRow("1, x.75 at the right edge") << 0 << QPoint(4 * 1279 + 3, 4 * 500 + 3);
    QTest::newRow("1.5, x.25") << 1 << QPoint(4 * 10 + 1, 4 * 20 + 1);
    QTest::newRow("1.5, x.75") << 1 << QPoint(4 * 600 + 3, 4 * 400 + 3);
}

void tst_e2e_wayland::pickCommand_twoScales_printsEachOutputsOwnPixel()
{
    QFETCH(int, output);
    QFETCH(QPoint, quarters);
    const QString notShown = showTwoOutputs();
    QVERIFY2(notShown.isEmpty(), qPrintable(notShown));
    const qreal scale = output == 0 ? 1 : 1.5;
    const QImage &picture = m_shown.at(output);
    const QPoint pixel(int(quarters.x() / 4.0 * scale), int(quarters.y() / 4.0 * scale));
    const QRgb expected = picture.pixel(pixel);
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        if (picture.rect().contains(pixel + step))
            QVERIFY(picture.pixel(pixel + step) != expected);
    }

    QProcess pick;
    startPick(pick, environment());
    QCOMPARE(pickOnTwoOutputs(pick, output, quarters), valueText(expected));
}

QByteArray tst_e2e_wayland::pickOnTwoOutputs(QProcess &pick, int output, QPoint quarters)
{
    if (waitForOverlay(pick).isEmpty())
        return "the frozen overlay did not show";
    // The layout: 1280 + 853 logical pixels wide, 720 high.
    const QPoint onLayout = quarters + (output == 0 ? QPoint() : QPoint(4 * 1280, 0));
    if (!pointer(QStringLiteral("move %1 %2 %3 %4")
                     .arg(onLayout.x())
                     .arg(onLayout.y())
                     .arg(4 * (1280 + 853))
                     .arg(4 * 720)
                     .toLatin1()))
        return "the pointer did not move";
    // sway gives an overlay the pointer once it shows it, which may be after the move.
    const QByteArray onOutput = "point is on HEADLESS-" + QByteArray::number(output + 1);
    QByteArray said;
    if (!QTest::qWaitFor(
            [&] {
                said += pick.readAllStandardError();
                return said.contains(onOutput);
            },
            5000))
        return "the overlay never had the pointer on HEADLESS-" + QByteArray::number(output + 1);
    if (!click() || !finished(pick) || pick.exitCode() != 0)
        return "the pick did not end with a value: " + said + pick.readAllStandardError();
    return pick.readAllStandardOutput();
}

// sRGB (colour-managed) on, and colord telling a profile for each output as KDE registers
// them: gamma 1.8 on the first, Display P3 on the second. Qt gives the 1.5 output the whole
// ratio 2, which would put its pixels where the picture has none from 1920 to 2559. Each row:
// the output, and the pointer on it in quarters of a logical pixel.
void tst_e2e_wayland::pickCommandColourManaged_twoScales_eachOutputThroughItsOwnProfile_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<QPoint>("quarters");
    QTest::newRow("1") << 0 << QPoint(4 * 700 + 2, 4 * 300 + 2);
    QTest::newRow("1.5, near its left edge") << 1 << QPoint(4 * 30 + 2, 4 * 200 + 2);
    QTest::newRow("1.5, right of its middle") << 1 << QPoint(4 * 700 + 2, 4 * 400 + 2);
}

void tst_e2e_wayland::pickCommandColourManaged_twoScales_eachOutputThroughItsOwnProfile()
{
    QFETCH(int, output);
    QFETCH(QPoint, quarters);
    const QString notShown = showTwoOutputs();
    QVERIFY2(notShown.isEmpty(), qPrintable(notShown));
    const QVector<QByteArray> profiles = {SyntheticProfiles::gamma18(),
                                          SyntheticProfiles::displayP3()};
    const qreal scale = output == 0 ? 1 : 1.5;
    const auto shownAt = [&](QPoint at) {
        return m_shown.at(output).pixel(int(at.x() / 4.0 * scale), int(at.y() / 4.0 * scale));
    };
    // The pattern's colours differ by how each Qt paints at a fractional scale: the row walks
    // right to the first pixel whose value the profile changes, else it could not tell a
    // converted value from the screen's own.
    for (int step = 0; step < 64 && nearValue(valueText(shownAt(quarters)),
                                              inSrgb(shownAt(quarters), profiles.at(output)));
         ++step)
        quarters.rx() += 4;
    const QRgb shown = shownAt(quarters);
    const QRgb expected = inSrgb(shown, profiles.at(output));
    QVERIFY2(!nearValue(valueText(shown), expected),
             "no pixel near the row's point that the profile changes");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess bus;
    const QString busName =
        QStringLiteral("colord ") + QString::fromLatin1(QTest::currentDataTag());
    const auto closeBus = qScopeGuard([&] {
        QDBusConnection::disconnectFromBus(busName);
        bus.kill();
        bus.waitForFinished();
    });
    const QString address = startBareBus(bus, dir.filePath(QStringLiteral("bus.conf")));
    QVERIFY(!address.isEmpty());
    FakeColord colord(QDBusConnection::connectToBus(address, busName));
    for (int i = 0; i < 2; ++i) {
        const QString file = dir.filePath(QStringLiteral("%1.icc").arg(i));
        QFile icc(file);
        QVERIFY(icc.open(QIODevice::WriteOnly));
        QCOMPARE(icc.write(profiles.at(i)), profiles.at(i).size());
        icc.close();
        colord.addDisplay(QStringLiteral("HEADLESS-%1").arg(i + 1), false, file);
    }
    QVERIFY(colord.start());

    QProcessEnvironment env = environment();
    const QString config = dir.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    QFile settings(config + QStringLiteral("/Colvane.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Options]\r\nColourManaged=1\r\n");
    settings.close();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
    QProcess pick;
    startPick(pick, env);
    const QByteArray printed = pickOnTwoOutputs(pick, output, quarters);
    QVERIFY2(nearValue(printed, expected),
             qPrintable(QStringLiteral("printed %1, through the profile %2")
                            .arg(QString::fromUtf8(printed.trimmed()),
                                 QString::fromLatin1(valueText(expected).trimmed()))));
}

void tst_e2e_wayland::cleanupTestCase()
{
    swaymsg({QStringLiteral("output"), QStringLiteral("HEADLESS-1"), QStringLiteral("scale"),
             QStringLiteral("1")});
}

int main(int argc, char *argv[])
{
    // Outside a desktop of its own the test starts one around itself.
    if (!qEnvironmentVariableIsSet("COLVANE_TEST_POINTER")) {
        qputenv("COLVANE_VPOINTER", COLVANE_VPOINTER);
        harness::execUnder(COLVANE_WITH_SWAY, argc, argv);
    }
    QApplication app(argc, argv);
    tst_e2e_wayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_wayland.moc"
