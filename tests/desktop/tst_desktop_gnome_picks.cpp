// Exact picks by `colvane --pick` on headless GNOME 43 and 48 (support/with-gnome.sh, which
// this test starts around itself with two virtual monitors and fractional scales): the
// pointer between pixels at scales 1, 1.25, 1.5 and 2, and the keys aiming from the
// pointer's pixel on the second monitor. Each pick's row is printed as a "pick:" line.
#include "Desktop.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

using namespace desktop;

namespace {

// The virtual monitors: Meta-0 large enough for scale 2 (mutter keeps 800x480 logical
// pixels at least) and exact at 1.5, Meta-1 beside it.
constexpr char Monitors[] = "1920x1080 1280x720";
const QSize FirstMonitor(1920, 1080);
const QSize SecondMonitor(1280, 720);

// evdev codes
constexpr int KeyEnter = 28;
constexpr int KeyLeftShift = 42;
constexpr int KeyUp = 103;
constexpr int KeyLeft = 105;
constexpr int KeyRight = 106;
constexpr int KeyDown = 108;

// mutter's monitor layout, through its DisplayConfig: logical monitors as gdbus writes them,
// each "(x, y, scale, transform, primary, [(connector, mode, {})])". Temporary: no dialog
// asks to keep it.
bool applyMonitors(const QStringList &logicalMonitors)
{
    const QString config = QStringLiteral("org.gnome.Mutter.DisplayConfig");
    const QStringList call{
        QStringLiteral("call"), QStringLiteral("--session"),
        QStringLiteral("-d"),   config,
        QStringLiteral("-o"),   QStringLiteral("/org/gnome/Mutter/DisplayConfig"),
        QStringLiteral("-m")};
    const QString state = QString::fromUtf8(
        run(QStringLiteral("gdbus"), call + QStringList{config + ".GetCurrentState"}));
    const QRegularExpressionMatch serial =
        QRegularExpression(QStringLiteral("^\\(uint32 (\\d+),")).match(state);
    if (!serial.hasMatch())
        return false;
    return !run(QStringLiteral("gdbus"),
                call + QStringList{config + ".ApplyMonitorsConfig", serial.captured(1),
                                   QStringLiteral("1"), u'[' + logicalMonitors.join(u", ") + u']',
                                   QStringLiteral("{}")})
                .isNull();
}

QString logicalMonitor(QPoint at, qreal scale, bool primary, const char *connector, QSize mode)
{
    return QStringLiteral("(%1, %2, %3, 0, %4, [('%5', '%6x%7@60.000', {})])")
        .arg(at.x())
        .arg(at.y())
        .arg(scale, 0, 'f', 2)
        .arg(primary ? u"true" : u"false")
        .arg(QLatin1String(connector))
        .arg(mode.width())
        .arg(mode.height());
}

// The pointer to a logical position. mutter-input's motion is in a monitor's stream, which
// counts the monitor's device pixels from its top-left; Meta-1, at scale 1, lies right of
// Meta-0.
bool pointTo(QPointF logical, qreal firstScale)
{
    const QPointF onFirst = logical * firstScale;
    const bool onSecond = onFirst.x() >= FirstMonitor.width();
    const QPointF on = onSecond ? logical - QPointF(FirstMonitor.width(), 0) : onFirst;
    return input(QStringLiteral("%1 %2 %3")
                     .arg(onSecond ? u"moveon Meta-1" : u"move")
                     .arg(on.x(), 0, 'f', 4)
                     .arg(on.y(), 0, 'f', 4)
                     .toLatin1());
}

bool press(int key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        if (!keys({key}))
            return false;
    return true;
}

// The program's overlay has the keys once the test's own windows lost them: a key pressed
// before goes to the pattern.
bool keyboardLeftTheTest()
{
    return QTest::qWaitFor([] { return !QGuiApplication::focusWindow(); }, 5000);
}

void tell(const QString &row, bool exact)
{
    qInfo("pick: gnome | %s | %s", qPrintable(row), exact ? "exact" : "off");
}

} // namespace

class tst_desktop_gnome_picks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pointerBetweenPixels_printsThePixelUnderIt_data();
    void pointerBetweenPixels_printsThePixelUnderIt();
    void keysOnTheSecondMonitor_reachFromThePointersPixel_data();
    void keysOnTheSecondMonitor_reachFromThePointersPixel();
    void enterUnderAStillPointer_endsThePick();

private:
    // Patterns over every screen, painted at its scale; the still screen, empty if not.
    QImage showPatterns();
    bool layOutBoth();

    std::vector<std::unique_ptr<PatternWindow>> m_patterns;
    Program m_program;
};

void tst_desktop_gnome_picks::initTestCase()
{
    QVERIFY(qEnvironmentVariableIsSet("COLVANE_TEST_POINTER"));
    QVERIFY(QTest::qWaitFor([] { return QGuiApplication::screens().size() == 2; }, 5000));
}

