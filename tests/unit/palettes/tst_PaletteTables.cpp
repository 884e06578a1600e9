/*
 * Checks the cells of the four colour palettes: their place, hint text and colour, first by sample
 * and then by rules over whole tables. PaletteCells() returns the cells of one palette in a fixed
 * order, so an index in the sample table stands for a certain cell. Further tests compare the hint
 * or table texts with the colours parsed by ValueTextToColor() and with Qt's own colour names.
 */
#include "palettes/PaletteTables.h"

#include <QColor>
#include <QSet>
#include <QTest>

class tst_PaletteTables : public QObject
{
    Q_OBJECT
private slots:
    void cells_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");

        const int web = int(PaletteKind::WebSafe), basic = int(PaletteKind::Basic),
                  named = int(PaletteKind::Named), sys = int(PaletteKind::System);
        QTest::newRow("web first") << web << 0 << QRect(4, 3, 31, 15) << "#000000" << 0 << 0 << 0;
        // The index is red step * 36 + green step * 6 + blue step, here 63, with steps of 0x33.
        // Blue sets the column, 4 + 3 * 32 = 100. Each red step is a block 96 pixels high, so this
        // one starts at 3 + 96 = 99, and green step 4 adds 4 * 16 = 64.
        QTest::newRow("web red 33 row 5 col 4")
            << web << (1 * 36 + 4 * 6 + 3) << QRect(100, 99 + 64, 31, 15) << "#33CC99" << 0x33
            << 0xCC << 0x99;
        // Right column, top block (red 99), green row 3, blue column 6.
        QTest::newRow("web 9966FF") << web << (3 * 36 + 2 * 6 + 5) << QRect(360, 35, 31, 15)
                                    << "#9966FF" << 0x99 << 0x66 << 0xFF;
        // QRect built from two points includes both corners, so this is again 31 x 15 pixels.
        QTest::newRow("web last reaches 390 x 289")
            << web << 215 << QRect(QPoint(360, 275), QPoint(390, 289)) << "#FFFFFF" << 255 << 255
            << 255;
        QTest::newRow("basic black") << basic << 0 << QRect(3, 3, 63, 30)
                                     << "颜色名称：Black,颜色值：#000000" << 0 << 0 << 0;
        // Six cells to a row, 65 pixels apart across and 32 down: index 7 is row 1, column 1
        // counted from zero, at 3 + 65 and 3 + 32.
        QTest::newRow("basic fuchsia row 2 col 2")
            << basic << 7 << QRect(68, 35, 63, 30) << "颜色名称：Fuchsia,颜色值：#FF00FF" << 255
            << 0 << 255;
        QTest::newRow("basic purple row 3 col 4")
            << basic << 15 << QRect(198, 67, 63, 30) << "颜色名称：Purple,颜色值：#800080" << 128
            << 0 << 128;
        QTest::newRow("named aliceblue")
            << named << 0 << QRect(2, 2, 38, 22) << "颜色名称：aliceblue,颜色值：#F0F8FF" << 240
            << 248 << 255;
        // Ten cells to a row, 39 pixels apart across and 23 down: index 33 gives 2 + 3 * 39 = 119
        // and 2 + 3 * 23 = 71.
        QTest::newRow("named darkseagreen row 4 col 4")
            << named << 33 << QRect(119, 71, 38, 22) << "颜色名称：darkseagreen,颜色值：#8FBC8B"
            << 143 << 188 << 139;
        QTest::newRow("named Fuchsia capital")
            << named << 45 << QRect(197, 94, 38, 22) << "颜色名称：Fuchsia,颜色值：#FF00FF" << 255
            << 0 << 255;
        QTest::newRow("named midnightblue row 10 col 1 keeps its blank")
            << named << 90 << QRect(2, 209, 38, 22) << "颜色名称：midnightblue,颜色值：#191970 "
            << 25 << 25 << 112;
        QTest::newRow("named yellowgreen last")
            << named << 139 << QRect(353, 301, 38, 22) << "颜色名称：yellowgreen,颜色值：#9ACD32"
            << 154 << 205 << 50;
        QTest::newRow("system windowtext") << sys << 0 << QRect(5, 3, 54, 22)
                                           << "颜色名称：windowtext,颜色值：#000000" << 0 << 0 << 0;
        QTest::newRow("system menu stays black") << sys << 11 << QRect(225, 26, 54, 22)
                                                 << "颜色名称：menu,颜色值：#000000" << 0 << 0 << 0;
        // Seven cells to a row, 55 pixels apart across and 23 down: index 18 is row 2, column 4
        // from zero, giving 5 + 220 = 225 and 3 + 46 = 49.
        QTest::newRow("system highlight")
            << sys << 18 << QRect(225, 49, 54, 22) << "颜色名称：highlight,颜色值：#316AC5" << 0x31
            << 0x6A << 0xC5;
        QTest::newRow("system activeborder last")
            << sys << 27 << QRect(335, 72, 54, 22) << "颜色名称：activeborder,颜色值：#D4D0C8"
            << 0xD4 << 0xD0 << 0xC8;
    }
    void cells()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        const std::vector<PaletteCell> cells = PaletteCells(PaletteKind(kind));
        // at() throws on an index past the end, so a palette that came out too short fails here
        // instead of reading stray memory.
        const PaletteCell &cell = cells.at(std::size_t(index));
        QTEST(cell.bounds, "bounds");
        QTEST(cell.hint, "hint");
        // The channels are compared one by one so that swapped red and blue show up as such.
        QTEST(GetRValue(cell.color), "r");
        QTEST(GetGValue(cell.color), "g");
        QTEST(GetBValue(cell.color), "b");
    }

    void palettes_haveTheirSizesAndNoOverlappingCells_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::newRow("web-safe") << int(PaletteKind::WebSafe) << 216;
        QTest::newRow("basic") << int(PaletteKind::Basic) << 16;
        QTest::newRow("named") << int(PaletteKind::Named) << 140;
        QTest::newRow("system") << int(PaletteKind::System) << 28;
    }
    void palettes_haveTheirSizesAndNoOverlappingCells()
    {
        QFETCH(int, kind);
        const std::vector<PaletteCell> cells = PaletteCells(PaletteKind(kind));
        QTEST(int(cells.size()), "count");
        for (std::size_t a = 0; a < cells.size(); ++a) {
            // Everything fits the 394-wide panel below its frame.
            QVERIFY(QRect(1, 1, 392, 368).contains(cells[a].bounds));
            // Starting at a + 1 compares each pair once and never a cell with itself.
            for (std::size_t b = a + 1; b < cells.size(); ++b)
                QVERIFY2(!cells[a].bounds.intersects(cells[b].bounds),
                         qPrintable(cells[a].hint + u" / " + cells[b].hint));
        }
    }

    void webSafe_coversEveryStepCombinationOnce()
    {
        QSet<QString> hints;
        for (const PaletteCell &cell : PaletteCells(PaletteKind::WebSafe)) {
            // Web-safe hints are the bare value, # and six digits, without the name that the other
            // palettes put in front. That is why the hint can be parsed directly in the next line.
            QCOMPARE(cell.hint.size(), 7);
            QCOMPARE(ValueTextToColor(cell.hint), cell.color);
            hints.insert(cell.hint);
        }
        // Six steps in three channels make 6 * 6 * 6 = 216 colours. A set drops duplicates, so a
        // repeated colour would lower the count.
        QCOMPARE(hints.size(), 216);
    }

    // An independent copy of the web keyword table (Qt's) guards against a mistyped digit.
    void namedValues_matchWebKeywordsExceptTheTwoShippedOnes()
    {
        for (const PaletteEntry &e : NamedColorTable) {
            const QString name = e.name.toString();
            // The names are lower case except for Fuchsia, so a change of capitals in the table
            // fails here even though the colour lookup below ignores case.
            QCOMPARE(name, name == u"Fuchsia" ? name : name.toLower());
            const QColor web = QColor::fromString(name.toLower());
            QVERIFY2(web.isValid(), qPrintable(name));
            QString expected = web.name(QColor::HexRgb).toUpper();
            // The table's darkseagreen ends in 8B where Qt has 8F. Qt's own value is checked
            // first, so that the exception stays tied to a known difference.
            if (name == u"darkseagreen") {
                QCOMPARE(expected, QStringLiteral("#8FBC8F"));
                expected = QStringLiteral("#8FBC8B");
            } else if (name == u"midnightblue") {
                // The blank is part of the stored text and of the hint, but does not change the
                // colour.
                expected += u' ';
            }
            QCOMPARE(e.value.toString(), expected);
        }
    }

    // Characters after the sixth digit are ignored, which is what lets the midnightblue entry keep
    // its blank. Lower-case digits count as well: cc is 12 * 16 + 12 = 204.
    void valueText_readsOnlyCharactersTwoToSeven()
    {
        QCOMPARE(ValueTextToColor(u"#191970 "), RGB(25, 25, 112));
        QCOMPARE(ValueTextToColor(u"#8FBC8Bxyz"), RGB(143, 188, 139));
        QCOMPARE(HexByte(u"cc"), 204);
    }
};

QTEST_GUILESS_MAIN(tst_PaletteTables)
#include "tst_PaletteTables.moc"
