#include "colour/NumberText.h"

#include <QTest>
#include <limits>

class tst_NumberText : public QObject
{
    Q_OBJECT
private slots:
    void number_roundsHalfAwayFromZeroOnce_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("trimmed");
        auto row = [](const char *name, double value, int decimals, const char *fixed,
                      const char *trimmed) {
            QTest::newRow(name) << value << decimals << QString::fromUtf8(fixed)
                                << QString::fromUtf8(trimmed);
        };
        // Ties that a round-half-even print (printf, std::to_chars) would send the other way.
        row("2.5 up, not to even", 2.5, 0, "3", "3");
        row("-2.5 away from zero", -2.5, 0, "-3", "-3");
        row("0.125 is exact in binary: up", 0.125, 2, "0.13", "0.13");
        row("a rounding carry", 9.9999, 2, "10.00", "10");
        row("a negative carry", -0.9999, 3, "-1.000", "-1");
        // A Lab a or b of a grey is a residue of 1e-14: no "-0".
        row("negative rounding to zero has no sign", -0.004, 2, "0.00", "0");
        row("trailing zeros", 50.0, 2, "50.00", "50");
        row("zeros after the point", 0.1, 3, "0.100", "0.1");
        row("zeros inside stay", 100.0625, 2, "100.06", "100.06");
        row("leading zero of a fraction", 0.0993388, 4, "0.0993", "0.0993");
        row("largest Lab number", -112.029709525, 2, "-112.03", "-112.03");
        row("six places", 0.50980392, 6, "0.509804", "0.509804");
        row("more than six are six", 0.12345678, 9, "0.123457", "0.123457");
        row("fewer than none are none", 2.4, -1, "2", "2");
        row("not a number", std::numeric_limits<double>::quiet_NaN(), 2, "0.00", "0");
    }
    void number_roundsHalfAwayFromZeroOnce()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, fixed);
        QFETCH(QString, trimmed);
        // Both append to what is there.
        QString out = QStringLiteral("x=");
        AppendFixed(out, value, decimals);
        QCOMPARE(out, QStringLiteral("x=") + fixed);
        out = QStringLiteral("x=");
        AppendTrimmed(out, value, decimals);
        QCOMPARE(out, QStringLiteral("x=") + trimmed);
    }

    void hue_roundingToFullTurnIsZero_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("359.996 at 2") << 359.996 << 2 << 0.0;
        QTest::newRow("359.994 at 2") << 359.994 << 2 << 359.994;
        QTest::newRow("359.5 at 0") << 359.5 << 0 << 0.0;
        QTest::newRow("359.49 at 0") << 359.49 << 0 << 359.49;
        QTest::newRow("undefined hue") << std::numeric_limits<double>::quiet_NaN() << 2 << 0.0;
    }
    void hue_roundingToFullTurnIsZero()
    {
        QFETCH(double, degrees);
        QFETCH(int, decimals);
        QTEST(HueForText(degrees, decimals), "expected");
    }
};

QTEST_GUILESS_MAIN(tst_NumberText)
#include "tst_NumberText.moc"
