// The live sampler in a real X server: the real pointer over known colours.
#include "E2e.h"
#include "platform/x11/XcbScreenReader.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryFile>
#include <QTest>

using namespace e2e;

namespace {

// Far from the program's window (255, 280, 386 x 246).
const QRect BlueTile(20, 20, 100, 100);
const QRect ChangingTile(400, 20, 60, 60);
const QPoint OverRoot(900, 700); // nothing but the root window there
const QColor Blue(0, 128, 255);
const QRect DarkTile(140, 20, 100, 100);
const QColor Dark(10, 11, 12);
// Four 40 x 40 tiles meeting at (740, 100): the magnifier's pattern.
const QPoint Meeting(740, 100);
const QColor TopLeft(255, 0, 255), TopRight(0, 200, 0), BottomLeft(255, 255, 0),
    BottomRight(0, 0, 160);
// The pointer's own pixel, and a 2 x 2 spot four pixels right of and below it.
const QColor Marker(0, 255, 255);
const QColor Spot(255, 255, 255);

// The client area starts below the 24-pixel caption bar.
const QPoint ZoomInClient(109, 23 + 24);

QString text(const QJsonObject &probe, const char *key)
{
    return probe.value(QString::fromLatin1(key)).toString();
}

bool pointTo(const XServer &x, QPoint at)
{
    return xdotool(x,
                   {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

QString xy(QPoint at)
{
    return QStringLiteral("[%1, %2]").arg(at.x()).arg(at.y());
}

QString rgb(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

bool setRoot(const XServer &x, const QColor &c)
{
    return !run(x, QStringLiteral("xsetroot"), {QStringLiteral("-solid"), c.name()}).isNull();
}

bool xrandr(const XServer &x, const QStringList &arguments)
{
    return !run(x, QStringLiteral("xrandr"), arguments).isNull();
}

bool shows(const Colvane &program, QPoint at, const QColor &c, int timeoutMs = 5000)
{
    return program.waitForProbe(
        [&](const QJsonObject &p) {
            return text(p, "lab_xy") == xy(at) && text(p, "lab_rgb") == rgb(c);
        },
        timeoutMs);
}

// Colours that differ from each other and from everything else on the screen.
const QVector<QColor> Changes{
    {250, 10, 10}, {10, 250, 10}, {10, 10, 250}, {200, 200, 20}, {20, 200, 200}};

} // namespace

class tst_e2e_sampler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pointer_showsColourAndCoordinatesInEachFormat();
    void magnifier_showsPatternAndModesSwitch();
    void dragMethod_freezesAndHotkeyMethodResumes();
    void copyButton_putsValueBoxOnClipboard();
    void scaleFactor_stillSamplesDevicePixels();
    void screenReader_readsWhatTheCrtcsShowAndBlackGaps_data();
    void screenReader_readsWhatTheCrtcsShowAndBlackGaps();
    void screenReader_movingPointer_oneReadASquare();
    void stillPointer_followsColourChanges_data();
    void stillPointer_followsColourChanges();
    void stillPointer_magnifierFollowsDrawingAtTheSquaresEdge();
    void popupMenuGrab_pointerStillFollowed();
    void pointer_leavesAndEntersTheScreen();
    void monitorChanges_followedUnderStillPointer();
    void monitorSmallerThanTheRoot_stillShowsTheRoot();
    void withoutDamage_pollsAndSaysSoOnce();

private:
    void openSettingsItem(const Colvane &program, const QStringList &keys);
    void chooseFormat(Colvane &program, int format);
    std::unique_ptr<XServer> m_x;
    std::unique_ptr<ColourBoard> m_board;
};

void tst_e2e_sampler::initTestCase()
{
    m_x = std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_x->isRunning(), "Xvfb with openbox did not start");
    const int s = 40;
    m_board = std::make_unique<ColourBoard>(
        *m_x, QVector<ColourBoard::Tile>{
                  {BlueTile, Blue},
                  {DarkTile, Dark},
                  {QRect(Meeting - QPoint(s, s), QSize(s, s)), TopLeft},
                  {QRect(Meeting - QPoint(0, s), QSize(s, s)), TopRight},
                  {QRect(Meeting - QPoint(s, 0), QSize(s, s)), BottomLeft},
                  {QRect(Meeting, QSize(s, s)), BottomRight},
                  {QRect(Meeting, QSize(1, 1)), Marker},
                  {QRect(Meeting + QPoint(4, 4), QSize(2, 2)), Spot},
              });
    QCOMPARE(pixel(*m_x, BlueTile.center()), Blue);
}

// The menu bar's "设置" menu, then keys inside it.
void tst_e2e_sampler::openSettingsItem(const Colvane &program, const QStringList &keys)
{
    QVERIFY(program.clickClient(QPoint(56, 11)));
    QTest::qWait(400);
    for (const QString &key : keys) {
        QVERIFY(xdotool(*m_x, {QStringLiteral("key"), key}));
        QTest::qWait(150);
    }
}

// Picks the item of combox_rgb as the user does: open it, walk with the arrow keys.
void tst_e2e_sampler::chooseFormat(Colvane &program, int format)
{
    const int current = program.probe().value(QStringLiteral("combox_rgb")).toInt();
    QVERIFY(program.clickClient(QPoint(55, 173)));
    QTest::qWait(400);
    const QString key = format > current ? QStringLiteral("Down") : QStringLiteral("Up");
    for (int i = 0; i < std::abs(format - current); ++i)
        QVERIFY(xdotool(*m_x, {QStringLiteral("key"), key}));
    QVERIFY(xdotool(*m_x, {QStringLiteral("key"), QStringLiteral("Return")}));
    QVERIFY(program.waitForProbe([&](const QJsonObject &p) {
        return p.value(QStringLiteral("combox_rgb")).toInt() == format;
    }));
}

void tst_e2e_sampler::pointer_showsColourAndCoordinatesInEachFormat()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    const QPoint at(70, 70);
    QVERIFY(pointTo(*m_x, at));
    QVERIFY(program.waitForProbe([&](const QJsonObject &p) {
        return text(p, "lab_xy") == xy(at) && text(p, "lab_rgb") == QStringLiteral("0,128,255");
    }));
    QJsonObject probe = program.probe();
    QCOMPARE(probe.value(QStringLiteral("swatches")).toArray().at(0).toString(),
             QStringLiteral("#0080ff"));
    QVERIFY(probe.value(QStringLiteral("magnifier")).toBool());

    const QStringList texts{QStringLiteral("0,128,255"),   QStringLiteral("#0080FF"),
                            QStringLiteral("140,240,120"), QStringLiteral("0xFF8000"),
                            QStringLiteral("$00FF8000"),   QStringLiteral("210,100%100%")};
    for (int format = 1; format <= 5; ++format) {
        chooseFormat(program, format);
        QVERIFY(pointTo(*m_x, at));
        QVERIFY2(program.waitForProbe([&](const QJsonObject &p) {
            return text(p, "lab_rgb") == texts.at(format) && text(p, "lab_xy") == xy(at);
        }),
                 qPrintable(texts.at(format)));
    }
    // Another colour, another place: the texts follow without a click.
    const QPoint dark(150, 110);
    QVERIFY(pointTo(*m_x, dark));
    QVERIFY(program.waitForProbe([&](const QJsonObject &p) {
        return text(p, "lab_rgb") == QStringLiteral("210,17%5%") && text(p, "lab_xy") == xy(dark);
    }));
    QVERIFY(program.terminate());
}

void tst_e2e_sampler::magnifier_showsPatternAndModesSwitch()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(pointTo(*m_x, Meeting));
    QVERIFY(program.waitForProbe(
        [&](const QJsonObject &p) { return text(p, "lab_xy") == xy(Meeting); }));
    QTest::qWait(200);
    const QRect zoom(program.frame().topLeft() + ZoomInClient, QSize(125, 125));
    QImage shot = grabRoot(*m_x, zoom);
    QVERIFY(!shot.isNull());
    if (const QString dir = qEnvironmentVariable("COLVANE_E2E_SHOTS"); !dir.isEmpty()) {
        shot.save(QDir(dir).filePath(QStringLiteral("magnifier-3x.png")));
        grabRoot(*m_x, program.frame()).save(QDir(dir).filePath(QStringLiteral("window-3x.png")));
    }
    // Destination pixel d shows source pixel floor(d * 42 / 125): the pointer's pixel
    // covers 63 ... 65, just below and right of the red lines at 62; the spot 75 ... 80.
    QCOMPARE(QColor(shot.pixel(30, 30)), TopLeft);
    QCOMPARE(QColor(shot.pixel(100, 30)), TopRight);
    QCOMPARE(QColor(shot.pixel(30, 100)), BottomLeft);
    QCOMPARE(QColor(shot.pixel(61, 61)), TopLeft);
    QCOMPARE(QColor(shot.pixel(63, 63)), Marker);
    QCOMPARE(QColor(shot.pixel(65, 65)), Marker);
    QCOMPARE(QColor(shot.pixel(66, 66)), BottomRight);
    QCOMPARE(QColor(shot.pixel(74, 74)), BottomRight);
    QCOMPARE(QColor(shot.pixel(75, 75)), Spot);
    QCOMPARE(QColor(shot.pixel(80, 80)), Spot);
    QCOMPARE(QColor(shot.pixel(81, 81)), BottomRight);
    for (int i : {0, 30, 61, 63, 124}) {
        QCOMPARE(QColor(shot.pixel(i, 62)), QColor(Qt::red));
        QCOMPARE(QColor(shot.pixel(62, i)), QColor(Qt::red));
    }

