// Drag capture in a real X server: a swatch dragged out of the window over known colours.
#include "E2e.h"

#include <QJsonArray>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>

using namespace e2e;

namespace {

// Far from the program's window (255, 280, 386 x 246).
const QRect RedTile(20, 20, 100, 100);
const QColor Red(220, 30, 40);
const QRect GreenTile(140, 20, 100, 100);
const QColor Green(30, 160, 70);
// Swatch 5 in the main window's client area.
const QPoint Swatch5(45 + 10, 64 + 10);

// What the server shows as the pointer's cursor, from outside the program.
struct CursorShot
{
    QImage image;
    QPoint hotspot;
    // Equal only when the hot spots and every pixel match, which lets the test check that the very
    // same cursor came back after the drag.
    bool operator==(const CursorShot &) const = default;
};

// Reads the cursor over a connection of its own, so it sees what the server shows and not what the
// program believes. A failed connection or a missing reply gives a shot with a null image, which
// callers must check for.
CursorShot cursorShot(const XServer &x)
{
    CursorShot shot;
    xcb_connection_t *c = xcb_connect(x.display().toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return shot;
    }
    // XFixes expects a client to announce its version before any other request. Only the round
    // trip matters here, so the reply is freed unread; free() accepts null if there was none.
    std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
    if (auto *reply =
            xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr)) {
        // The pixels lie inside the reply, row after row without padding: in a cursor 24 wide,
        // pixel (3, 2) is at 2 * 24 + 3 = 51. They must be copied before the reply is freed.
        const quint32 *argb = xcb_xfixes_get_cursor_image_cursor_image(reply);
        shot.image = QImage(reply->width, reply->height, QImage::Format_ARGB32);
        for (int y = 0; y < reply->height; ++y)
            for (int xx = 0; xx < reply->width; ++xx)
                shot.image.setPixel(xx, y, argb[y * reply->width + xx]);
        shot.hotspot = QPoint(reply->xhot, reply->yhot);
        std::free(reply);
    }
    xcb_disconnect(c);
    return shot;
}

// A cross-hair is drawn around its hot spot; the default arrow points from a corner.
bool isCrossHair(const CursorShot &shot)
{
    const QSize size = shot.image.size();
    // The null check is needed: a failed shot has size 0 x 0 and hot spot (0, 0), which would pass
    // both distance tests. For a 24 x 24 image the centre is (12, 12), so a hot spot of (11, 11)
    // passes and (2, 2) does not.
    return !shot.image.isNull() && std::abs(shot.hotspot.x() - size.width() / 2) <= 2 &&
           std::abs(shot.hotspot.y() - size.height() / 2) <= 2;
}

QString text(const QJsonObject &probe, const char *key)
{
    return probe.value(QString::fromLatin1(key)).toString();
}

// k counts from 1. A missing array or entry gives an empty string, so a comparison fails instead
// of crashing.
QString swatch(const QJsonObject &probe, int k)
{
    return probe.value(QStringLiteral("swatches")).toArray().at(k - 1).toString();
}

} // namespace

class tst_e2e_drag : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this first and skips the tests if it fails.
    void initTestCase();
    void swatch5_dragAcrossColours_commitsTheLastOne();

private:
    bool mouse(const QStringList &arguments) { return xdotool(*m_x, arguments); }
    bool moveTo(QPoint at)
    {
        return mouse(
            {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    }

    // Declared before the board, so that the board, which was built on this server, is destroyed
    // first.
    std::unique_ptr<XServer> m_x;
    std::unique_ptr<ColourBoard> m_board;
};

void tst_e2e_drag::initTestCase()
{
    m_x = std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_x->isRunning(), "Xvfb with openbox did not start");
    m_board = std::make_unique<ColourBoard>(
        *m_x, QVector<ColourBoard::Tile>{{RedTile, Red}, {GreenTile, Green}});
    QCOMPARE(pixel(*m_x, GreenTile.center()), Green);
}

