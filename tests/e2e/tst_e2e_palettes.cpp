// The standard palette window in a real X server with a window manager: opening it,
// its true colours on screen, keeping beside the main window, capturing from it.
#include "E2e.h"
#include "palettes/FollowGeometry.h"
#include "palettes/PaletteTables.h"

#include <QDir>
#include <QJsonArray>
#include <QTest>

using namespace e2e;

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr int CaptionHeight = 24;
const QPoint PanelOrigin(0, CaptionHeight + 25); // panels sit below the selector row

QString paletteWindowId(const XServer &x)
{
    return run(x, QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QStringLiteral("^标准色盘$")})
        .section(u'\n', 0, 0)
        .trimmed();
}

QString mainWindowId(const XServer &x)
{
    return run(x, QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QStringLiteral("^Kevra")})
        .section(u'\n', 0, 0)
        .trimmed();
}

// Outer rectangle in root coordinates; the window has no frame of the manager's.
QRect windowRect(const XServer &x, const QString &id)
{
    const QString shell = run(x, QStringLiteral("xdotool"),
                              {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    QRect rect;
    for (const QString &line : shell.split(u'\n')) {
        const QString key = line.section(u'=', 0, 0);
        const int value = line.section(u'=', 1).toInt();
        if (key == u"X")
            rect.moveLeft(value);
        else if (key == u"Y")
            rect.moveTop(value);
        else if (key == u"WIDTH")
            rect.setWidth(value);
        else if (key == u"HEIGHT")
            rect.setHeight(value);
    }
    return rect;
}

// The palette window as on screen; a part past the screen would read as null pixels.
struct PaletteShot
{
    QImage image;
    QRect window;
    bool has(QPoint windowPos) const
    {
        return QRect(QPoint(0, 0), image.size()).contains(windowPos);
    }
    QColor at(QPoint windowPos) const { return QColor(image.pixel(windowPos)); }
};

PaletteShot grabPalette(const XServer &x, const QRect &window)
{
    const QRect visible = window & QRect(0, 0, ScreenWidth, ScreenHeight);
    // Only the right and bottom edges can leave the screen here, so window (0, 0) is image (0, 0).
    return {visible.topLeft() == window.topLeft() ? grabRoot(x, visible) : QImage(), window};
}

QColor colourOf(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

bool pointerTo(const XServer &x, QPoint at)
{
    return xdotool(x,
                   {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

} // namespace

class tst_e2e_palettes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void colourButton_opensBesideTheMainWindowWithTrueColours();
    void palette_followsTheMainWindowAndComesBackWhenDraggedAway();
    void hotKeyOverACell_capturesTheCellColour();
    void selector_eachPaletteShowsItsCellsAtItsHeight_data();
    void selector_eachPaletteShowsItsCellsAtItsHeight();

private:
    QRect openWithButton();
    QPoint expectedPlace(const QRect &palette) const
    {
        return FollowPosition(m_program->frame(), palette, QRect(0, 0, ScreenWidth, ScreenHeight));
    }

    std::unique_ptr<XServer> m_x;
    std::unique_ptr<Colvane> m_program;
};

void tst_e2e_palettes::initTestCase()
{
    m_x = std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_x->isRunning(), "Xvfb with openbox did not start");
}

void tst_e2e_palettes::init()
{
    m_program = std::make_unique<Colvane>(*m_x);
    QVERIFY(m_program->start());
    QVERIFY(m_program->waitForWindow());
}

void tst_e2e_palettes::cleanup()
{
    if (m_program)
        m_program->terminate();
    m_program.reset();
}

QRect tst_e2e_palettes::openWithButton()
{
    // "色盘" at (330, 161), 40 x 25 on the main window's form.
    if (!m_program->clickClient(QPoint(350, 173)))
        return {};
    QString id;
    waitFor([&] { return !(id = paletteWindowId(*m_x)).isEmpty(); });
    if (id.isEmpty())
        return {};
    QRect rect;
    waitFor([&] {
        rect = windowRect(*m_x, id);
        return rect.topLeft() == expectedPlace(rect);
    });
    return rect;
}

void tst_e2e_palettes::colourButton_opensBesideTheMainWindowWithTrueColours()
{
    const QRect palette = openWithButton();
    QVERIFY2(palette.isValid(), "the palette window did not show");
    QCOMPARE(palette.size(), QSize(394, 316 + CaptionHeight));
    QCOMPARE(palette.topLeft(), expectedPlace(palette));
    // At the designed place (255, 280) of a 1024-pixel screen the palette fits on neither
    // side: it keeps to the screen's right edge, over the main window's.
    const QRect main = m_program->frame();
    QVERIFY(QRect(0, 0, ScreenWidth, ScreenHeight).contains(palette));
    QCOMPARE(palette.right(), ScreenWidth - 1);
    QVERIFY(palette.left() <= main.right() && palette.left() > main.left());

    // Every web-safe cell, read back from the screen at its middle and at its outline.
    const PaletteShot shot = grabPalette(*m_x, palette);
    QVERIFY(!shot.image.isNull());
    int checked = 0;
    for (const PaletteCell &cell : PaletteCells(PaletteKind::WebSafe)) {
        const QPoint middle = PanelOrigin + cell.bounds.center();
        // The main window stays on top of the cells it covers.
        if (!shot.has(PanelOrigin + cell.bounds.bottomRight()) ||
            main.intersects(cell.bounds.translated(palette.topLeft() + PanelOrigin)))
            continue;
        QCOMPARE(shot.at(middle), colourOf(cell.color));
        QCOMPARE(shot.at(PanelOrigin + cell.bounds.topLeft()), QColor(Qt::black));
        ++checked;
    }
    QVERIFY(checked >= 180); // one column of cells may lie under the main window
    // One pixel inside the #9966FF cell's outline at panel (360, 35).
    QCOMPARE(pixel(*m_x, palette.topLeft() + PanelOrigin + QPoint(361, 36)),
             QColor(0x99, 0x66, 0xFF));
}

void tst_e2e_palettes::palette_followsTheMainWindowAndComesBackWhenDraggedAway()
{
    QRect palette = openWithButton();
    QVERIFY(palette.isValid());
    const QString paletteId = paletteWindowId(*m_x);
    const QString mainId = mainWindowId(*m_x);
    QVERIFY(!mainId.isEmpty());

    // Far right: the palette goes to the main window's left, tops level.
    QVERIFY(xdotool(*m_x, {QStringLiteral("windowmove"), mainId, QStringLiteral("600"),
                           QStringLiteral("100")}));
    QVERIFY(m_program->waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("frame")).toArray().at(0) == 600;
    }));
    QTRY_COMPARE_WITH_TIMEOUT(windowRect(*m_x, paletteId).topLeft(), QPoint(600 - 394, 100), 3000);

    // Low on the screen: bottoms level.
    QVERIFY(xdotool(
        *m_x, {QStringLiteral("windowmove"), mainId, QStringLiteral("40"), QStringLiteral("500")}));
    QVERIFY(m_program->waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("frame")).toArray().at(1) == 500;
    }));
    const QRect main = m_program->frame();
    const QPoint beside(main.right() + 1, main.bottom() + 1 - palette.height());
    QTRY_COMPARE_WITH_TIMEOUT(windowRect(*m_x, paletteId).topLeft(), beside, 3000);

    // Dragged away by its caption: back beside the main window.
    palette = windowRect(*m_x, paletteId);
    const QPoint grip = palette.topLeft() + QPoint(60, 10);
    QVERIFY(pointerTo(*m_x, grip));
    QVERIFY(xdotool(*m_x, {QStringLiteral("mousedown"), QStringLiteral("1")}));
    for (int step = 1; step <= 6; ++step) {
        QVERIFY(pointerTo(*m_x, grip + QPoint(step * 40, -step * 50)));
        QTest::qWait(30);
    }
    QVERIFY(xdotool(*m_x, {QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTRY_COMPARE_WITH_TIMEOUT(windowRect(*m_x, paletteId).topLeft(), beside, 3000);
    // And it stays there.
    QTest::qWait(300);
    QCOMPARE(windowRect(*m_x, paletteId).topLeft(), beside);
}

void tst_e2e_palettes::hotKeyOverACell_capturesTheCellColour()
{
    const QRect palette = openWithButton();
    QVERIFY(palette.isValid());
    const PaletteCell cell = PaletteCells(PaletteKind::WebSafe).at(3 * 36 + 2 * 6 + 5); // #9966FF
    QVERIFY(pointerTo(*m_x, palette.topLeft() + PanelOrigin + cell.bounds.center()));
    QVERIFY(m_program->waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("lab_rgb")).toString() == u"153,102,255";
    }));
    QVERIFY(xdotool(*m_x, {QStringLiteral("key"), QStringLiteral("alt+c")}));
    QVERIFY(m_program->waitForProbe(
        [](const QJsonObject &p) { return !p.value(QStringLiteral("rows")).toArray().isEmpty(); }));
    const QJsonObject top =
        m_program->probe().value(QStringLiteral("rows")).toArray().first().toObject();
    QCOMPARE(top.value(QStringLiteral("colour")).toInteger(), qint64(cell.color));
}

