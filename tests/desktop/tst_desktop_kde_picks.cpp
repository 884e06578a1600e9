// Exact picks by `colvane --pick` on headless KDE (support/with-kde.sh, which this test
// starts around itself), with KWin's fake input as the pointer: the pointer between device
// pixels at output scales 1, 1.25, 1.5 and 2 (set by kscreen-doctor), and a pick where the
// pointer rested when the desktop's screenshot, which draws the cursor, was taken. Each
// pick's row is printed as a "pick:" line.
//
// KWin 5.27 puts the fake pointer on whole logical pixels, an absolute motion and a relative
// one alike: a fraction asked for is rounded. At 1.25 and 1.5 a whole logical pixel still lies
// between device pixels. The pixel expected is the one under where the desktop told the
// test's own window the pointer is.
#include "Desktop.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <memory>

using namespace desktop;

namespace {

const QSize Output(1280, 720);

bool setScale(qreal scale)
{
    if (run(QStringLiteral("kscreen-doctor"),
            {QStringLiteral("output.Virtual-0.scale.%1").arg(scale)})
            .isNull())
        return false;
    // KWin gives 853 logical pixels for 1280 at 1.5.
    const QSize logical(int(Output.width() / scale), int(Output.height() / scale));
    return QTest::qWaitFor(
        [&] { return QGuiApplication::primaryScreen()->geometry().size() == logical; }, 5000);
}

bool moveTo(QPointF at)
{
    return input(
        QStringLiteral("move %1 %2").arg(at.x(), 0, 'f', 4).arg(at.y(), 0, 'f', 4).toLatin1());
}

void tell(const QString &row, bool exact)
{
    qInfo("pick: kde | %s | %s", qPrintable(row), exact ? "exact" : "off");
}

} // namespace

class tst_desktop_kde_picks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pointerBetweenPixels_printsThePixelUnderIt_data();
    void pointerBetweenPixels_printsThePixelUnderIt();
    void pointerAtRest_printsTheScreensPixelNotTheCursors_data();
    void pointerAtRest_printsTheScreensPixelNotTheCursors();

private:
    // Where the desktop puts the pointer asked to go to `asked`; (-1, -1) if never told.
    QPointF pointerPlacedAt(QPointF asked);
    // A pattern over the screen at scale, the pointer at rest there; the still screen, or
    // null.
    QImage showPattern(qreal scale, QPointF rest);
    // A click at `at` after `colvane --pick` froze the screen; what it printed.
    QByteArray pickAt(QPointF at);

    std::unique_ptr<PatternWindow> m_pattern;
    Program m_program;
};

void tst_desktop_kde_picks::initTestCase()
{
    QVERIFY(qEnvironmentVariableIsSet("COLVANE_TEST_POINTER"));
}

void tst_desktop_kde_picks::cleanup()
{
    m_pattern.reset();
    if (m_program.isRunning())
        m_program.terminate();
}

QImage tst_desktop_kde_picks::showPattern(qreal scale, QPointF rest)
{
    if (!setScale(scale))
        return {};
    m_pattern = std::make_unique<PatternWindow>(QGuiApplication::primaryScreen());
    m_pattern->showFullScreen();
    if (!QTest::qWaitForWindowExposed(m_pattern.get()) ||
        !QTest::qWaitFor([&] { return m_pattern->isPaintedForScreen(); }, 5000) || !moveTo(rest))
        return {};
    return stillScreenshot(showsPatterns);
}

QPointF tst_desktop_kde_picks::pointerPlacedAt(QPointF asked)
{
    // Off and back until the window sees it arrive: KWin tells a window that has just come
    // up of the pointer only at the pointer's next motion.
    QPointF seen(-1, -1);
    (void)QTest::qWaitFor(
        [&] {
            moveTo(asked + QPointF(3, 3));
            moveTo(asked);
            return QTest::qWaitFor(
                [&] {
                    const std::optional<QPointF> at = m_pattern->pointer();
                    if (!at || (*at - asked).manhattanLength() > 1.5)
                        return false;
                    seen = *at;
                    return true;
                },
                300);
        },
        5000);
    return seen;
}

QByteArray tst_desktop_kde_picks::pickAt(QPointF at)
{
    if (!m_program.start({QStringLiteral("--pick")}) ||
        m_program.waitForStandardError("overlay shown").isEmpty())
        return {};
    QTest::qWait(300); // KWin maps the overlay, then gives it the pointer
    if (!moveTo(at) || !input("down 272") || !input("up 272") || !m_program.waitForEnd())
        return {};
    return m_program.exitCode() == 0 ? m_program.standardOutput() : QByteArray();
}

