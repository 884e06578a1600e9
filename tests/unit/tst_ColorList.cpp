/*
 * Checks that a new colour goes to row 0 while older entries move down a row and keep their
 * numbers, which count from 1 for the oldest.
 */
#include "ColorList.h"

#include <QTest>

class TestColorList : public QObject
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
        // COLORREF is 0x00BBGGRR, so blue 255 leads. The font colour is the complement: 0xFFFFFF -
        // 0xFF8000 = 0x007FFF.
        QCOMPARE(list.ListColors(3), COLORREF(0xFF8000));
        QCOMPARE(list.ListFontColors(3), COLORREF(0x007FFF));
        list.insertTop(QStringLiteral("d"), RGB(9, 9, 9));
        QCOMPARE(list.rowText(1), QStringLiteral("c"));
        QCOMPARE(list.colorOfRow(1), list.ListColors(3));
    }
};

QTEST_GUILESS_MAIN(TestColorList)
#include "tst_ColorList.moc"