    // "禁止": blank at once while the texts go on following.
    openSettingsItem(program,
                     {QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Down"),
                      QStringLiteral("Down"), QStringLiteral("Return")});
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return !p.value(QStringLiteral("magnifier")).toBool(); }));
    const QPoint moved(70, 70);
    QVERIFY(pointTo(*m_x, moved));
    QVERIFY(program.waitForProbe([&](const QJsonObject &p) {
        return text(p, "lab_xy") == xy(moved) && text(p, "lab_rgb") == QStringLiteral("0,128,255");
    }));
    QVERIFY(!program.probe().value(QStringLiteral("magnifier")).toBool());
    shot = grabRoot(*m_x, zoom);
    QCOMPARE(QColor(shot.pixel(63, 63)), QColor(Qt::white)); // Shape1 shows through

    // "9倍": back at 9x: the pointer's pixel covers 63 ... 71, the spot 99 ... 116.
    openSettingsItem(program, {QStringLiteral("Down"), QStringLiteral("Right"),
                               QStringLiteral("Down"), QStringLiteral("Return")});
    QVERIFY(pointTo(*m_x, Meeting));
    QVERIFY(program.waitForProbe([&](const QJsonObject &p) {
        return p.value(QStringLiteral("magnifier")).toBool() && text(p, "lab_xy") == xy(Meeting);
    }));
    QTest::qWait(200);
    shot = grabRoot(*m_x, zoom);
    if (const QString dir = qEnvironmentVariable("COLVANE_E2E_SHOTS"); !dir.isEmpty())
        shot.save(QDir(dir).filePath(QStringLiteral("magnifier-9x.png")));
    QCOMPARE(QColor(shot.pixel(63, 63)), Marker);
    QCOMPARE(QColor(shot.pixel(71, 71)), Marker);
    QCOMPARE(QColor(shot.pixel(72, 72)), BottomRight);
    QCOMPARE(QColor(shot.pixel(98, 98)), BottomRight);
    QCOMPARE(QColor(shot.pixel(99, 99)), Spot);
    QCOMPARE(QColor(shot.pixel(116, 116)), Spot);
    QCOMPARE(QColor(shot.pixel(117, 117)), BottomRight);
    QCOMPARE(QColor(shot.pixel(124, 124)), BottomRight);
    QCOMPARE(QColor(shot.pixel(0, 0)), TopLeft);
    QCOMPARE(QColor(shot.pixel(62, 100)), QColor(Qt::red));
    QVERIFY(program.terminate());
}

