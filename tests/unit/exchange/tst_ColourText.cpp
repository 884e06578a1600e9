#include "colour/ExColor.h"
#include "exchange/ColourText.h"

#include <QTest>

#include <variant>

using Colours = QVector<COLORREF>;

class tst_ColourText : public QObject
{
    Q_OBJECT
private slots:
    void valueLines_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("bytes");
        const Colours colours{RGB(70, 130, 180), RGB(255, 0, 0)};
        QTest::newRow("rgb()") << int(FormatCssRgb)
                               << QByteArray("rgb(70 130 180)\nrgb(255 0 0)\n");
        QTest::newRow("Delphi") << int(FormatDelphi) << QByteArray("$00B48246\n$000000FF\n");
        QTest::newRow("no format: #rrggbb") << int(FormatNone) << QByteArray("#4682b4\n#ff0000\n");
    }

    void valueLines()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeValueLines({RGB(70, 130, 180), RGB(255, 0, 0)}, TemplateFormats(), format),
                 bytes);
    }

    void templateRows_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("rows alone")
            << QString() << QString() << QByteArray("Color(0xFF4682B4),\nColor(0xFFFF0000),\n");
        QTest::newRow("a header and footer on lines of their own")
            << QStringLiteral("const palette = [") << QStringLiteral("];")
            << QByteArray("const palette = [\nColor(0xFF4682B4),\nColor(0xFFFF0000),\n];\n");
        QTest::newRow("a break at their ends is not doubled")
            << QStringLiteral("a\nb\n") << QStringLiteral("c\n")
            << QByteArray("a\nb\nColor(0xFF4682B4),\nColor(0xFFFF0000),\nc\n");
    }

    void templateRows()
    {
        QFETCH(QString, header);
        QFETCH(QString, footer);
        QFETCH(QByteArray, bytes);
        const auto row = ColourTemplate::compile(u"Color(0xFF{RR}{GG}{BB}),");
        QCOMPARE(EncodeTemplateRows({RGB(70, 130, 180), RGB(255, 0, 0)},
                                    std::get<ColourTemplate>(row), header, footer),
                 bytes);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Colours>("colours");
        QTest::newRow("hex of three, six and eight digits, any case")
            << QByteArray("#FA0 and #4682b4\n#0000FF80\n")
            << Colours{RGB(255, 170, 0), RGB(70, 130, 180), RGB(0, 0, 255)};
        QTest::newRow("hex words of other lengths or letters are no colours")
            << QByteArray("#1234 #12345 #1234567 #header #abcdefabc #fffg #\n") << Colours{};
        QTest::newRow("an ID selector is no colour")
            << QByteArray("#add {\n  color: #add;\n}\n") << Colours{RGB(170, 221, 221)};
        QTest::newRow("rgb() with commas, spaces, percentages and alphas")
            << QByteArray("rgb(70, 130, 180) RGB(1 2 3) rgba(4,5,6,0.5)\n"
                          "rgb(100% 0% 50% / 20%) rgb(300, -5, 127.6)\n")
            << Colours{RGB(70, 130, 180), RGB(1, 2, 3), RGB(4, 5, 6), RGB(255, 0, 128),
                       RGB(255, 0, 128)};
        QTest::newRow("a style sheet in file order")
            << QByteArray(":root {\n  --a: #4682b4;\n  --b: rgb(0 0 0);\n}\n"
                          ".x { background: linear-gradient(#fff, #000) }\n")
            << Colours{RGB(70, 130, 180), 0, RGB(255, 255, 255), 0};
        QTest::newRow("words that end in rgb( are no colours")
            << QByteArray("argb(1) xrgb(2) #010203") << Colours{RGB(1, 2, 3)};
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Colours, colours);
        const PaletteRead read = DecodeColourText(bytes);
        if (colours.isEmpty()) {
            QVERIFY(!read.ok());
            QCOMPARE(read.fault->line, 0);
            return;
        }
        QVERIFY2(read.ok(), qPrintable(read.fault ? read.fault->message : QString()));
        QCOMPARE(read.colours, colours);
    }

    void badRgb_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("quote");
        QTest::newRow("two channels")
            << QByteArray("#fff\n\n  a: rgb(1, 2);\n") << 3 << QStringLiteral("rgb(1, 2);");
        QTest::newRow("not closed on its line")
            << QByteArray("rgb(1 2 3\n)") << 1 << QStringLiteral("rgb(1 2 3");
        QTest::newRow("a variable")
            << QByteArray("rgb(var(--r) 0 0)") << 1 << QStringLiteral("rgb(var(--r) 0 0)");
        QTest::newRow("an alpha without commas")
            << QByteArray("rgb(1 2 3 4)") << 1 << QStringLiteral("rgb(1 2 3 4)");
    }

    void badRgb()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, quote);
        const PaletteRead read = DecodeColourText(bytes);
        QVERIFY(!read.ok());
        QCOMPARE(read.fault->line, line);
        QCOMPARE(read.fault->quote, quote);
    }
};

QTEST_APPLESS_MAIN(tst_ColourText)
#include "tst_ColourText.moc"
