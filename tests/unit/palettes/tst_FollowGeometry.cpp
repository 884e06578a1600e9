#include "palettes/FollowGeometry.h"

#include <QTest>

class tst_FollowGeometry : public QObject
{
    Q_OBJECT
private slots:
    void follow_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("palette");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("expected");
        const QRect xga(0, 0, 1024, 768);

        // Palette 400 wide: a main window nearer the left edge than that gets it on its right.
        QTest::newRow("left 100: palette right")
            << QRect(100, 50, 380, 300) << QSize(400, 355) << xga << QPoint(480, 50);
        QTest::newRow("left 399: right would leave the screen, so left")
            << QRect(399, 50, 380, 300) << QSize(400, 355) << xga << QPoint(0, 50);
        QTest::newRow("left 399 on a wider screen: still right")
            << QRect(399, 50, 380, 300) << QSize(400, 355) << QRect(0, 0, 1280, 768)
            << QPoint(779, 50);
        QTest::newRow("left 400: palette left, edges touch")
            << QRect(400, 50, 380, 300) << QSize(400, 355) << xga << QPoint(0, 50);
        QTest::newRow("left 900: palette left")
            << QRect(900, 50, 380, 300) << QSize(400, 355) << xga << QPoint(500, 50);
        QTest::newRow("negative left: palette right")
            << QRect(-50, 50, 380, 300) << QSize(400, 355) << xga << QPoint(330, 50);
        // 768 - 355 = 413: at that top the palette still fits below, one lower it does not.
        QTest::newRow("top exactly at screen minus palette: tops level")
            << QRect(500, 413, 380, 300) << QSize(400, 355) << xga << QPoint(100, 413);
        QTest::newRow("one pixel lower: bottoms level")
            << QRect(500, 414, 380, 300) << QSize(400, 355) << xga << QPoint(100, 359);
        QTest::newRow("tall palette beside a short main window near the bottom")
            << QRect(10, 700, 380, 60) << QSize(400, 389) << xga << QPoint(390, 371);
        QTest::newRow("main window above the screen's top: palette at the top")
            << QRect(500, -20, 380, 300) << QSize(400, 159) << xga << QPoint(100, 0);

        // 1600 x 900 at scale 2 is 800 x 450: where it fits beside the main window on neither
        // side, the palette takes the roomier side and covers the main window there.
        const QRect scaled(0, 0, 800, 450);
        QTest::newRow("scale 2: neither side fits, the left has more room")
            << QRect(255, 140, 386, 246) << QSize(394, 355) << scaled << QPoint(0, 31);
        QTest::newRow("scale 2: neither side fits, the right has more room")
            << QRect(200, 0, 386, 246) << QSize(394, 162) << scaled << QPoint(406, 0);
        QTest::newRow("scale 2: left fits")
            << QRect(400, 40, 386, 246) << QSize(394, 162) << scaled << QPoint(6, 40);
        QTest::newRow("scale 2: taller than the screen keeps its top on it")
            << QRect(10, 100, 386, 246) << QSize(394, 500) << scaled << QPoint(396, 0);

        // A second monitor right of the first: its own edges count, not the first's.
        const QRect second(1600, 0, 1280, 1024);
        QTest::newRow("second monitor, near its left edge: palette right")
            << QRect(1700, 100, 386, 246) << QSize(394, 355) << second << QPoint(2086, 100);
        QTest::newRow("second monitor, near its right edge: palette left")
            << QRect(2490, 100, 386, 246) << QSize(394, 355) << second << QPoint(2096, 100);
        QTest::newRow("second monitor, near its bottom: bottoms level")
            << QRect(1700, 900, 386, 124) << QSize(394, 355) << second << QPoint(2086, 669);
    }
    void follow()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, palette);
        QFETCH(QRect, screen);
        // Where the palette is now never matters.
        for (const QPoint from : {QPoint(0, 0), QPoint(1234, -56)}) {
            const QPoint at = FollowPosition(main, QRect(from, palette), screen);
            QTEST(at, "expected");
            QVERIFY(screen.contains(QRect(at, palette)) || palette.height() > screen.height());
        }
    }

    void menuOpen_data()
    {
        QTest::addColumn<int>("mainLeft");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("expected");
        // Main window 380 wide, palette 400 wide.
        const QRect xga(0, 0, 1024, 768);
        QTest::newRow("left half") << 100 << xga << 480;
        QTest::newRow("exactly half: right, the test is strict") << 512 << xga << 892;
        QTest::newRow("one past half: left") << 513 << xga << 113;
        // 1023 / 2 = 511.5: 511 is not past the middle, 512 is.
        QTest::newRow("odd width, just below the real half")
            << 511 << QRect(0, 0, 1023, 768) << 891;
        QTest::newRow("odd width, just above the real half")
            << 512 << QRect(0, 0, 1023, 768) << 112;
        // The middle of the screen the main window is on.
        QTest::newRow("second monitor's left half") << 1400 << QRect(1024, 0, 1024, 768) << 1780;
        QTest::newRow("second monitor's right half") << 1600 << QRect(1024, 0, 1024, 768) << 1200;
    }
    void menuOpen()
    {
        QFETCH(int, mainLeft);
        QFETCH(QRect, screen);
        QTEST(MenuOpenLeft(QRect(mainLeft, 40, 380, 300), 400, screen), "expected");
    }
};

QTEST_GUILESS_MAIN(tst_FollowGeometry)
#include "tst_FollowGeometry.moc"