void tst_e2e_sampler::dragMethod_freezesAndHotkeyMethodResumes()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    const QPoint first(60, 60);
    QVERIFY(pointTo(*m_x, first));
    QVERIFY(
        program.waitForProbe([&](const QJsonObject &p) { return text(p, "lab_xy") == xy(first); }));

    // 设置 > 取色方式 > 调色盘拖动取色
    openSettingsItem(program,
                     {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                      QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Down"),
                      QStringLiteral("Return")});
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return !p.value(QStringLiteral("Mhotkey")).toBool(); }));
    QVERIFY(pointTo(*m_x, first));
    QTest::qWait(300);
    const QJsonObject frozen = program.probe();
    QVERIFY(pointTo(*m_x, QPoint(150, 110)));
    QTest::qWait(500);
    const QJsonObject later = program.probe();
    QCOMPARE(text(later, "lab_xy"), text(frozen, "lab_xy"));
    QCOMPARE(text(later, "lab_rgb"), text(frozen, "lab_rgb"));
    QCOMPARE(later.value(QStringLiteral("swatches")), frozen.value(QStringLiteral("swatches")));

    openSettingsItem(program,
                     {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                      QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Return")});
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return p.value(QStringLiteral("Mhotkey")).toBool(); }));
    QVERIFY(pointTo(*m_x, QPoint(150, 110)));
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return text(p, "lab_xy") == QStringLiteral("[150, 110]") &&
               text(p, "lab_rgb") == QStringLiteral("10,11,12");
    }));
    QVERIFY(program.terminate());
}