void tst_desktop_gnome_picks::init()
{
    if (m_program.isRunning())
        QVERIFY(m_program.terminate());
}

void tst_desktop_gnome_picks::cleanup()
{
    m_patterns.clear();
    if (QTest::currentTestFailed()) {
        const QString folder = qEnvironmentVariable("COLVANE_DESKTOP_LOG");
        if (!folder.isEmpty())
            screenshot().save(folder + u'/' + QString::fromUtf8(QTest::currentDataTag()) + u".png");
    }
    if (m_program.isRunning())
        m_program.terminate();
}

QImage tst_desktop_gnome_picks::showPatterns()
{
    for (QScreen *screen : QGuiApplication::screens()) {
        auto window = std::make_unique<PatternWindow>(screen);
        window->showFullScreen();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return {};
        m_patterns.push_back(std::move(window));
    }
    if (!QTest::qWaitFor(
            [&] {
                for (const auto &window : m_patterns)
                    if (!window->isPaintedForScreen())
                        return false;
                return true;
            },
            5000))
        return {};
    return stillScreenshot([](const QImage &shot) { return showsPatterns(shot); });
}

// Each row: the first monitor's scale and the pointer on it, in logical pixels.
void tst_desktop_gnome_picks::pointerBetweenPixels_printsThePixelUnderIt_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("pointer");
    for (qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("%.2f, x.25", scale) << scale << QPointF(201.25, 151.25);
        QTest::addRow("%.2f, x.5", scale) << scale << QPointF(302.5, 233.5);
        QTest::addRow("%.2f, x.75", scale) << scale << QPointF(417.75, 98.75);
    }
    // 1920 device pixels at 1.25 are 1536 logical ones: the last pixel, a quarter from the edge.
    QTest::addRow("1.25, the last pixel") << 1.25 << QPointF(1535.75, 863.75);
}

void tst_desktop_gnome_picks::pointerBetweenPixels_printsThePixelUnderIt()
{
    QFETCH(qreal, scale);
    QFETCH(QPointF, pointer);
    // Meta-1 off: one monitor, whose picture holds its own device pixels.
    QVERIFY(applyMonitors({logicalMonitor({0, 0}, scale, true, "Meta-0", FirstMonitor)}));
    const QSize logical = (QSizeF(FirstMonitor) / scale).toSize();
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QList<QScreen *> screens = QGuiApplication::screens();
            return screens.size() == 1 && screens.first()->geometry().size() == logical;
        },
        5000));
    QVERIFY(pointTo(QPointF(logical.width() - 100, logical.height() - 100), scale));
    QImage shown;
    for (int attempt = 0; attempt < 2 && shown.isNull(); ++attempt) {
        m_patterns.clear();
        shown = showPatterns();
    }
    QVERIFY2(!shown.isNull(), "the pattern never stood still on the screen");
    QCOMPARE(shown.size(), FirstMonitor);

    const QPoint pixel(int(std::floor(pointer.x() * scale)), int(std::floor(pointer.y() * scale)));
    const QRgb expected = shown.pixel(pixel);
    // At a whole scale the screen shows the pattern's pixels as they are.
    if (scale == std::floor(scale))
        QCOMPARE(expected, PatternWindow::colourAt(pixel));
    QVERIFY2(standsOut(shown, pixel), "a neighbour shows the same colour");

    QVERIFY(m_program.start({QStringLiteral("--pick")}));
    QVERIFY2(!m_program.waitForStandardError("overlay shown").isEmpty(),
             m_program.standardError().constData());
    QTest::qWait(300); // mutter maps the overlay, then gives it the pointer
    QVERIFY(pointTo(pointer, scale));
    QVERIFY(input("down 272") && input("up 272"));
    QVERIFY2(m_program.waitForEnd(), m_program.standardError().constData());
    const QByteArray printed = m_program.standardOutput();
    tell(QStringLiteral("%1 | (%2, %3)").arg(scale).arg(pointer.x()).arg(pointer.y()),
         printed == pickedLine(expected));
    QCOMPARE(m_program.exitCode(), 0);
    QCOMPARE(printed, pickedLine(expected));
}

bool tst_desktop_gnome_picks::layOutBoth()
{
    if (!applyMonitors(
            {logicalMonitor({0, 0}, 1, true, "Meta-0", FirstMonitor),
             logicalMonitor({FirstMonitor.width(), 0}, 1, false, "Meta-1", SecondMonitor)}))
        return false;
    return QTest::qWaitFor(
        [] {
            const QList<QScreen *> screens = QGuiApplication::screens();
            return screens.size() == 2 && screens.at(1)->geometry() ==
                                              QRect(QPoint(FirstMonitor.width(), 0), SecondMonitor);
        },
        5000);
}

