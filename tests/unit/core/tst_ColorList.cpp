#include "core/ColorList.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Every shown row must read its colour through entry n - row; checking the model's
// answer against the arrays directly catches a shift that leaves rows on the wrong entry.
void verifyMapping(const ColorList &list)
{
    // With three rows, row 0 reads entry 3 and row 2 reads entry 1. A failing QCOMPARE returns
    // only from this helper: the failure is recorded, but the calling test goes on.
    const int n = list.count();
    for (int row = 0; row < n; ++row) {
        QCOMPARE(list.entryOfRow(row), n - row);
        QCOMPARE(list.colorOfRow(row), list.ListColors(n - row));
        QCOMPARE(list.fontColorOfRow(row), Complement(list.ListColors(n - row)));
        QCOMPARE(list.data(list.index(row), ColorList::ColorRole).value<COLORREF>(),
                 list.ListColors(n - row));
    }
}

// A distinct colour and text per capture number, so a row shows which capture it holds.
COLORREF colourOf(int k)
{
    return RGB(k, 255 - k, k * 7);
}
QString textOf(int k)
{
    return QString::number(k);
}

} // namespace

class tst_ColorList : public QObject
{
    Q_OBJECT
private slots:
    void capture_takesNextEntryAndKeepsOlderOnes()
    {
        ColorList list;
        list.insertTop(QStringLiteral("a"), RGB(1, 2, 3));
        list.insertTop(QStringLiteral("b"), RGB(4, 5, 6));
        list.insertTop(QStringLiteral("c"), RGB(0, 128, 255));
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.rowText(0), QStringLiteral("c"));
        QCOMPARE(list.colorOfRow(0), list.ListColors(3));
        QCOMPARE(list.colorOfRow(2), RGB(1, 2, 3));
        // A COLORREF is laid out as 0x00BBGGRR, so red 0, green 128, blue 255 is 0xFF8000. The
        // font colour is its complement, 0xFFFFFF - 0xFF8000 = 0x007FFF.
        QCOMPARE(list.ListColors(3), COLORREF(0xFF8000));
        QCOMPARE(list.ListFontColors(3), COLORREF(0x007FFF));
        list.insertTop(QStringLiteral("d"), RGB(9, 9, 9));
        QCOMPARE(list.rowText(1), QStringLiteral("c"));
        QCOMPARE(list.colorOfRow(1), list.ListColors(3));
        verifyMapping(list);
    }

    void clear_keepsEntriesAndNextCaptureIsEntryOne()
    {
        ColorList list;
        list.insertTop(QStringLiteral("a"), RGB(1, 2, 3));
        list.insertTop(QStringLiteral("b"), RGB(4, 5, 6));
        list.clear();
        QCOMPARE(list.count(), 0);
        // Clearing resets the row count but leaves the arrays alone, so entry 2 still holds its
        // old colour.
        QCOMPARE(list.ListColors(2), RGB(4, 5, 6));
        // A stale row number reads nothing rather than a colour no row shows.
        QCOMPARE(list.colorOfRow(1), COLORREF(0));
        QVERIFY(!list.data(list.index(0), Qt::DisplayRole).isValid());

        list.insertTop(QStringLiteral("c"), RGB(7, 8, 9));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.ListColors(1), RGB(7, 8, 9));
        // The new capture overwrites entry 1 only. Entry 2 keeps its colour from before the clear,
        // yet no row shows it.
        QCOMPARE(list.ListColors(2), RGB(4, 5, 6));
        verifyMapping(list);
    }

    void fullList_captureDropsBottomRowAndKeepsMapping()
    {
        ColorList list;
        for (int k = 1; k <= ColorList::MaxEntries; ++k)
            list.insertTop(textOf(k), colourOf(k));
        // The spies are attached after the list is filled, so they count just the two captures
        // that follow.
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);

        list.insertTop(textOf(101), colourOf(101));
        list.insertTop(textOf(102), colourOf(102));

        QCOMPARE(list.count(), ColorList::MaxEntries);
        QCOMPARE(removed.size(), 2);
        // The arguments of rowsRemoved are parent, first and last, so at(1) is the first removed
        // row: 99, the bottom one.
        QCOMPARE(removed.at(0).at(1).toInt(), ColorList::MaxEntries - 1);
        QCOMPARE(inserted.size(), 2);
        // Captures 1 and 2 are gone; 3 is the bottom row and entry 1, 102 the top.
        QCOMPARE(list.rowText(0), textOf(102));
        QCOMPARE(list.colorOfRow(0), colourOf(102));
        QCOMPARE(list.rowText(99), textOf(3));
        QCOMPARE(list.ListColors(1), colourOf(3));
        QCOMPARE(list.ListColors(100), colourOf(102));
        // The row's text is its capture number, so the colour can be worked out from it. This
        // catches texts and colours that have shifted against each other.
        for (int row = 0; row < list.count(); ++row)
            QCOMPARE(list.colorOfRow(row), colourOf(list.rowText(row).toInt()));
        verifyMapping(list);
    }

    void replaceAll_data()
    {
        QTest::addColumn<int>("fileLines");
        QTest::addColumn<bool>("withTexts");
        QTest::addColumn<int>("expectedRows");
        QTest::newRow("empty") << 0 << true << 0;
        QTest::newRow("three") << 3 << true << 3;
        QTest::newRow("hundred") << 100 << true << 100;
        QTest::newRow("hundred and fifty keeps the top hundred") << 150 << true << 100;
        // Without texts no rows appear, but the three colours must still reach their entries,
        // which the test reads directly.
        QTest::newRow("no format selected") << 3 << false << 0;
    }

    void replaceAll()
    {
        QFETCH(int, fileLines);
        QFETCH(bool, withTexts);
        QFETCH(int, expectedRows);

        ColorList list;
        // This row must be gone after the replacement, even when the new list is empty.
        list.insertTop(QStringLiteral("old"), RGB(1, 1, 1));
        QVector<COLORREF> colours;
        QStringList texts;
        for (int k = 0; k < fileLines; ++k) {
            colours.append(colourOf(k) | 0xAB000000); // high bits never reach an entry
            if (withTexts)
                texts.append(textOf(k));
        }
        list.replaceAll(colours, texts);

        QCOMPARE(list.count(), expectedRows);
        const int taken = std::min(fileLines, int(ColorList::MaxEntries));
        // Line k is row k and entry N - k, whether or not the rows are shown.
        for (int k = 0; k < taken; ++k) {
            QCOMPARE(list.ListColors(taken - k), colourOf(k));
            QCOMPARE(list.ListFontColors(taken - k), Complement(colourOf(k)));
        }
        for (int row = 0; row < expectedRows; ++row)
            QCOMPARE(list.rowText(row), textOf(row));
        verifyMapping(list);
        QVector<COLORREF> shown;
        for (int k = 0; k < expectedRows; ++k)
            shown.append(colourOf(k));
        QCOMPARE(list.coloursTopFirst(), shown);
    }

    void deleteRow_keepsEveryOtherRowOnItsColour_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("top") << 0;
        QTest::newRow("middle") << 2;
        QTest::newRow("bottom, entry 1") << 4;
    }

    void deleteRow_keepsEveryOtherRowOnItsColour()
    {
        QFETCH(int, row);
        ColorList list;
        QStringList texts;
        for (int k = 1; k <= 5; ++k) {
            list.insertTop(textOf(k), colourOf(k));
            texts.prepend(textOf(k));
        }
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);

        list.deleteRow(row);
        list.deleteRow(7); // no such row

        texts.removeAt(row);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(list.count(), 4);
        for (int r = 0; r < list.count(); ++r) {
            QCOMPARE(list.rowText(r), texts.at(r));
            QCOMPARE(list.colorOfRow(r), colourOf(texts.at(r).toInt()));
        }
        verifyMapping(list);
        // The next capture takes the entry above the rows, as ever.
        list.insertTop(textOf(6), colourOf(6));
        QCOMPARE(list.ListColors(5), colourOf(6));
        verifyMapping(list);
    }

    void rowsUnderCaptures_data()
    {
        using Colours = QVector<COLORREF>;
        QTest::addColumn<Colours>("now");
        QTest::addColumn<int>("captured");
        QTest::addColumn<Colours>("rows");
        QTest::addColumn<Colours>("result");
        QTest::newRow("no capture since: the rows alone")
            << Colours{1, 2} << 0 << Colours{7, 8, 9} << Colours{7, 8, 9};
        QTest::newRow("captures since stay on top")
            << Colours{1, 2, 3} << 2 << Colours{7, 8} << Colours{1, 2, 7, 8};
        QTest::newRow("more captures than rows now (a clear since)")
            << Colours{1} << 5 << Colours{7} << Colours{1, 7};
        Colours hundred, expected{1, 2};
        for (int k = 0; k < ColorList::MaxEntries; ++k)
            hundred.append(COLORREF(100 + k));
        expected += hundred.mid(0, ColorList::MaxEntries - 2);
        QTest::newRow("at most a hundred: the oldest go")
            << Colours{1, 2, 3} << 2 << hundred << expected;
    }

    void rowsUnderCaptures()
    {
        using Colours = QVector<COLORREF>;
        QFETCH(Colours, now);
        QFETCH(int, captured);
        QFETCH(Colours, rows);
        QFETCH(Colours, result);
        QCOMPARE(::rowsUnderCaptures(now, quint64(captured), rows), result);
    }

    void captureCount_countsCapturesOnly()
    {
        ColorList list;
        list.insertTop(textOf(1), colourOf(1));
        list.replaceAll({colourOf(2), colourOf(3)}, {textOf(2), textOf(3)});
        list.deleteRow(0);
        list.clear();
        list.insertTop(textOf(4), colourOf(4));
        QCOMPARE(list.captureCount(), quint64(2));
    }

    void setRowText_changesTextOnly()
    {
        ColorList list;
        list.insertTop(QStringLiteral("a"), RGB(1, 2, 3));
        list.insertTop(QStringLiteral("b"), RGB(4, 5, 6));
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        list.setRowText(1, QStringLiteral("A"));
        list.setRowText(1, QStringLiteral("A"));
        list.setRowText(5, QStringLiteral("nowhere"));
        // Of the three calls only the first signals a change: the second sets the same text again,
        // and row 5 does not exist.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(list.rowText(1), QStringLiteral("A"));
        QCOMPARE(list.colorOfRow(1), RGB(1, 2, 3));
    }
};

QTEST_GUILESS_MAIN(tst_ColorList)
#include "tst_ColorList.moc"