void tst_e2e_sampler::copyButton_putsValueBoxOnClipboard()
{
    QTemporaryFile held;
    QVERIFY(held.open());
    held.write("held before");
    held.close();
    QVERIFY(!run(*m_x, QStringLiteral("xclip"),
                 {QStringLiteral("-selection"), QStringLiteral("clipboard"), held.fileName()})
                 .isNull());
    QTRY_COMPARE(clipboardText(*m_x), QStringLiteral("held before"));

    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    // The value box is empty: "复制" leaves the clipboard alone.
    QVERIFY(program.clickClient(QPoint(258, 173)));
    QTest::qWait(300);
    QCOMPARE(clipboardText(*m_x), QStringLiteral("held before"));

    // A capture fills the value box; the pointer then moves on to another colour.
    QVERIFY(pointTo(*m_x, QPoint(70, 70)));
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return text(p, "lab_rgb") == QStringLiteral("0,128,255"); }));
    QVERIFY(xdotool(*m_x, {QStringLiteral("key"), QStringLiteral("alt+c")}));
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return text(p, "edt_rgb") == QStringLiteral("0,128,255"); }));
    QVERIFY(pointTo(*m_x, QPoint(150, 110)));
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return text(p, "lab_rgb") == QStringLiteral("10,11,12"); }));
    QVERIFY(program.clickClient(QPoint(258, 173)));
    QTRY_COMPARE(clipboardText(*m_x), QStringLiteral("0,128,255"));
    QVERIFY(program.terminate());
}

// Qt's logical pixels would put the pointer at half its place under a factor of 2.
void tst_e2e_sampler::scaleFactor_stillSamplesDevicePixels()
{
    Colvane program(*m_x);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    QVERIFY(program.start(extra));
    QVERIFY(program.waitForWindow());
    const QPoint at(150, 110);
    QVERIFY(pointTo(*m_x, at));
    QVERIFY(program.waitForProbe([&](const QJsonObject &p) {
        return text(p, "lab_xy") == xy(at) && text(p, "lab_rgb") == QStringLiteral("10,11,12");
    }));
    QVERIFY(program.terminate());
}

