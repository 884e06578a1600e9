// The hot key through the desktop's global shortcuts and live following on headless KDE
// (support/with-kde.sh, which this test starts around itself), with KWin's fake input as
// the user's pointer and keyboard.
#include "Desktop.h"

#include <QApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

using namespace desktop;

namespace {

const QColor Orange(0xff, 0x80, 0x00);

// The portal's screen-share dialog, a window centred on the 1280x720 output (seen on KDE
// 5.27 with one output, types=monitor, multiple=true, persist_mode=2): title bar at
// (640, 106); two tiles, "New Virtual Output" at (522, 330) and the output itself, which
// has no name, at (757, 330); Share at (758, 603), Cancel at (845, 603). A chosen tile turns
// pale blue.
const QPoint TitleBar(640, 106);
const QPoint OutputTile(757, 330);
const QPoint OutputTileCorner(860, 420); // away from the pointer, which screenshots show
const QPoint ShareButton(758, 603);
const QColor TitleColour(0xec, 0xed, 0xee);
const QColor TileColour(0xff, 0xff, 0xff);
const QColor ChosenTileColour(0xc5, 0xe7, 0xf8);

// evdev codes of the stored hot key, Alt+C.
constexpr int LeftAlt = 56;
constexpr int KeyC = 46;

bool isLive(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("live")).toBool();
}

qsizetype rowCount(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("rows")).toArray().size();
}

bool dialogShows(QColor tile, int timeoutMs)
{
    return waitForScreen(
        [&](const QImage &s) {
            return looksLike(s.pixel(TitleBar), TitleColour) &&
                   looksLike(s.pixel(OutputTileCorner), tile);
        },
        timeoutMs);
}

} // namespace

class tst_desktop_kde : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void liveFollow_shareStartsThenStopsWithoutPictures();
    void liveFollow_restoreTokenStartsSilently();
    void hotkey_picksFromTheFrozenScreen();

private:
    ColourWindow m_window{Orange, QSize(480, 320)};
    Program m_program;
};

void tst_desktop_kde::initTestCase()
{
    QVERIFY(qEnvironmentVariableIsSet("COLVANE_TEST_POINTER"));
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    QTest::qWait(300);
    QVERIFY2(!m_window.locate().isNull(), "the pointer never reached the colour window");
    m_program.writeSettings("[Options]\nLiveFollow=1\n");
}

// A test that failed half-way leaves no program running into the next.
void tst_desktop_kde::init()
{
    if (m_program.isRunning())
        QVERIFY(m_program.terminate());
}

// KWin's virtual output (no display hardware) shares the pointer's position but never a
// picture: a share that stays without pixels stops, says why, and the window keeps
// answering. On a desktop with a display the first picture comes with the next repaint.
void tst_desktop_kde::liveFollow_shareStartsThenStopsWithoutPictures()
{
    QVERIFY(m_program.start());
    QVERIFY(m_program.waitForProbe(
        [](const QJsonObject &p) {
            return p.value(QStringLiteral("MLiveFollow")).toObject().value("enabled").toBool();
        },
        10000));

    QVERIFY2(dialogShows(TileColour, 15000), "the screen-share dialog did not show");
    QVERIFY(!isLive(m_program.probe()));
    QVERIFY(click(OutputTile));
    QVERIFY(dialogShows(ChosenTileColour, 5000));
    QVERIFY(click(ShareButton));
    QVERIFY2(m_program.waitForProbe(isLive, 10000), m_program.standardError().constData());
    // The token is kept at once, not only at a clean exit.
    QVERIFY2(QRegularExpression(QStringLiteral("ScreenCastToken=\\S+"))
                 .match(QString::fromUtf8(m_program.readSettings()))
                 .hasMatch(),
             m_program.readSettings().constData());

    QVERIFY2(m_program.waitForProbe([](const QJsonObject &p) { return !isLive(p); }, 15000),
             "following went on without a picture");
    const QJsonObject p = m_program.probe();
    QVERIFY2(p.value(QStringLiteral("hint")).toString().contains(u"no picture"),
             qPrintable(p.value(QStringLiteral("hint")).toString()));
    QVERIFY(!p.value(QStringLiteral("MLiveFollow")).toObject().value("checked").toBool());
    for (const QJsonValue &stall : p.value(QStringLiteral("stalls")).toArray())
        QVERIFY2(stall.toArray().at(1).toInt() < 1000, "the window stopped answering");
    QVERIFY(m_program.terminate());
    QVERIFY(m_program.readSettings().contains("LiveFollow=1")); // a fault is not a refusal
}

void tst_desktop_kde::liveFollow_restoreTokenStartsSilently()
{
    if (!m_program.readSettings().contains("ScreenCastToken="))
        QSKIP("no token from the first start");
    QVERIFY(m_program.start());
    QVERIFY2(m_program.waitForProbe(isLive, 5000), m_program.standardError().constData());
    QVERIFY2(!dialogShows(TileColour, 0), "the dialog asked again");
    QVERIFY(m_program.terminate());
}

// Alt+C through the GlobalShortcuts portal, with live following off: the press freezes the
// screen and the click captures from the picture.
void tst_desktop_kde::hotkey_picksFromTheFrozenScreen()
{
    m_program.writeSettings("[Options]\nLiveFollow=0\n");
    QVERIFY(m_program.start());
    QVERIFY(m_program.waitForProbe([](const QJsonObject &p) { return !p.isEmpty(); }, 10000));
    QTest::qWait(2000); // the window mapped, the shortcut bound through the portal

    // KWin's screenshots show the pointer: press where it does not matter, click elsewhere.
    const QPoint pressed = m_window.topmostPoint();
    QVERIFY(!pressed.isNull());
    const QPoint clicked = m_window.topmostPoint(pressed);
    QVERIFY(!clicked.isNull());
    QVERIFY(moveTo(pressed));
    QVERIFY2(
        waitForScreen([&](const QImage &s) { return looksLike(s.pixel(clicked), Orange); }, 5000),
        "the program's window covers the colour window");
    QVERIFY(keys({LeftAlt, KeyC}));
    QVERIFY2(
        m_program.waitForProbe(
            [](const QJsonObject &p) { return p.value(QStringLiteral("frozen")).toBool(); }, 10000),
        m_program.standardError().constData());
    // Over the frozen picture the window follows the pointer.
    const QJsonObject shown = m_program.follow(clicked, 10000);
    QCOMPARE(shown.value(QStringLiteral("lab_xy")).toString(), coordinates(clicked));
    QCOMPARE(shown.value(QStringLiteral("lab_rgb")).toString(), rgbText(Orange));
    QVERIFY(click(clicked));
    QVERIFY2(m_program.waitForProbe([](const QJsonObject &p) { return rowCount(p) == 1; }, 5000),
             m_program.standardError().constData());
    const QJsonObject row =
        m_program.probe().value(QStringLiteral("rows")).toArray().first().toObject();
    QCOMPARE(row.value(QStringLiteral("text")).toString(), rgbText(Orange));
    // One press, one capture: no second one from the release or a repeat.
    QTest::qWait(500);
    QCOMPARE(rowCount(m_program.probe()), 1);
    QVERIFY(m_program.terminate());
}

int main(int argc, char *argv[])
{
    qputenv("COLVANE_FAKEINPUT", COLVANE_FAKEINPUT);
    enter("kde", COLVANE_WITH_KDE, argc, argv);
    QApplication app(argc, argv);
    tst_desktop_kde test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_kde.moc"
