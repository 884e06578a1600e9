#include "colour/NamedColours.h"

#include <QSet>
#include <QTest>

namespace {

COLORREF colourOf(const QString &hex)
{
    const uint v = hex.mid(1).toUInt(nullptr, 16);
    return RGB(int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF));
}

} // namespace

class tst_NamedColours : public QObject
{
    Q_OBJECT
private slots:
    void table_holdsEveryCssName()
    {
        const auto table = CssNamedColours();
        QCOMPARE(table.size(), size_t(148));
        QSet<COLORREF> colours;
        for (const NamedColour &entry : table) {
            colours.insert(entry.colour);
            QCOMPARE(NamedColourValue(QString::fromLatin1(entry.name)).value_or(~0u), entry.colour);
        }
        QCOMPARE(colours.size(), 139);
    }

    void lookup_ignoresAsciiCaseOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("colour"); // -1: no such name
        auto row = [](const char *name, int colour) {
            QTest::newRow(name) << QString::fromUtf8(name) << colour;
        };
        row("SteelBlue", 0xB48246);
        row("REBECCAPURPLE", 0x993366);
        row("grey", 0x808080);
        row("gray", 0x808080);
        row("cyan", 0xFFFF00);
        row("lightgoldenrodyellow", 0xD2FAFA);
        row("lightgoldenrodyellowx", -1);
        row("transparent", -1);
        row("steel blue", -1);
        row("", -1);
        // Unicode case folding would make these "black" and "steelblue"; CSS does not.
        row("blac\u212a", -1);
        row("\u017fteelblue", -1);
    }
    void lookup_ignoresAsciiCaseOnly()
    {
        QFETCH(QString, name);
        QFETCH(int, colour);
        const auto found = NamedColourValue(name);
        QCOMPARE(found.has_value(), colour >= 0);
        if (found)
            QCOMPARE(int(*found), colour);
    }

    // Names and distances printed by reference/reference.mjs with colorjs.io 0.7.1 (deltaE OK
    // over culori 4.0.2's named colours, the first name in alphabetical order of equal ones).
    void nearest_matchesReference_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("text");
        auto row = [](const char *hex, const char *name, double distance, const char *text) {
            QTest::newRow(hex) << QString::fromUtf8(hex) << QString::fromUtf8(name) << distance
                               << QString::fromUtf8(text);
        };
        row("#000000", "black", 0, "= black");
        row("#4682b4", "steelblue", 0, "= steelblue");
        // Two names of one colour: always the first, the HTML name and the "gray" spelling.
        row("#00ffff", "aqua", 0, "= aqua");
        row("#ff00ff", "fuchsia", 0, "= fuchsia");
        row("#808080", "gray", 0, "= gray");
        row("#00fffe", "aqua", 0.001418, "\u2248 aqua");
        row("#ff00fe", "fuchsia", 0.001473, "\u2248 fuchsia");
        row("#7f7f7f", "gray", 0.003381, "\u2248 gray");
        row("#777777", "gray", 0.030608, "\u2248 gray");
        row("#333333", "darkslategray", 0.090143, "\u2248 darkslategray");
        row("#4682b5", "steelblue", 0.001576, "\u2248 steelblue");
        row("#fe0000", "red", 0.002019, "\u2248 red");
        row("#010101", "black", 0.067205, "\u2248 black");
        row("#fa8071", "salmon", 0.001242, "\u2248 salmon");
        row("#6a5acc", "slateblue", 0.001546, "\u2248 slateblue");
        row("#c0ffee", "lightcyan", 0.045983, "\u2248 lightcyan");
        row("#ff8000", "darkorange", 0.026017, "\u2248 darkorange");
        row("#123456", "midnightblue", 0.086548, "\u2248 midnightblue");
    }
    void nearest_matchesReference()
    {
        QFETCH(QString, hex);
        QFETCH(QString, name);
        QFETCH(double, distance);
        // Bits 24-31 are ignored, in exactness too.
        const COLORREF colour = colourOf(hex) | 0x7F000000u;
        const NearestName nearest = NearestColourName(colour);
        QCOMPARE(QString(nearest.name), name);
        QCOMPARE(nearest.exact, distance == 0);
        QVERIFY2(qAbs(nearest.distance - distance) < 1e-6,
                 qPrintable(QString::number(nearest.distance, 'g', 12)));
        QTEST(NearestNameText(colour), "text");
    }
};

QTEST_GUILESS_MAIN(tst_NamedColours)
#include "tst_NamedColours.moc"