// The reader against a server whose CRTCs leave dead areas on the root window, on this
// machine (the pictures in shared memory) and over the network (in the replies).
void tst_e2e_sampler::screenReader_readsWhatTheCrtcsShowAndBlackGaps_data()
{
    QTest::addColumn<bool>("network");
    QTest::newRow("local socket") << false;
    QTest::newRow("TCP") << true;
}

void tst_e2e_sampler::screenReader_readsWhatTheCrtcsShowAndBlackGaps()
{
    QFETCH(bool, network);
    XServer x(XServer::Options{{QStringLiteral("1024x768x24")}, false, false},
              network ? QStringList{QStringLiteral("-listen"), QStringLiteral("tcp")}
                      : QStringList{});
    QVERIFY(x.isRunning());
    QVERIFY(setRoot(x, QColor(0x33, 0x66, 0xcc)));
    const QRgb root = qRgb(0x33, 0x66, 0xcc), black = qRgb(0, 0, 0);

    XcbScreenReader reader(
        (network ? QStringLiteral("127.0.0.1") + x.display() : x.display()).toUtf8());
    QVERIFY(reader.canReadScreen());
    QCOMPARE(reader.sharesMemory(), !network);
    QCOMPARE(reader.monitors(), QVector<QRect>{QRect(0, 0, 1024, 768)});
    QCOMPARE(reader.pixel({0, 0}), std::optional<QRgb>(root));
    QVERIFY(pointTo(x, {1023, 767}));
    QCOMPARE(reader.pointerPosition(), std::optional<QPoint>(QPoint(1023, 767)));
    // The corner: the square leaves the screen and stays whole, centre at (R, R).
    QImage square = reader.square({1023, 767}, 21);
    QCOMPARE(square.size(), QSize(42, 42));
    QCOMPARE(square.pixel(21, 21), root);
    QCOMPARE(square.pixel(0, 0), root);
    QCOMPARE(square.pixel(22, 21), black);
    QCOMPARE(square.pixel(21, 22), black);
    square = reader.square({0, 0}, 7);
    QCOMPARE(square.pixel(7, 7), root);
    QCOMPARE(square.pixel(6, 7), black);

    // RandR monitors with a gap between them, set while the reader runs, take nothing from
    // what the CRTC shows; once their gap and their surroundings read as black.
    QVERIFY(xrandr(x, {QStringLiteral("--setmonitor"), QStringLiteral("left"),
                       QStringLiteral("500/0x768/0+0+0"), QStringLiteral("screen")}));
    QVERIFY(xrandr(x, {QStringLiteral("--setmonitor"), QStringLiteral("right"),
                       QStringLiteral("400/0x600/0+524+0"), QStringLiteral("none")}));
    QTest::qWait(2500); // past the reader's look at the monitors
    QCOMPARE(reader.monitors(), QVector<QRect>{QRect(0, 0, 1024, 768)});
    square = reader.square({512, 300}, 21);
    QCOMPARE(square.pixel(9, 21), root);                           // 500, between the two
    QCOMPARE(reader.pixel({600, 700}), std::optional<QRgb>(root)); // under the right one
    QCOMPARE(reader.pixel({950, 10}), std::optional<QRgb>(root));  // beside it

    // A CRTC smaller than the root window leaves a dead area right of it and below.
    QVERIFY(xrandr(x, {QStringLiteral("--newmode"), QStringLiteral("800x600"), QStringLiteral("40"),
                       QStringLiteral("800"), QStringLiteral("840"), QStringLiteral("968"),
                       QStringLiteral("1056"), QStringLiteral("600"), QStringLiteral("601"),
                       QStringLiteral("605"), QStringLiteral("628")}));
    QVERIFY(xrandr(
        x, {QStringLiteral("--addmode"), QStringLiteral("screen"), QStringLiteral("800x600")}));
    QVERIFY(
        xrandr(x, {QStringLiteral("--fb"), QStringLiteral("1024x768"), QStringLiteral("--output"),
                   QStringLiteral("screen"), QStringLiteral("--mode"), QStringLiteral("800x600")}));
    QVERIFY(waitFor([&] { return reader.monitors() == QVector<QRect>{QRect(0, 0, 800, 600)}; }));
    square = reader.square({800, 300}, 21);                         // columns 779 ... 820
    QCOMPARE(square.pixel(20, 21), root);                           // 799, on the CRTC
    QCOMPARE(square.pixel(21, 21), black);                          // 800, beyond it
    QCOMPARE(reader.pixel({900, 700}), std::optional<QRgb>(black)); // below and right
    QCOMPARE(reader.pixel({10, 650}), std::optional<QRgb>(black));  // below
}

