#include "palettes/PaletteLayout.h"

#include <QTest>

using Step = PaletteLayout::Step;
Q_DECLARE_METATYPE(Step)

class tst_PaletteLayout : public QObject
{
    Q_OBJECT
private slots:
    void grid_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // The web-safe palette's six blocks of 6 x 6 stand as one grid of 18 x 12.
        QTest::newRow("web-safe") << int(PaletteKind::WebSafe) << 18 << 12;
        QTest::newRow("basic, its last row short") << int(PaletteKind::Basic) << 3 << 6;
        QTest::newRow("named") << int(PaletteKind::Named) << 14 << 10;
        QTest::newRow("system") << int(PaletteKind::System) << 4 << 7;
    }

    void grid()
    {
        QFETCH(int, kind);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const std::vector<PaletteCell> cells = PaletteCells(PaletteKind(kind));
        const PaletteLayout layout(cells);
        QCOMPARE(layout.rowCount(), rows);
        QCOMPARE(layout.columnCount(), columns);
        // Every cell has its own place, and the place leads back to it.
        for (int cell = 0; cell < int(cells.size()); ++cell)
            QCOMPARE(layout.cellAt(layout.rowOf(cell), layout.columnOf(cell)), cell);
    }

    void neighbour_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("from");
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("to");
        const int web = int(PaletteKind::WebSafe), basic = int(PaletteKind::Basic);
        // Web-safe cell (red, green, blue steps 1 ... 6) is 36 (r - 1) + 6 (g - 1) + b - 1.
        QTest::newRow("across the gap to the right-hand blocks") << web << 5 << Step::Right << 108;
        QTest::newRow("back across the gap") << web << 108 << Step::Left << 5;
        QTest::newRow("down into the next block") << web << 30 << Step::Down << 36;
        QTest::newRow("up from the block below") << web << 36 << Step::Up << 30;
        QTest::newRow("the top edge stays") << web << 0 << Step::Up << 0;
        QTest::newRow("the left edge stays") << web << 0 << Step::Left << 0;
        QTest::newRow("down into a shorter row: the nearest") << basic << 11 << Step::Down << 15;
        QTest::newRow("the short row's end stays") << basic << 15 << Step::Right << 15;
        QTest::newRow("the bottom edge stays") << basic << 15 << Step::Down << 15;
    }

    void neighbour()
    {
        QFETCH(int, kind);
        QFETCH(int, from);
        QFETCH(Step, step);
        QFETCH(int, to);
        const PaletteLayout layout(PaletteCells(PaletteKind(kind)));
        QCOMPARE(layout.neighbour(from, step), to);
    }
};

QTEST_APPLESS_MAIN(tst_PaletteLayout)
#include "tst_PaletteLayout.moc"