// Each row: the pointer on the second monitor (logical pixels of the layout, scale 1), the
// keys pressed (a negative code: with Shift, ten pixels), and the step from the pointer's
// pixel they reach.
void tst_desktop_gnome_picks::keysOnTheSecondMonitor_reachFromThePointersPixel_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QVector<int>>("keyCodes");
    QTest::addColumn<QPoint>("step");
    QTest::newRow("Enter alone") << QPointF(2220.5, 200.25) << QVector<int>{} << QPoint(0, 0);
    QTest::newRow("right 3, down 2")
        << QPointF(2220.5, 200.25) << QVector<int>{KeyRight, KeyRight, KeyRight, KeyDown, KeyDown}
        << QPoint(3, 2);
    QTest::newRow("shift+left, up")
        << QPointF(2500.75, 400.5) << QVector<int>{-KeyLeft, KeyUp} << QPoint(-10, -1);
    // Kept on the pointer's monitor: not across to the first one's last column.
    QTest::newRow("left past the edge")
        << QPointF(1921.25, 300.5) << QVector<int>{KeyLeft, KeyLeft, KeyLeft} << QPoint(-1, 0);
}

void tst_desktop_gnome_picks::keysOnTheSecondMonitor_reachFromThePointersPixel()
{
    QFETCH(QPointF, pointer);
    QFETCH(QVector<int>, keyCodes);
    QFETCH(QPoint, step);
    QVERIFY(layOutBoth());
    QVERIFY(pointTo({300, 300}, 1));
    const QImage shown = showPatterns();
    QVERIFY2(!shown.isNull(), "the patterns never stood still on the screens");
    const QPoint pixel = QPoint(int(pointer.x()), int(pointer.y())) + step;
    QVERIFY2(standsOut(shown, pixel), "a neighbour shows the same colour");
    const QRgb expected = shown.pixel(pixel);

    QVERIFY(m_program.start({QStringLiteral("--pick")}));
    QVERIFY2(!m_program.waitForStandardError("overlay shown").isEmpty(),
             m_program.standardError().constData());
    QTest::qWait(300);
    QVERIFY(pointTo(pointer, 1));
    QVERIFY2(!m_program.waitForStandardError("point is on Meta-1", 5000).isEmpty(),
             m_program.standardError().constData());
    QVERIFY(keyboardLeftTheTest());
    for (int code : std::as_const(keyCodes))
        QVERIFY(code > 0 ? keys({code}) : keys({KeyLeftShift, -code}));
    QVERIFY(press(KeyEnter));
    QVERIFY2(m_program.waitForEnd(5000), m_program.standardError().constData());
    const QByteArray printed = m_program.standardOutput();
    tell(QStringLiteral("1, two monitors | keys %1 from (%2, %3)")
             .arg(QString::fromLatin1(QTest::currentDataTag()))
             .arg(pointer.x())
             .arg(pointer.y()),
         printed == pickedLine(expected));
    QCOMPARE(m_program.exitCode(), 0);
    QVERIFY2(printed == pickedLine(expected),
             QByteArray(printed + " for " + pickedLine(expected) + m_program.standardError())
                 .constData());
}

// Enter as soon as the overlay has the keys, the pointer resting since before the pick: the
// pixel under it, or the reason nothing was picked; never a pick left waiting.
void tst_desktop_gnome_picks::enterUnderAStillPointer_endsThePick()
{
    QVERIFY(layOutBoth());
    const QPoint rest(2300, 500);
    QVERIFY(pointTo(rest, 1));
    const QImage shown = showPatterns();
    QVERIFY2(!shown.isNull(), "the patterns never stood still on the screens");
    QVERIFY(m_program.start({QStringLiteral("--pick")}));
    QVERIFY2(!m_program.waitForStandardError("overlay shown").isEmpty(),
             m_program.standardError().constData());
    QVERIFY(keyboardLeftTheTest());
    QVERIFY(press(KeyEnter));
    QVERIFY2(m_program.waitForEnd(5000),
             QByteArray("Enter left the pick waiting: " + m_program.standardError()).constData());
    if (m_program.exitCode() == 0)
        QCOMPARE(m_program.standardOutput(), pickedLine(shown.pixel(rest)));
    else
        QVERIFY2(m_program.standardError().contains("no pixel was pointed at"),
                 m_program.standardError().constData());
}

int main(int argc, char *argv[])
{
    qputenv("COLVANE_GNOME_MONITORS", Monitors);
    qputenv("COLVANE_GNOME_FRACTIONAL", "1");
    enter("gnome", COLVANE_WITH_GNOME, argc, argv);
    QApplication app(argc, argv);
    tst_desktop_gnome_picks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_gnome_picks.moc"