// A pointer moving steadily (and turning a little) is read from the reply asked for with
// the pointer, ahead of knowing where it is: one image request a square, and each square
// the pixels of its own place.
void tst_e2e_sampler::screenReader_movingPointer_oneReadASquare()
{
    XcbScreenReader reader(m_x->display().toUtf8());
    XcbScreenReader reference(m_x->display().toUtf8());
    const int r = 21;
    const QPoint corner = Meeting - QPoint(60, 60);
    const QImage around = reference.square(Meeting, 60);
    QVERIFY(!around.isNull());
    reader.setReadAhead(false);
    // The requests sent with the pointer's query, and those the square then needed.
    const auto readAt = [&](QPoint at, quint64 *ahead, quint64 *after) {
        if (!pointTo(*m_x, at) || reader.pointerPosition() != std::optional<QPoint>(at))
            return false;
        *ahead = reader.takeReadCounts().sent;
        const QImage square = reader.square(at, r);
        *after = reader.takeReadCounts().sent;
        return square == around.copy(QRect(at - QPoint(r, r) - corner, QSize(2 * r, 2 * r)));
    };
    quint64 ahead = 0, after = 0;
    QVERIFY(readAt(Meeting - QPoint(12, 12), &ahead, &after));
    QVERIFY(readAt(Meeting - QPoint(9, 10), &ahead, &after));
    const QPoint path[] = {{-6, -8}, {-3, -6}, {0, -4}, {3, -1}, {5, 2}, {6, 6}};
    for (const QPoint step : path) {
        QVERIFY2(readAt(Meeting + step, &ahead, &after), qPrintable(xy(Meeting + step)));
        QCOMPARE(ahead, quint64(1));
        QCOMPARE(after, quint64(0));
    }
}

// Nothing moves: the program learns of the new colour from the server's damage reports
// (or, without them, from looking every frame).
void tst_e2e_sampler::stillPointer_followsColourChanges_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("crossedWhileDrawn");
    QTest::newRow("window repainted") << true << false;
    QTest::newRow("root background") << false << false;
    // While the pointer moves, drawing is left unreported; once it rests, it is again.
    QTest::newRow("window repainted while the pointer crossed it") << true << true;
}

void tst_e2e_sampler::stillPointer_followsColourChanges()
{
    QFETCH(bool, window);
    QFETCH(bool, crossedWhileDrawn);
    ColourBoard board(*m_x, {{ChangingTile, Blue}});
    const QPoint at = window ? ChangingTile.center() : OverRoot;
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(setRoot(*m_x, Dark));
    if (crossedWhileDrawn) {
        for (int step = 0; step < 6; ++step) {
            QVERIFY(board.setColour(0, step % 2 ? Dark : Blue));
            QVERIFY(moveByDevice(*m_x, ChangingTile.topLeft() + QPoint(5 * step, 5 * step)));
        }
        QVERIFY(board.setColour(0, Blue));
    }
    QVERIFY(pointTo(*m_x, at));
    QVERIFY(shows(program, at, window ? Blue : Dark));
    for (const QColor &c : Changes) {
        QVERIFY(window ? board.setColour(0, c) : setRoot(*m_x, c));
        QVERIFY2(shows(program, at, c), qPrintable(rgb(c)));
    }
    QVERIFY(program.terminate());
}

