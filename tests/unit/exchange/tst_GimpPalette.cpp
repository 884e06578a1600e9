#include "exchange/GimpPalette.h"

#include <QTest>

using Colours = QVector<COLORREF>;
using Entries = QVector<PaletteEntry>;

class tst_GimpPalette : public QObject
{
    Q_OBJECT
private slots:
    void encode_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray head = "GIMP Palette\nName: Mine\nColumns: 0\n#\n";
        QTest::newRow("no colours") << Entries{} << QStringLiteral("Mine") << head;
        QTest::newRow("numbers in three places, a tab before the name")
            << Entries{{RGB(70, 130, 180), QStringLiteral("steelblue")},
                       {RGB(0, 5, 255), QStringLiteral("≈ blue")}}
            << QStringLiteral("Mine")
            << head + " 70 130 180\tsteelblue\n  0   5 255\t\xE2\x89\x88 blue\n";
        // A break in a name or the title would begin another line GIMP reads as a colour.
        QTest::newRow("breaks and tabs in names become spaces")
            << Entries{{RGB(1, 2, 3), QStringLiteral("a\nb\tc\r")}} << QStringLiteral("x\ny")
            << QByteArray("GIMP Palette\nName: x y\nColumns: 0\n#\n  1   2   3\ta b c \n");
    }

    void encode()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, title);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeGimpPalette(entries, title), bytes);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Colours>("colours");
        QTest::newRow("header alone") << QByteArray("GIMP Palette\n") << Colours{};
        QTest::newRow("GIMP's own file")
            << QByteArray("GIMP Palette\nName: Web\nColumns: 16\n#\n255   0   0\tRed\n"
                          "  0 128   0\n")
            << Colours{RGB(255, 0, 0), RGB(0, 128, 0)};
        QTest::newRow("CR LF, a byte order mark, blanks and comments")
            << QByteArray("\xEF\xBB\xBFGIMP Palette\r\n\r\n# made by hand\r\n1 2 3 one\r\n"
                          "  # indented\r\n4\t5\t6\r\n")
            << Colours{RGB(1, 2, 3), RGB(4, 5, 6)};
        QTest::newRow("a name that begins with a number")
            << QByteArray("GIMP Palette\n10 20 30 40 percent grey\n") << Colours{RGB(10, 20, 30)};
        QTest::newRow("RGBA keeps the colour, not the alpha")
            << QByteArray("GIMP Palette\nChannels: RGBA\n10 20 30 128 half\n")
            << Colours{RGB(10, 20, 30)};
        QTest::newRow("no final line break")
            << QByteArray("GIMP Palette\n7 8 9") << Colours{RGB(7, 8, 9)};
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Colours, colours);
        const PaletteRead read = DecodeGimpPalette(bytes);
        QVERIFY2(read.ok(), qPrintable(read.fault ? read.fault->message : QString()));
        QCOMPARE(read.colours, colours);
    }

    void badLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("quote");
        QTest::newRow("empty") << QByteArray() << 1 << QString();
        QTest::newRow("another file's first line")
            << QByteArray("JASC-PAL\n0100\n") << 1 << QStringLiteral("JASC-PAL");
        QTest::newRow("two numbers")
            << QByteArray("GIMP Palette\n1 2 3\n12 34\n") << 3 << QStringLiteral("12 34");
        QTest::newRow("past 255") << QByteArray("GIMP Palette\n256 0 0 over\n") << 2
                                  << QStringLiteral("256 0 0 over");
        QTest::newRow("words") << QByteArray("GIMP Palette\nred green blue\n") << 2
                               << QStringLiteral("red green blue");
        QTest::newRow("a sign") << QByteArray("GIMP Palette\n-1 0 0\n") << 2
                                << QStringLiteral("-1 0 0");
        QTest::newRow("no space before the name")
            << QByteArray("GIMP Palette\n1 2 3x\n") << 2 << QStringLiteral("1 2 3x");
        QTest::newRow("a header after a colour")
            << QByteArray("GIMP Palette\n1 2 3\nName: late\n") << 3 << QStringLiteral("Name: late");
        QTest::newRow("CMYK channels") << QByteArray("GIMP Palette\nChannels: CMYK\n") << 2
                                       << QStringLiteral("Channels: CMYK");
        QTest::newRow("RGBA with three numbers")
            << QByteArray("GIMP Palette\nChannels: RGBA\n1 2 3\n") << 3 << QStringLiteral("1 2 3");
        QTest::newRow("a long line is quoted to 80 characters")
            << QByteArray("GIMP Palette\n" + QByteArray(100, 'x') + "\n") << 2
            << QString(79, u'x') + QStringLiteral("…");
    }

    void badLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, quote);
        const PaletteRead read = DecodeGimpPalette(bytes);
        QVERIFY(!read.ok());
        QCOMPARE(read.fault->line, line);
        QCOMPARE(read.fault->quote, quote);
        QVERIFY(!read.fault->message.isEmpty());
    }

    void roundTrip_tenThousandEntries()
    {
        Entries entries;
        Colours colours;
        for (int k = 0; k < 10000; ++k) {
            const COLORREF colour = COLORREF(k * 1677) & 0xFFFFFF;
            entries.append({colour, QStringLiteral("colour %1").arg(k)});
            colours.append(colour);
        }
        const PaletteRead read = DecodeGimpPalette(EncodeGimpPalette(entries, u"big"));
        QVERIFY(read.ok());
        QCOMPARE(read.colours, colours);
    }
};

QTEST_APPLESS_MAIN(tst_GimpPalette)
#include "tst_GimpPalette.moc"
