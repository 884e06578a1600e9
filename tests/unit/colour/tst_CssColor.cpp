#include "colour/CssColor.h"

#include <QTest>

namespace {

COLORREF colourOf(const QString &hex)
{
    const uint v = hex.mid(1).toUInt(nullptr, 16);
    return RGB(int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF));
}

} // namespace

class tst_CssColor : public QObject
{
    Q_OBJECT
private slots:
    // The texts and values below were printed by reference/reference.mjs with colorjs.io 0.7.1,
    // whose conversions are the CSS Color 4 sample code, and rounded by our rules (half away
    // from zero; hsl, lab 2 decimals, oklch 2/4/2, trailing zeros dropped; float rgb 3 fixed).
    void texts_matchReference_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("rgb");
        QTest::addColumn<QString>("floats");
        QTest::addColumn<QString>("hsl");
        QTest::addColumn<QString>("oklch");
        QTest::addColumn<QString>("lab");
        auto row = [](const char *hex, const char *rgb, const char *floats, const char *hsl,
                      const char *oklch, const char *lab) {
            QTest::newRow(hex) << QString::fromUtf8(hex) << QString::fromUtf8(rgb)
                               << QString::fromUtf8(floats) << QString::fromUtf8(hsl)
                               << QString::fromUtf8(oklch) << QString::fromUtf8(lab);
        };
        row("#000000", "rgb(0 0 0)", "0.000, 0.000, 0.000", "hsl(0 0% 0%)", "oklch(0% 0 0)",
            "lab(0 0 0)");
        row("#ffffff", "rgb(255 255 255)", "1.000, 1.000, 1.000", "hsl(0 0% 100%)",
            "oklch(100% 0 0)", "lab(100 0 0)");
        row("#ff0000", "rgb(255 0 0)", "1.000, 0.000, 0.000", "hsl(0 100% 50%)",
            "oklch(62.8% 0.2577 29.23)", "lab(54.29 80.8 69.89)");
        row("#00ff00", "rgb(0 255 0)", "0.000, 1.000, 0.000", "hsl(120 100% 50%)",
            "oklch(86.64% 0.2948 142.5)", "lab(87.82 -79.27 80.99)");
        row("#0000ff", "rgb(0 0 255)", "0.000, 0.000, 1.000", "hsl(240 100% 50%)",
            "oklch(45.2% 0.3132 264.05)", "lab(29.57 68.29 -112.03)");
        row("#ffff00", "rgb(255 255 0)", "1.000, 1.000, 0.000", "hsl(60 100% 50%)",
            "oklch(96.8% 0.211 109.77)", "lab(97.61 -15.75 93.39)");
        row("#00ffff", "rgb(0 255 255)", "0.000, 1.000, 1.000", "hsl(180 100% 50%)",
            "oklch(90.54% 0.1546 194.77)", "lab(90.67 -50.66 -14.96)");
        row("#ff00ff", "rgb(255 0 255)", "1.000, 0.000, 1.000", "hsl(300 100% 50%)",
            "oklch(70.17% 0.3225 328.36)", "lab(60.17 93.54 -60.5)");
        // Greys: the hue is 0 and a residue of the matrices must not show as "-0" or a chroma.
        row("#777777", "rgb(119 119 119)", "0.467, 0.467, 0.467", "hsl(0 0% 46.67%)",
            "oklch(56.93% 0 0)", "lab(50.03 0 0)");
        row("#808080", "rgb(128 128 128)", "0.502, 0.502, 0.502", "hsl(0 0% 50.2%)",
            "oklch(59.99% 0 0)", "lab(53.59 0 0)");
        row("#333333", "rgb(51 51 51)", "0.200, 0.200, 0.200", "hsl(0 0% 20%)", "oklch(32.11% 0 0)",
            "lab(21.25 0 0)");
        row("#4682b4", "rgb(70 130 180)", "0.275, 0.510, 0.706", "hsl(207.27 44% 49.02%)",
            "oklch(58.8% 0.0993 245.74)", "lab(51.99 -8.36 -32.83)");
        row("#ff8000", "rgb(255 128 0)", "1.000, 0.502, 0.000", "hsl(30.12 100% 50%)",
            "oklch(73.19% 0.1858 52.98)", "lab(67.82 45.49 74.84)");
        row("#123456", "rgb(18 52 86)", "0.071, 0.204, 0.337", "hsl(210 65.38% 20.39%)",
            "oklch(31.92% 0.0725 251.17)", "lab(20.68 -2.28 -24.59)");
    }
    void texts_matchReference()
    {
        QFETCH(QString, hex);
        // Bits 24-31 are ignored.
        const COLORREF colour = colourOf(hex) | 0x7F000000u;
        QCOMPARE(CssHexText(colour), hex);
        QTEST(CssRgbText(colour), "rgb");
        QTEST(FloatRgbText(colour), "floats");
        QTEST(CssHslText(colour), "hsl");
        QTEST(CssOklchText(colour), "oklch");
        QTEST(CssLabText(colour), "lab");
    }

    // The same colours at 12 significant digits: hsl h s l, oklab l a b, oklch c h, lab l a b.
    // colorjs.io gives a grey no hue; ours is 0.
    void values_matchReference_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QList<double>>("hsl");
        QTest::addColumn<QList<double>>("oklab");
        QTest::addColumn<QList<double>>("oklch");
        QTest::addColumn<QList<double>>("lab");
        auto row = [](const char *hex, QList<double> hsl, QList<double> oklab, QList<double> oklch,
                      QList<double> lab) {
            QTest::newRow(hex) << QString::fromUtf8(hex) << hsl << oklab << oklch << lab;
        };
        row("#000000", {0, 0, 0}, {0, 0, 0}, {0, 0}, {0, 0, 0});
        row("#ffffff", {0, 0, 100}, {1, 0, 0}, {0, 0}, {100, 0, 0});
        row("#ff0000", {0, 100, 50}, {0.627955363921, 0.224863068426, 0.125846277331},
            {0.257683303805, 29.2338802796}, {54.2905414047, 80.8049281704, 69.8909647686});
        row("#00ff00", {120, 100, 50}, {0.866439617523, -0.233887580937, 0.179498445161},
            {0.294827224543, 142.495345041}, {87.8185343650, -79.2710607756, 80.9945814844});
        row("#0000ff", {240, 100, 50}, {0.452013718174, -0.0324569751708, -0.311528165678},
            {0.313214388634, 264.052022616}, {29.5683019791, 68.2873646025, -112.029709525});
        row("#ffff00", {60, 100, 50}, {0.967982726793, -0.0713690829182, 0.198569717632},
            {0.211005873750, 109.769236128}, {97.6070078645, -15.7498283978, 93.3935907060});
        row("#00ffff", {180, 100, 50}, {0.905399236013, -0.149443943508, -0.0393981921518},
            {0.154550023604, 194.768959898}, {90.6660121761, -50.6565049146, -14.9616713407});
        row("#ff00ff", {300, 100, 50}, {0.701673859102, 0.274566305728, -0.169156084461},
            {0.322490987705, 328.363415175}, {60.1689414009, 93.5395862956, -60.5008029565});
        row("#777777", {0, 0, 46.6666666667}, {0.569262403384, 0, 0}, {0, 0},
            {50.0344387925, 0, 0});
        row("#808080", {0, 0, 50.1960784314}, {0.599870805622, 0, 0}, {0, 0},
            {53.5850134522, 0, 0});
        row("#333333", {0, 0, 20}, {0.321092511164, 0, 0}, {0, 0}, {21.2467312950, 0, 0});
        row("#4682b4", {207.272727273, 44, 49.0196078431},
            {0.588000911318, -0.0408170728039, -0.0905658685032}, {0.0993388643483, 245.739417339},
            {51.9865317419, -8.36192446095, -32.8329410567});
        row("#ff8000", {30.1176470588, 100, 50}, {0.731894847199, 0.111858843686, 0.148359114755},
            {0.185803196532, 52.9846739202}, {67.8167586820, 45.4882762449, 74.8406190857});
        row("#123456", {210, 65.3846153846, 20.3921568627},
            {0.319168422385, -0.0233873721661, -0.0685761610974}, {0.0724545308983, 251.168452262},
            {20.6754694534, -2.27679263052, -24.5931487448});
    }
    void values_matchReference()
    {
        QFETCH(QString, hex);
        QFETCH(QList<double>, hsl);
        QFETCH(QList<double>, oklab);
        QFETCH(QList<double>, oklch);
        QFETCH(QList<double>, lab);
        const COLORREF colour = colourOf(hex);
        const Hsl h = ColorToCssHsl(colour);
        const Oklab ok = ColorToOklab(colour);
        const Oklch lch = ColorToOklch(colour);
        const Lab l = ColorToLab(colour);
        const struct
        {
            const char *what;
            double actual, expected;
        } checks[] = {
            {"hsl h", h.h, hsl[0]},       {"hsl s", h.s, hsl[1]},
            {"hsl l", h.l, hsl[2]},       {"oklab l", ok.l, oklab[0]},
            {"oklab a", ok.a, oklab[1]},  {"oklab b", ok.b, oklab[2]},
            {"oklch l", lch.l, oklab[0]}, {"oklch c", lch.c, oklch[0]},
            {"oklch h", lch.h, oklch[1]}, {"lab l", l.l, lab[0]},
            {"lab a", l.a, lab[1]},       {"lab b", l.b, lab[2]},
        };
        // Twelve digits of a number up to 112 leave 1e-9; a wrong matrix entry moves far more.
        for (const auto &c : checks)
            QVERIFY2(qAbs(c.actual - c.expected) < 1e-8,
                     qPrintable(QStringLiteral("%1 is %2, expected %3")
                                    .arg(QLatin1String(c.what))
                                    .arg(c.actual, 0, 'g', 15)
                                    .arg(c.expected, 0, 'g', 15)));
    }

    void transferFunction_switchesToPowerAboveLinearSegment()
    {
        // 10/255 is on the linear segment, 11/255 on the power curve; both ends are fixed.
        QCOMPARE(SrgbToLinear(0), 0.0);
        QCOMPARE(SrgbToLinear(1), 1.0);
        QCOMPARE(SrgbToLinear(10 / 255.0), 10 / 255.0 / 12.92);
        QVERIFY(qAbs(SrgbToLinear(11 / 255.0) - 0.0033465357638991) < 1e-15);
    }
};

QTEST_GUILESS_MAIN(tst_CssColor)
#include "tst_CssColor.moc"
