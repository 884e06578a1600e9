#include "colour/Contrast.h"

#include <QTest>

namespace {

COLORREF colourOf(const QString &hex)
{
    const uint v = hex.mid(1).toUInt(nullptr, 16);
    return RGB(int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF));
}

} // namespace

class tst_Contrast : public QObject
{
    Q_OBJECT
private slots:
    // The ratios were printed by reference/reference.mjs with culori 4.0.2 (wcagContrast, with
    // WCAG's own luminance weights). The greys and colours near 3, 4.5 and 7 are the nearest on
    // each side that the script found on white.
    void pair_matchesReference_data()
    {
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QString>("background");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grade");
        auto row = [](const char *fg, const char *bg, double ratio, const char *text,
                      const char *grade) {
            QTest::addRow("%s on %s", fg, bg)
                << QString::fromUtf8(fg) << QString::fromUtf8(bg) << ratio
                << QString::fromUtf8(text) << QString::fromUtf8(grade);
        };
        row("#000000", "#ffffff", 21.0, "21:1", "AAA");
        row("#ffffff", "#ffffff", 1.0, "1:1", "Fail");
        // Truncating would read 4.47:1; WCAG tools show 4.48:1.
        row("#777777", "#ffffff", 4.478089, "4.48:1", "AA large");
        row("#767676", "#ffffff", 4.542225, "4.54:1", "AA");
        row("#595959", "#ffffff", 7.004729, "7:1", "AAA");
        row("#5a5a5a", "#ffffff", 6.896926, "6.9:1", "AA");
        row("#949494", "#ffffff", 3.033470, "3.03:1", "AA large");
        // Just below a grade, where rounding would print the grade itself beside a lower one.
        row("#959595", "#ffffff", 2.995346, "2.99:1", "Fail");
        row("#009bf5", "#ffffff", 2.996981, "2.99:1", "Fail");
        row("#0078d7", "#ffffff", 4.498861, "4.49:1", "AA large");
        row("#0155b9", "#ffffff", 6.997092, "6.99:1", "AA");
        row("#ff0000", "#ffffff", 3.998477, "4:1", "AA large");
        row("#0000ff", "#ffffff", 8.592471, "8.59:1", "AAA");
        row("#ff0000", "#000000", 5.252000, "5.25:1", "AA");
        row("#4682b4", "#123456", 3.096075, "3.1:1", "AA large");
        row("#ff8000", "#333333", 5.017563, "5.02:1", "AA");
        row("#ff0000", "#0000ff", 2.148936, "2.15:1", "Fail");
    }
    void pair_matchesReference()
    {
        QFETCH(QString, foreground);
        QFETCH(QString, background);
        QFETCH(double, ratio);
        const COLORREF fg = colourOf(foreground);
        const COLORREF bg = colourOf(background);
        const double actual = ContrastRatio(fg, bg);
        QVERIFY2(qAbs(actual - ratio) < 1e-6, qPrintable(QString::number(actual, 'g', 12)));
        QCOMPARE(ContrastRatio(bg, fg), actual);
        QTEST(ContrastRatioText(actual), "text");
        QTEST(ContrastGradeText(ContrastGradeOf(actual)), "grade");
    }

    void grade_fromUnroundedRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("text");
        auto row = [](double ratio, ContrastGrade grade, const char *text) {
            QTest::addRow("%.9g", ratio) << ratio << int(grade) << QString::fromUtf8(text);
        };
        row(7.0, ContrastGrade::AAA, "7:1");
        row(6.9999999, ContrastGrade::AA, "6.99:1");
        row(4.5, ContrastGrade::AA, "4.5:1");
        row(4.4999999, ContrastGrade::AALarge, "4.49:1");
        row(3.0, ContrastGrade::AALarge, "3:1");
        row(2.9999999, ContrastGrade::Fail, "2.99:1");
        // 4.4951 rounds to 4.5 and is cut; away from a grade a ratio rounds half up.
        row(4.4951, ContrastGrade::AALarge, "4.49:1");
        row(5.9951, ContrastGrade::AA, "6:1");
        row(4.125, ContrastGrade::AALarge, "4.13:1"); // an exact binary tie
        row(1.0, ContrastGrade::Fail, "1:1");
    }
    void grade_fromUnroundedRatio()
    {
        QFETCH(double, ratio);
        QFETCH(int, grade);
        QCOMPARE(int(ContrastGradeOf(ratio)), grade);
        QTEST(ContrastRatioText(ratio), "text");
    }

    // A list row's text: its complement where that reads, else black or white.
    void readableText_keepsComplementFromThreeToOne_data()
    {
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("text");
        auto row = [](const char *fill, const char *text, const char *why) {
            QTest::addRow("%s: %s", fill, why)
                << QString::fromUtf8(fill) << QString::fromUtf8(text);
        };
        row("#ffffff", "#000000", "the complement, 21:1");
        row("#0000ff", "#ffff00", "the complement, 8:1");
        row("#ff0000", "#00ffff", "the complement, 3.19:1");
        row("#575757", "#a8a8a8", "the complement, 3.04:1");
        row("#585858", "#ffffff", "complement 2.96:1; white 7.11:1");
        row("#a7a7a7", "#000000", "complement 2.96:1; black 8.73:1");
        row("#7f7f7f", "#000000", "complement 1.01:1; black 5.24:1, white 4:1");
        row("#4682b4", "#000000", "steelblue: complement 1.19:1; black 5.11:1");
        row("#008000", "#ffffff", "complement 2.38:1; white 5.14:1, black 4.09:1");
        row("#767676", "#000000", "black 4.62:1 beats white 4.54:1");
        row("#757575", "#ffffff", "white 4.61:1 beats black 4.56:1");
    }
    void readableText_keepsComplementFromThreeToOne()
    {
        QFETCH(QString, fill);
        const COLORREF background = colourOf(fill);
        const COLORREF text = ReadableTextColour(background, Complement(background));
        QTEST(QStringLiteral("#%1%2%3")
                  .arg(GetRValue(text), 2, 16, QLatin1Char('0'))
                  .arg(GetGValue(text), 2, 16, QLatin1Char('0'))
                  .arg(GetBValue(text), 2, 16, QLatin1Char('0')),
              "text");
    }
};

QTEST_GUILESS_MAIN(tst_Contrast)
#include "tst_Contrast.moc"
