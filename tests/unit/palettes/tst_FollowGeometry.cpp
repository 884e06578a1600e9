/*
 * Checks where a palette window is placed beside the main window, by plain rectangle arithmetic
 * without real windows. FollowPosition() yields the position while the palette follows the main
 * window, and MenuOpenLeft() yields only the left edge for a palette opened from the menu. The two
 * choose the side by different rules: the first asks whether the palette fits on the left, the
 * second which half of the screen the main window starts in.
 */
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
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<QPoint>("expected");

        // Palette 400 wide: a main window nearer the left edge than that gets it on its right.
        QTest::newRow("left 100: palette right")
            << QRect(100, 50, 380, 300) << QSize(400, 355) << 768 << QPoint(480, 50);
        QTest::newRow("left 399: still right")
            << QRect(399, 50, 380, 300) << QSize(400, 355) << 768 << QPoint(779, 50);
        // 400 - 400 = 0, so the palette just fits at the screen's left edge. On the right side the
        // sum is left plus width, as in 100 + 380 = 480, which leaves no gap either.
        QTest::newRow("left 400: palette left, edges touch")
            << QRect(400, 50, 380, 300) << QSize(400, 355) << 768 << QPoint(0, 50);
        QTest::newRow("left 900: palette left")
            << QRect(900, 50, 380, 300) << QSize(400, 355) << 768 << QPoint(500, 50);
        QTest::newRow("negative left: palette right")
            << QRect(-50, 50, 380, 300) << QSize(400, 355) << 768 << QPoint(330, 50);
        // 768 - 355 = 413: at that top the palette still fits below, one lower it does not.
        QTest::newRow("top exactly at screen minus palette: tops level")
            << QRect(500, 413, 380, 300) << QSize(400, 355) << 768 << QPoint(100, 413);
        // The bottoms are aligned: 414 + 300 = 714, and 714 - 355 = 359.
        QTest::newRow("one pixel lower: bottoms level")
            << QRect(500, 414, 380, 300) << QSize(400, 355) << 768 << QPoint(100, 359);
        // The limit moves with the palette height: 768 - 389 = 379, and 700 is past it, so the top
        // becomes 700 + 60 - 389 = 371.
        QTest::newRow("tall palette beside a short main window near the bottom")
            << QRect(10, 700, 380, 60) << QSize(400, 389) << 768 << QPoint(390, 371);
        QTest::newRow("negative top: tops level")
            << QRect(500, -20, 380, 300) << QSize(400, 159) << 768 << QPoint(100, -20);
    }
    void follow()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, palette);
        QFETCH(int, screenHeight);
        // Where the palette is now never matters.
        for (const QPoint from : {QPoint(0, 0), QPoint(1234, -56)})
            QTEST(FollowPosition(main, QRect(from, palette), screenHeight), "expected");
    }

    void menuOpen_data()
    {
        QTest::addColumn<int>("mainLeft");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("expected");
        // Main window 380 wide, palette 400 wide.
        QTest::newRow("left half") << 100 << 1024 << 480;
        QTest::newRow("exactly half: right, the test is strict") << 512 << 1024 << 892;
        // Left of the main window: 513 - 400 = 113. One pixel earlier the result is 512 + 380 =
        // 892.
        QTest::newRow("one past half: left") << 513 << 1024 << 113;
        // 1023 / 2 = 511.5: 511 is not past the middle, 512 is.
        QTest::newRow("odd width, just below the real half") << 511 << 1023 << 891;
        QTest::newRow("odd width, just above the real half") << 512 << 1023 << 112;
    }
    void menuOpen()
    {
        QFETCH(int, mainLeft);
        QFETCH(int, screenWidth);
        QTEST(MenuOpenLeft(QRect(mainLeft, 40, 380, 300), 400, screenWidth), "expected");
    }
};

QTEST_GUILESS_MAIN(tst_FollowGeometry)
#include "tst_FollowGeometry.moc"
