#include "app/WindowPlacement.h"

#include <QTest>

#include <climits>

using Screens = QList<QRect>;

namespace {

constexpr int Width = 386;
constexpr int Caption = 24;
const QPoint Fallback(255, 280);

} // namespace

class tst_WindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void placed_data()
    {
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("expected");
        const Screens one{QRect(0, 0, 1280, 1024)};
        // A second monitor to the left, lower, as a laptop beside its screen.
        const Screens two{QRect(0, 0, 1280, 1024), QRect(-1920, 200, 1920, 1080)};
        // One row per line reads as a table.
        // clang-format off
        QTest::newRow("on the screen") << one << QPoint(100, 50) << QPoint(100, 50);
        QTest::newRow("at the top left") << one << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("right of the screen") << one << QPoint(2000, 280) << Fallback;
        QTest::newRow("below the screen") << one << QPoint(255, 1500) << Fallback;
        QTest::newRow("caption bar above the top") << one << QPoint(255, -1) << Fallback;
        // The caption bar alone at the bottom can still be dragged up.
        QTest::newRow("only the caption bar at the bottom")
            << one << QPoint(255, 1024 - Caption) << QPoint(255, 1024 - Caption);
        QTest::newRow("a sliver at the right") << one << QPoint(1280 - 24, 280) << Fallback;
        QTest::newRow("half the caption bar at the right")
            << one << QPoint(1280 - Width / 2, 280) << QPoint(1280 - Width / 2, 280);
        QTest::newRow("half the caption bar at the left")
            << one << QPoint(-Width / 2, 280) << QPoint(-Width / 2, 280);
        QTest::newRow("on the second monitor")
            << two << QPoint(-1500, 300) << QPoint(-1500, 300);
        QTest::newRow("beside the second monitor, above it")
            << two << QPoint(-1500, 100) << Fallback;
        // Its height on the one and too little of its width, half its height on the other.
        QTest::newRow("across the monitors' corner") << two << QPoint(-100, 1010) << Fallback;
        QTest::newRow("no screen") << Screens{} << QPoint(100, 50) << Fallback;
        // A QRect at these places overflowed (UBSan stopped the start).
        QTest::newRow("largest int") << one << QPoint(INT_MAX, INT_MAX) << Fallback;
        QTest::newRow("smallest int") << one << QPoint(INT_MIN, INT_MIN) << Fallback;
        QTest::newRow("largest left") << one << QPoint(INT_MAX, 280) << Fallback;
        // clang-format on
    }

    void placed()
    {
        QFETCH(Screens, screens);
        QFETCH(QPoint, stored);
        QFETCH(QPoint, expected);
        QCOMPARE(WindowPlacement::placed(stored, Fallback, Width, Caption, screens), expected);
    }
};

QTEST_GUILESS_MAIN(tst_WindowPlacement)
#include "tst_WindowPlacement.moc"