// Drawing anywhere in the magnifier's square counts, not only at the pointer's pixel.
void tst_e2e_sampler::stillPointer_magnifierFollowsDrawingAtTheSquaresEdge()
{
    // Source pixel 21 + 18 of the square shows at 117 ... 119 of the magnifier.
    const QPoint at = ChangingTile.center();
    ColourBoard board(*m_x,
                      {{ChangingTile, Blue}, {QRect(at + QPoint(18, 18), QSize(2, 2)), Dark}});
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(pointTo(*m_x, at));
    QVERIFY(shows(program, at, Blue));
    const QRect zoom(program.frame().topLeft() + ZoomInClient, QSize(125, 125));
    const auto magnified = [&] { return QColor(grabRoot(*m_x, zoom).pixel(118, 118)); };
    QVERIFY(waitFor([&] { return magnified() == Dark; }));
    for (const QColor &c : Changes) {
        QVERIFY(board.setColour(1, c));
        QVERIFY2(waitFor([&] { return magnified() == c; }), qPrintable(rgb(c)));
    }
    QCOMPARE(text(program.probe(), "lab_rgb"), rgb(Blue));
    QVERIFY(program.terminate());
}

// A popup menu: an override-redirect window that takes the pointer's motion and grabs the
// pointer. Nothing reaches the root window but the raw motion of the device.
void tst_e2e_sampler::popupMenuGrab_pointerStillFollowed()
{
    const QRect menu(600, 20, 150, 100);
    const QColor menuColour(240, 240, 230);
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(moveByDevice(*m_x, QPoint(70, 70)));
    QVERIFY(shows(program, QPoint(70, 70), Blue));
    {
        ColourBoard popup(*m_x, {{menu, menuColour}});
        QVERIFY(popup.grabPointer(0));
        for (const QPoint at : {QPoint(610, 30), QPoint(700, 90), QPoint(150, 110)}) {
            QVERIFY(moveByDevice(*m_x, at));
            QVERIFY2(shows(program, at, menu.contains(at) ? menuColour : Dark), qPrintable(xy(at)));
        }
    }
    QVERIFY(moveByDevice(*m_x, QPoint(70, 70)));
    QVERIFY(shows(program, QPoint(70, 70), Blue));
    QVERIFY(program.terminate());
}