// Each row: the output's scale and the pointer, in logical pixels.
void tst_desktop_kde_picks::pointerBetweenPixels_printsThePixelUnderIt_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("pointer");
    for (qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("%.2f, asked x.25", scale) << scale << QPointF(201.25, 151.25);
        QTest::addRow("%.2f, asked x.5", scale) << scale << QPointF(302.5, 233.5);
        QTest::addRow("%.2f, asked x.75", scale) << scale << QPointF(417.75, 98.75);
    }
    // The last whole logical pixel at 1.5, 852, spans device pixels 1278 and half of 1279.
    QTest::addRow("1.50, the last logical pixel") << 1.5 << QPointF(852, 479);
}

void tst_desktop_kde_picks::pointerBetweenPixels_printsThePixelUnderIt()
{
    QFETCH(qreal, scale);
    QFETCH(QPointF, pointer);
    // The cursor, which KWin's screenshots show, rests away from the pick.
    const QImage shown = showPattern(scale, pointer + QPointF(pointer.x() < 400 ? 150 : -150, 80));
    QVERIFY2(!shown.isNull(), "the pattern never stood still on the screen");
    QCOMPARE(shown.size(), Output);
    const QPointF at = pointerPlacedAt(pointer);
    QVERIFY2(at.x() >= 0, "the pattern never saw the pointer");
    QVERIFY(moveTo(pointer + QPointF(pointer.x() < 400 ? 150 : -150, 80)));
    const QPoint pixel(int(std::floor(at.x() * scale)), int(std::floor(at.y() * scale)));
    const QRgb expected = shown.pixel(pixel);
    if (scale == std::floor(scale))
        QCOMPARE(expected, PatternWindow::colourAt(pixel));
    QVERIFY2(standsOut(shown, pixel), "a neighbour shows the same colour");

    const QByteArray printed = pickAt(pointer);
    tell(QStringLiteral("%1 | (%2, %3) for (%4, %5)")
             .arg(scale)
             .arg(at.x())
             .arg(at.y())
             .arg(pointer.x())
             .arg(pointer.y()),
         printed == pickedLine(expected));
    QVERIFY2(printed == pickedLine(expected),
             QByteArray(printed + " for " + pickedLine(expected) + m_program.standardError())
                 .constData());
}

// Each row: the output's scale and where the pointer rests, in logical pixels.
void tst_desktop_kde_picks::pointerAtRest_printsTheScreensPixelNotTheCursors_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("pointer");
    QTest::newRow("1") << 1.0 << QPointF(640, 360);
    QTest::newRow("2") << 2.0 << QPointF(320, 181);
}

// The pointer has not moved since the desktop took the picture, so the picture shows the
// cursor just where the pick is: the screen's own pixel is printed all the same, and nothing
// says it may be the cursor's.
void tst_desktop_kde_picks::pointerAtRest_printsTheScreensPixelNotTheCursors()
{
    QFETCH(qreal, scale);
    QFETCH(QPointF, pointer);
    QVERIFY(setScale(scale));
    m_pattern = std::make_unique<PatternWindow>(QGuiApplication::primaryScreen());
    m_pattern->showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_pattern.get()));
    QVERIFY(QTest::qWaitFor([&] { return m_pattern->isPaintedForScreen(); }, 5000));
    const QPointF at = pointerPlacedAt(pointer);
    QVERIFY2(at.x() >= 0, "the pattern never saw the pointer");
    QVERIFY(!stillScreenshot(showsPatterns).isNull());
    // At a whole scale the screen shows the pattern as it is, under the cursor too.
    const QPoint pixel(int(std::floor(at.x() * scale)), int(std::floor(at.y() * scale)));
    const QRgb screens = PatternWindow::colourAt(pixel);

    const QByteArray printed = pickAt(at);
    const bool said = m_program.standardError().contains("may be the pointer's own colour");
    qInfo("pick: kde | %s | (%g, %g) under the cursor | %s", QTest::currentDataTag(), at.x(),
          at.y(),
          printed == pickedLine(screens) ? "exact"
          : said                         ? "off, said so"
                                         : "off");
    QVERIFY2(printed == pickedLine(screens),
             QByteArray(printed + " for " + pickedLine(screens) + m_program.standardError())
                 .constData());
    QVERIFY(!said);
}

int main(int argc, char *argv[])
{
    qputenv("COLVANE_FAKEINPUT", COLVANE_FAKEINPUT);
    enter("kde", COLVANE_WITH_KDE, argc, argv);
    QApplication app(argc, argv);
    tst_desktop_kde_picks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_kde_picks.moc"
