#include "exchange/StyleSheetPalette.h"

#include <QTest>

using Entries = QVector<PaletteEntry>;

class tst_StyleSheetPalette : public QObject
{
    Q_OBJECT
private slots:
    void encode_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QByteArray>("css");
        QTest::addColumn<QByteArray>("scss");
        QTest::newRow("no colours") << Entries{} << QByteArray(":root {\n}\n") << QByteArray();
        // Two colours of one name stay apart by their numbers.
        QTest::newRow("names made identifiers")
            << Entries{{RGB(70, 130, 180), QStringLiteral("steelblue")},
                       {RGB(71, 130, 180), QStringLiteral("≈ steelblue")},
                       {RGB(1, 2, 3), QStringLiteral("x: y; }")}}
            << QByteArray(":root {\n  --colour-1-steelblue: #4682b4;\n"
                          "  --colour-2-steelblue: #4782b4;\n  --colour-3-x-y: #010203;\n}\n")
            << QByteArray("$colour-1-steelblue: #4682b4;\n$colour-2-steelblue: #4782b4;\n"
                          "$colour-3-x-y: #010203;\n");
    }

    void encode()
    {
        QFETCH(Entries, entries);
        QFETCH(QByteArray, css);
        QFETCH(QByteArray, scss);
        QCOMPARE(EncodeCssProperties(entries), css);
        QCOMPARE(EncodeScssVariables(entries), scss);
    }
};

QTEST_APPLESS_MAIN(tst_StyleSheetPalette)
#include "tst_StyleSheetPalette.moc"