// Two X screens: on the other one the pointer has no place on the program's root, and
// the last sample stays; back on this one sampling goes on. Xvfb lets the pointer cross
// screens only by a warp; on a screen it moves as a device.
void tst_e2e_sampler::pointer_leavesAndEntersTheScreen()
{
    XServer x(XServer::Options{
        {QStringLiteral("1024x768x24"), QStringLiteral("640x480x24")}, false, false});
    QVERIFY(x.isRunning());
    ColourBoard board(x, {{BlueTile, Blue}, {DarkTile, Dark}});
    Colvane program(x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    const QPoint blue(70, 70), dark(150, 110);
    const auto warp = [&](int screen, QPoint at) {
        return xdotool(x,
                       {QStringLiteral("mousemove"), QStringLiteral("--screen"),
                        QString::number(screen), QString::number(at.x()), QString::number(at.y())});
    };
    const auto onScreen = [&](int screen) {
        return run(x, QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")})
            .contains(QStringLiteral("screen:%1").arg(screen));
    };

    QVERIFY(moveByDevice(x, blue));
    QVERIFY(shows(program, blue, Blue));
    QVERIFY(warp(1, QPoint(50, 50)));
    QVERIFY(moveByDevice(x, dark));
    QVERIFY(onScreen(1));
    QTest::qWait(500);
    QVERIFY(shows(program, blue, Blue, 0));

    QVERIFY(warp(0, dark));
    QVERIFY(onScreen(0));
    QVERIFY(shows(program, dark, Dark));
    QVERIFY(moveByDevice(x, blue));
    QVERIFY(shows(program, blue, Blue));
    QVERIFY(program.terminate());
}

// Monitors that change move nothing and draw nothing, yet what is shown changes: a shrinking
// screen moves the pointer.
void tst_e2e_sampler::monitorChanges_followedUnderStillPointer()
{
    XServer x(XServer::Options{{QStringLiteral("1024x768x24")}, false, false});
    QVERIFY(x.isRunning());
    const QColor root(0x33, 0x66, 0xcc);
    QVERIFY(setRoot(x, root));
    Colvane program(x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(moveByDevice(x, OverRoot));
    QVERIFY(shows(program, OverRoot, root));

    // The output's mode shrinks the screen under the pointer, then grows it back.
    QVERIFY(xrandr(x, {QStringLiteral("--newmode"), QStringLiteral("800x600"), QStringLiteral("40"),
                       QStringLiteral("800"), QStringLiteral("840"), QStringLiteral("968"),
                       QStringLiteral("1056"), QStringLiteral("600"), QStringLiteral("601"),
                       QStringLiteral("605"), QStringLiteral("628")}));
    QVERIFY(xrandr(
        x, {QStringLiteral("--addmode"), QStringLiteral("screen"), QStringLiteral("800x600")}));
    QVERIFY(xrandr(x, {QStringLiteral("--output"), QStringLiteral("screen"),
                       QStringLiteral("--mode"), QStringLiteral("800x600")}));
    QVERIFY(shows(program, QPoint(799, 599), root));
    QVERIFY(xrandr(x, {QStringLiteral("--output"), QStringLiteral("screen"),
                       QStringLiteral("--mode"), QStringLiteral("1024x768")}));
    QVERIFY(moveByDevice(x, QPoint(1000, 740)));
    QVERIFY(shows(program, QPoint(1000, 740), root));
    QVERIFY(program.terminate());
}

// A server without the Damage extension: the program says so once and looks every frame,
// so a colour change under a still pointer still shows.
void tst_e2e_sampler::withoutDamage_pollsAndSaysSoOnce()
{
    XServer x(XServer::Options{{QStringLiteral("1024x768x24")}, false, false},
              {QStringLiteral("-extension"), QStringLiteral("DAMAGE")});
    QVERIFY(x.isRunning());
    QVERIFY(run(x, QStringLiteral("xdpyinfo"), {}).contains(QStringLiteral("XFIXES")));
    QVERIFY(!run(x, QStringLiteral("xdpyinfo"), {}).contains(QStringLiteral("DAMAGE")));
    ColourBoard board(x, {{ChangingTile, Blue}, {DarkTile, Dark}});
    Colvane program(x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    QVERIFY(pointTo(x, ChangingTile.center()));
    QVERIFY(shows(program, ChangingTile.center(), Blue));
    QVERIFY(board.setColour(0, TopLeft));
    QVERIFY(shows(program, ChangingTile.center(), TopLeft));
    QVERIFY(moveByDevice(x, QPoint(150, 110)));
    QVERIFY(shows(program, QPoint(150, 110), Dark));
    QVERIFY(program.terminate());
    const QByteArray notice =
        designed("XcbScreenWatcher", "the X server has no %1 extension; the sampler looks every "
                                     "display frame instead of waiting for changes")
            .arg(QStringLiteral("DAMAGE"))
            .toUtf8();
    QCOMPARE(program.standardError().count(notice), 1);
}

// A RandR monitor set smaller than the root window (xrandr --setmonitor) says nothing of what
// the screen shows: the root beside it is on the CRTC all the same. It once read as black.
void tst_e2e_sampler::monitorSmallerThanTheRoot_stillShowsTheRoot()
{
    XServer x(XServer::Options{{QStringLiteral("1280x1024x24")}, false, false});
    QVERIFY(x.isRunning());
    const QColor root(0xab, 0xcd, 0xef);
    QVERIFY(setRoot(x, root));
    QVERIFY(xrandr(x, {QStringLiteral("--setmonitor"), QStringLiteral("L"),
                       QStringLiteral("640/170x1024/270+0+0"), QStringLiteral("screen")}));
    Colvane program(x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());
    const QPoint beside(1001, 500);
    QVERIFY(moveByDevice(x, beside));
    QVERIFY(shows(program, beside, root));
    QVERIFY(program.terminate());
}

QTEST_GUILESS_MAIN(tst_e2e_sampler)
#include "tst_e2e_sampler.moc"
