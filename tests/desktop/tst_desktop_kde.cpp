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
const QColor Background(0x00, 0x00, 0x00); // KWin alone paints no wallpaper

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
    void liveFollow_firstStartAsksThenFollows();
    void hotkey_capturesThePixelUnderThePointer();
    void liveFollow_restoreTokenStartsSilently();

private:
    QPoint overWindow();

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

// A point of the colour window where it is the topmost window.
QPoint tst_desktop_kde::overWindow()
{
    const QRect inside = m_window.screenRect().adjusted(20, 20, -20, -20);
    for (QPoint at : {inside.topLeft(), inside.topRight(), inside.bottomLeft(),
                      inside.bottomRight(), inside.center()})
        if (m_window.isTopmostAt(at))
            return at;
    return {};
}

void tst_desktop_kde::liveFollow_firstStartAsksThenFollows()
{
    QVERIFY(m_program.start());
    QVERIFY(m_program.waitForProbe([](const QJsonObject &p) { return !p.isEmpty(); }, 10000));
    QVERIFY(m_program.probe()
                .value(QStringLiteral("MLiveFollow"))
                .toObject()
                .value("enabled")
                .toBool());

    QVERIFY2(dialogShows(TileColour, 15000), "the screen-share dialog did not show");
    QVERIFY(!isLive(m_program.probe()));
    QVERIFY(click(OutputTile));
    QVERIFY(dialogShows(ChosenTileColour, 5000));
    QVERIFY(click(ShareButton));
    QVERIFY2(m_program.waitForProbe(isLive, 10000), m_program.standardError().constData());

    const QPoint over = overWindow();
    QVERIFY2(!over.isNull(), "the program's window covers the colour window");
    QJsonObject shown = m_program.follow(over);
    QCOMPARE(shown.value(QStringLiteral("lab_xy")).toString(), coordinates(over));
    QCOMPARE(shown.value(QStringLiteral("lab_rgb")).toString(), rgbText(Orange));
    QVERIFY(shown.value(QStringLiteral("magnifier")).toBool());

    // The screenshot shows the pointer: it rests on the colour window meanwhile.
    const QImage screen = screenshot();
    QVERIFY(!screen.isNull());
    QPoint bare;
    for (QPoint at : {QPoint(1260, 700), QPoint(20, 700), QPoint(1260, 20), QPoint(20, 20)})
        if (!m_window.screenRect().contains(at) && looksLike(screen.pixel(at), Background, 0)) {
            bare = at;
            break;
        }
    QVERIFY2(!bare.isNull(), "no corner of the desktop is bare");
    shown = m_program.follow(bare);
    QCOMPARE(shown.value(QStringLiteral("lab_rgb")).toString(), rgbText(Background));
}

void tst_desktop_kde::hotkey_capturesThePixelUnderThePointer()
{
    if (!isLive(m_program.probe()))
        QSKIP("live following did not start");
    const QPoint over = overWindow();
    QVERIFY(!over.isNull());
    QCOMPARE(m_program.follow(over).value(QStringLiteral("lab_rgb")).toString(), rgbText(Orange));
    const qsizetype before = rowCount(m_program.probe());
    QVERIFY(keys({LeftAlt, KeyC}));
    QVERIFY2(m_program.waitForProbe([&](const QJsonObject &p) { return rowCount(p) == before + 1; },
                                    5000),
             m_program.standardError().constData());
    const QJsonObject p = m_program.probe();
    const QJsonObject row = p.value(QStringLiteral("rows")).toArray().last().toObject();
    QCOMPARE(row.value(QStringLiteral("text")).toString(), rgbText(Orange));
    // One press, one row: no second capture from the release or a repeat.
    QTest::qWait(500);
    QCOMPARE(rowCount(m_program.probe()), before + 1);

    QVERIFY(m_program.terminate());
    const QByteArray settings = m_program.readSettings();
    QVERIFY2(QRegularExpression(QStringLiteral("ScreenCastToken=\\S+"))
                 .match(QString::fromUtf8(settings))
                 .hasMatch(),
             settings.constData());
}

void tst_desktop_kde::liveFollow_restoreTokenStartsSilently()
{
    if (!m_program.readSettings().contains("ScreenCastToken="))
        QSKIP("no token from the first start");
    QVERIFY(m_program.start());
    QVERIFY2(m_program.waitForProbe(isLive, 5000), m_program.standardError().constData());
    QVERIFY2(!dialogShows(TileColour, 0), "the dialog asked again");
    const QPoint over = overWindow();
    QVERIFY(!over.isNull());
    QCOMPARE(m_program.follow(over).value(QStringLiteral("lab_rgb")).toString(), rgbText(Orange));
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