void tst_e2e_palettes::selector_eachPaletteShowsItsCellsAtItsHeight_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("height");
    // Choosing the palette already shown changes nothing: the creation height stays.
    QTest::newRow("安全色色盘 again") << 0 << 316 + CaptionHeight;
    QTest::newRow("十六色色盘") << 1 << 162;
    QTest::newRow("IE4+预命名颜色") << 2 << 389;
    QTest::newRow("WIN-用户系统色盘") << 3 << 159;
}

void tst_e2e_palettes::selector_eachPaletteShowsItsCellsAtItsHeight()
{
    QFETCH(int, index);
    QFETCH(int, height);
    QVERIFY(openWithButton().isValid());
    const QString id = paletteWindowId(*m_x);
    // The selector at (118, 3) of the client area: open it and walk down to the item.
    QRect palette = windowRect(*m_x, id);
    QVERIFY(pointerTo(*m_x, palette.topLeft() + QPoint(170, CaptionHeight + 13)));
    QVERIFY(xdotool(*m_x, {QStringLiteral("click"), QStringLiteral("1")}));
    QTest::qWait(300);
    QStringList keys{QStringLiteral("key"), QStringLiteral("Home")};
    for (int n = 0; n < index; ++n)
        keys << QStringLiteral("Down");
    keys << QStringLiteral("Return");
    QVERIFY(xdotool(*m_x, keys));
    QTRY_COMPARE_WITH_TIMEOUT(windowRect(*m_x, id).height(), height, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(windowRect(*m_x, id).topLeft(), expectedPlace(windowRect(*m_x, id)),
                              3000);
    palette = windowRect(*m_x, id);

    const PaletteShot shot = grabPalette(*m_x, palette);
    QVERIFY(!shot.image.isNull());
    for (const PaletteCell &cell : PaletteCells(PaletteKind(index))) {
        if (shot.has(PanelOrigin + cell.bounds.bottomRight()))
            QCOMPARE(shot.at(PanelOrigin + cell.bounds.center()), colourOf(cell.color));
    }

    // Screenshots to look at, on request.
    const QString shots = qEnvironmentVariable("COLVANE_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        shot.image.save(QDir(shots).filePath(QStringLiteral("palette-%1.png").arg(index)));
        grabRoot(*m_x, QRect(0, 0, ScreenWidth, ScreenHeight))
            .save(QDir(shots).filePath(QStringLiteral("screen-%1.png").arg(index)));
    }
}

QTEST_GUILESS_MAIN(tst_e2e_palettes)
#include "tst_e2e_palettes.moc"
