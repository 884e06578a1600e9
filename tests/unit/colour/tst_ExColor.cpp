#include "colour/CssColor.h"
#include "colour/ExColor.h"
#include "colour/ValueFormats.h"

#include <QTest>
#include <cmath>
#include <stdexcept>

class tst_ExColor : public QObject
{
    Q_OBJECT
private slots:
    // One row per colour; the texts are those of formats 1 ... 5 ("" = not checked).
    void everyFormat_matchesWorkedValues_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("texts");
        auto row = [](int r, int g, int b, const char *html, const char *hsl, const char *hex,
                      const char *delphi, const char *hsv) {
            QStringList texts;
            for (const char *t : {html, hsl, hex, delphi, hsv})
                texts << QString::fromUtf8(t);
            QTest::addRow("%d,%d,%d", r, g, b) << r << g << b << texts;
        };
        row(0, 0, 0, "#000000", "0,0,0", "0x000000", "$00000000", "0,0%0%");
        row(255, 255, 255, "#FFFFFF", "0,0,240", "0xFFFFFF", "$00FFFFFF", "0,0%100%");
        row(128, 128, 128, "#808080", "0,0,120", "0x808080", "$00808080", "0,0%50%");
        row(192, 192, 192, "#C0C0C0", "0,0,181", "0xC0C0C0", "$00C0C0C0", "0,0%75%");
        row(255, 0, 0, "#FF0000", "0,240,120", "0x0000FF", "$000000FF", "0,100%100%");
        row(0, 255, 0, "#00FF00", "80,240,120", "0x00FF00", "$0000FF00", "120,100%100%");
        row(0, 0, 255, "#0000FF", "160,240,120", "0xFF0000", "$00FF0000", "240,100%100%");
        row(255, 255, 0, "#FFFF00", "40,240,120", "0x00FFFF", "$0000FFFF", "60,100%100%");
        row(255, 0, 255, "#FF00FF", "200,240,120", "0xFF00FF", "$00FF00FF", "300,100%100%");
        row(255, 128, 0, "#FF8000", "20,240,120", "0x0080FF", "$000080FF", "30,100%100%");
        row(128, 0, 0, "#800000", "0,240,60", "0x000080", "$00000080", "0,100%50%");
        // Hues just below a full turn round up to 240 and 360, with no wrap-around.
        row(255, 0, 1, "#FF0001", "240,240,120", "0x0100FF", "$000100FF", "360,100%100%");
        row(255, 0, 3, "#FF0003", "240,240,120", "0x0300FF", "$000300FF", "359,100%100%");
        row(1, 0, 0, "#010000", "0,240,0", "0x000001", "$00000001", "0,100%0%");
        // A hue survives a saturation that rounds to 0 %.
        row(255, 255, 254, "#FFFFFE", "40,240,240", "0xFEFFFF", "$00FEFFFF", "60,0%100%");
        row(12, 34, 56, "#0C2238", "140,155,32", "0x38220C", "$0038220C", "210,79%22%");
        row(100, 150, 200, "#6496C8", "140,114,141", "0xC89664", "$00C89664", "210,50%78%");
        // Upper-case digits; blue first in HEX and Delphi; two digits below 16.
        row(171, 205, 239, "#ABCDEF", "", "0xEFCDAB", "$00EFCDAB", "");
        row(1, 2, 3, "#010203", "", "0x030201", "$00030201", "");
        row(0, 128, 255, "#0080FF", "", "0xFF8000", "$00FF8000", "");
        row(10, 11, 12, "#0A0B0C", "", "0x0C0B0A", "$000C0B0A", "");
    }

    void everyFormat_matchesWorkedValues()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(QStringList, texts);
        // Bits 24-31 play no part.
        const COLORREF c = RGB(r, g, b) | 0x7F000000u;
        const QString rgb = QStringLiteral("%1,%2,%3").arg(r).arg(g).arg(b);
        QCOMPARE(ColorToRGBText(c), rgb);
        QCOMPARE(ColorToValueText(c, FormatRGB), rgb);
        for (int format = FormatHTML; format <= FormatHSV; ++format) {
            const QString &expected = texts.at(format - 1);
            if (expected.isEmpty())
                continue;
            QCOMPARE(ColorToValueText(c, format), expected);
            // The sampler composes the RGB text and must get the same text.
            QCOMPARE(RGBTextToValueText(rgb, format), expected);
        }
        QCOMPARE(ColorToHTML(c), texts.at(0));
        QCOMPARE(ColorToHEX(c), texts.at(2));
        QCOMPARE(ColorToDelphi(c), texts.at(3));
    }

    void noFormat_givesNoText()
    {
        QVERIFY(ColorToValueText(RGB(1, 2, 3), FormatNone).isNull());
        QVERIFY(ColorToValueText(RGB(1, 2, 3), FormatCount).isNull());
    }

    // After the six, the CSS forms: the same texts as their own functions give.
    void cssFormats_giveTheCssTexts()
    {
        const COLORREF steelBlue = RGB(70, 130, 180);
        QCOMPARE(ColorToValueText(steelBlue, FormatCssHex), CssHexText(steelBlue));
        QCOMPARE(RGBTextToValueText(QStringLiteral("70,130,180"), FormatOklch),
                 CssOklchText(steelBlue));
        QCOMPARE(ColorToValueText(steelBlue, FormatFloat), FloatRgbText(steelBlue));
        for (const ValueFormatName &name : ValueFormatNames())
            QCOMPARE(ValueFormatOfOption(QString::fromLatin1(name.option).toUpper()), name.index);
        QCOMPARE(ValueFormatOfOption(u"nonsense"), std::nullopt);
    }

    void emptyRgbText_givesEmptyText()
    {
        for (int format = FormatHTML; format < FormatCount; ++format)
            QVERIFY(RGBTextToValueText(QString(), format).isEmpty());
    }

    void badRgbText_throwsIntegerError_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << QStringLiteral("1,x,3")
                                 << QStringLiteral("'x' is not a valid integer value");
        QTest::newRow("one comma")
            << QStringLiteral("1,2") << QStringLiteral("'' is not a valid integer value");
        QTest::newRow("no comma") << QStringLiteral("12")
                                  << QStringLiteral("'' is not a valid integer value");
    }

    void badRgbText_throwsIntegerError()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            RGBTextToHTML(text);
            QFAIL("no error");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
    }

    void splitRgbText_takesFirstAndLastComma()
    {
        const RGBParts p = SplitRGBText(QStringLiteral("255,128,0"));
        QCOMPARE(p.red, 255);
        QCOMPARE(p.green, 128);
        QCOMPARE(p.blue, 0);
    }

    void cylindricalArithmetic_keepsFractionsAndUndefinedHue()
    {
        QVERIFY(std::isnan(RGBToHSV(0.5, 0.5, 0.5).h));
        QVERIFY(std::isnan(RGBToHSV(0, 0, 0).h));
        const HSVValues nearRed = RGBToHSV(1, 0, 1 / 255.0);
        QVERIFY(nearRed.h > 359 && nearRed.h < 360);

        const HSLValues yellow = ColorToHSL(RGB(255, 255, 0));
        QCOMPARE(yellow.h, 1.0 / 6);
        QCOMPARE(yellow.s, 1.0);
        QCOMPARE(yellow.l, 0.5);
        const HSLValues nearRedHsl = ColorToHSL(RGB(255, 0, 1));
        QVERIFY(nearRedHsl.h < 1 && nearRedHsl.h > 0.99);
        QCOMPARE(ColorToHSLRange(RGB(255, 0, 1)).h, HSLRange);
    }
};

QTEST_GUILESS_MAIN(tst_ExColor)
#include "tst_ExColor.moc"
