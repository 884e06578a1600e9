#include "exchange/PaletteEntry.h"

#include <QTest>

class tst_PaletteEntry : public QObject
{
    Q_OBJECT
private slots:
    void namedEntries()
    {
        const QVector<PaletteEntry> entries =
            NamedEntries({RGB(70, 130, 180), RGB(71, 130, 180), RGB(0, 255, 255)});
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(0).name, QStringLiteral("steelblue"));
        QCOMPARE(entries.at(1).name, QStringLiteral("≈ steelblue"));
        QCOMPARE(entries.at(1).colour, RGB(71, 130, 180));
        // Of a colour's two names the first in alphabetical order, as the tool tip gives it.
        QCOMPARE(entries.at(2).name, QStringLiteral("aqua"));
    }

    void identifier_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("a CSS name")
            << 1 << QStringLiteral("steelblue") << QStringLiteral("colour-1-steelblue");
        QTest::newRow("the nearest name")
            << 12 << QStringLiteral("≈ steelblue") << QStringLiteral("colour-12-steelblue");
        QTest::newRow("capitals, spaces and punctuation")
            << 3 << QStringLiteral("Sky Blue! (light)")
            << QStringLiteral("colour-3-sky-blue-light");
        QTest::newRow("hyphens and underscores at the ends")
            << 4 << QStringLiteral("--_x_--") << QStringLiteral("colour-4-x");
        QTest::newRow("quotes, braces and a semicolon")
            << 5 << QStringLiteral("a\"b';}{c") << QStringLiteral("colour-5-a-b-c");
        QTest::newRow("nothing usable")
            << 6 << QStringLiteral("日本 😀") << QStringLiteral("colour-6");
        QTest::newRow("empty") << 7 << QString() << QStringLiteral("colour-7");
    }

    void identifier()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QString, identifier);
        QCOMPARE(EntryIdentifier(number, name), identifier);
    }
};

QTEST_APPLESS_MAIN(tst_PaletteEntry)
#include "tst_PaletteEntry.moc"
