// The one key table: each row must be found again by every fact it holds, or the first of
// two rows claiming a fact would silently take the other's key.
#include "core/KeyTable.h"
#include "core/ShortcutText.h"

#include <QTest>

class tst_KeyTable : public QObject
{
    Q_OBJECT
private slots:
    void everyRow_isFoundByEachOfItsFacts_data();
    void everyRow_isFoundByEachOfItsFacts();
};

void tst_KeyTable::everyRow_isFoundByEachOfItsFacts_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(KeyRows().size()); ++i)
        QTest::newRow(KeyRows()[i].portalName) << i;
}

void tst_KeyTable::everyRow_isFoundByEachOfItsFacts()
{
    QFETCH(int, index);
    const KeyRow &row = KeyRows()[index];
    QCOMPARE(KeyRowOfVirtualKey(row.virtualKey), &row);
    QCOMPARE(KeyRowOfKeysym(row.keysym), &row);
    // A keypad digit is written as its digit, so its name reads as the main key.
    const bool padDigit = row.keypad && row.qtKey >= Qt::Key_0 && row.qtKey <= Qt::Key_9;
    const int named = TextToShortCut(QString::fromLatin1(row.name));
    QCOMPARE(named, padDigit ? int(row.qtKey) : int(row.virtualKey));
    if (row.qtKey != NoQtKey)
        QCOMPARE(int(QtKeyToVirtualKey(row.qtKey, row.keypad)), int(row.virtualKey));
    if (row.otherQtKey != NoQtKey)
        QCOMPARE(int(QtKeyToVirtualKey(row.otherQtKey, row.keypad)), int(row.virtualKey));
    QVERIFY(qstrlen(row.portalName) > 0);
}

QTEST_APPLESS_MAIN(tst_KeyTable)
#include "tst_KeyTable.moc"