void tst_e2e_drag::swatch5_dragAcrossColours_commitsTheLastOne()
{
    Colvane program(*m_x);
    QVERIFY(program.start());
    QVERIFY(program.waitForWindow());

    // 设置 > 取色方式 > 调色盘拖动取色
    QVERIFY(program.clickClient(QPoint(56, 11)));
    QTest::qWait(400);
    // The menu is walked by position, so a change in the order or number of its entries breaks
    // this sequence.
    for (const char *key : {"Down", "Down", "Down", "Down", "Right", "Down", "Return"}) {
        QVERIFY(xdotool(*m_x, {QStringLiteral("key"), QLatin1String(key)}));
        QTest::qWait(150);
    }
    // A missing key would read as false too, so the Minfo text below is what confirms the mode.
    QVERIFY(program.waitForProbe(
        [](const QJsonObject &p) { return !p.value(QStringLiteral("Mhotkey")).toBool(); }));
    QCOMPARE(text(program.probe(), "Minfo"), QStringLiteral("调色盘拖动取色"));

    QVERIFY(moveTo(GreenTile.center()));
    QTest::qWait(200);
    // Taken over the green tile because the drag ends there: the last cursor comparison needs the
    // same place under the pointer.
    const CursorShot normal = cursorShot(*m_x);
    QVERIFY(!normal.image.isNull());
    QVERIFY(!isCrossHair(normal));

    // The client area starts 24 pixels below the frame's top. With the frame at (255, 280), the
    // press lands on (310, 378).
    const QPoint press = program.frame().topLeft() + QPoint(0, 24) + Swatch5;
    QVERIFY(moveTo(press));
    QVERIFY(mouse({QStringLiteral("mousedown"), QStringLiteral("1")}));
    QTest::qWait(200);
    const QPoint overRed = RedTile.center();
    QVERIFY(moveTo(overRed + QPoint(5, 5)));
    QVERIFY(moveTo(overRed));
    // The label shows that the program has handled the final move, here "[69, 69]", before the
    // swatch is read.
    QVERIFY(program.waitForProbe([&](const QJsonObject &p) {
        return text(p, "lab_xy") == QStringLiteral("[%1, %2]").arg(overRed.x()).arg(overRed.y());
    }));
    QCOMPARE(swatch(program.probe(), 5), Red.name());
    QVERIFY(program.probe().value(QStringLiteral("magnifier")).toBool());
    QVERIFY(isCrossHair(cursorShot(*m_x)));

    const QPoint overGreen = GreenTile.center();
    QVERIFY(moveTo(overGreen));
    // Position and colour are tested on one probe, so a new position with the old colour keeps
    // waiting.
    QVERIFY(program.waitForProbe([&](const QJsonObject &p) {
        return text(p, "lab_xy") ==
                   QStringLiteral("[%1, %2]").arg(overGreen.x()).arg(overGreen.y()) &&
               swatch(p, 5) == Green.name();
    }));
    QVERIFY(isCrossHair(cursorShot(*m_x)));
    const QString greenText = text(program.probe(), "lab_rgb");
    QCOMPARE(greenText, QStringLiteral("30,160,70"));

    QVERIFY(mouse({QStringLiteral("mouseup"), QStringLiteral("1")}));
    // Exactly one row means that passing over red added none of its own.
    QVERIFY(program.waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("rows")).toArray().size() == 1;
    }));
    const QJsonObject after = program.probe();
    const QJsonObject top = after.value(QStringLiteral("rows")).toArray().first().toObject();
    QCOMPARE(top.value(QStringLiteral("text")).toString(), greenText);
    QCOMPARE(swatch(after, 5), Green.name());
    QCOMPARE(after.value(QStringLiteral("CurrentSlot")).toInt(), 1);
    QCOMPARE(after.value(QStringLiteral("SelectedIndex")).toInt(), 0);
    QVERIFY(!after.value(QStringLiteral("magnifier")).toBool());
    QCOMPARE(text(after, "edt_rgb"), greenText);
    // Retried, since the program may restore the cursor a little after the row appears.
    QTRY_COMPARE(cursorShot(*m_x), normal);

    // Without a held button, moves over the screen sample nothing.
    QVERIFY(moveTo(overRed));
    // Nothing signals that a sample did not happen, so a fixed pause stands in; the label must
    // still read "[189, 69]".
    QTest::qWait(400);
    QCOMPARE(text(program.probe(), "lab_xy"),
             QStringLiteral("[%1, %2]").arg(overGreen.x()).arg(overGreen.y()));
    QVERIFY(program.terminate());
}

// The test process needs no display of its own, as the windows belong to programs on the server it
// starts.
QTEST_GUILESS_MAIN(tst_e2e_drag)
#include "tst_e2e_drag.moc"
