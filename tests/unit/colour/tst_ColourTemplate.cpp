#include "colour/ColourTemplate.h"

#include <QTest>

namespace {

ColourTemplate compiled(const QString &text)
{
    auto result = ColourTemplate::compile(text);
    if (const auto *error = std::get_if<ColourTemplate::Error>(&result))
        qFatal("'%s' does not compile: %s at %lld", qPrintable(text), qPrintable(error->message),
               qlonglong(error->position));
    return std::get<ColourTemplate>(std::move(result));
}

} // namespace

class tst_ColourTemplate : public QObject
{
    Q_OBJECT
private slots:
    // Printed by reference/reference.mjs from colorjs.io 0.7.1 values, rounded half away from
    // zero with all decimals written. The colours: steelblue, a dark blue, a grey (no hue) and a
    // red whose HSL hue 359.76 rounds to a full turn at 0 decimals and is written 0.
    void token_matchesReference_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        auto token = [](const char *text, std::initializer_list<const char *> expected) {
            QStringList list;
            for (const char *e : expected)
                list << QString::fromUtf8(e);
            QTest::newRow(text) << QString::fromUtf8(text) << list;
        };
        token("{R}", {"70", "18", "128", "255"});
        token("{G}", {"130", "52", "128", "0"});
        token("{B}", {"180", "86", "128", "1"});
        token("{RR}", {"46", "12", "80", "FF"});
        token("{GG}", {"82", "34", "80", "00"});
        token("{BB}", {"B4", "56", "80", "01"});
        token("{rr}", {"46", "12", "80", "ff"});
        token("{gg}", {"82", "34", "80", "00"});
        token("{bb}", {"b4", "56", "80", "01"});
        token("{r}", {"0.275", "0.071", "0.502", "1.000"});
        token("{g}", {"0.510", "0.204", "0.502", "0.000"});
        token("{b}", {"0.706", "0.337", "0.502", "0.004"});
        token("{r:.0}", {"0", "0", "1", "1"});
        token("{g:.6}", {"0.509804", "0.203922", "0.501961", "0.000000"});
        token("{b:.1}", {"0.7", "0.3", "0.5", "0.0"});
        token("{h}", {"207", "210", "0", "0"});
        token("{s}", {"44", "65", "0", "100"});
        token("{l}", {"49", "20", "50", "50"});
        token("{h:.2}", {"207.27", "210.00", "0.00", "359.76"});
        token("{s:.1}", {"44.0", "65.4", "0.0", "100.0"});
        token("{l:.3}", {"49.020", "20.392", "50.196", "50.000"});
        token("{hv}", {"207", "210", "0", "0"});
        token("{sv}", {"61", "79", "0", "100"});
        token("{v}", {"71", "34", "50", "100"});
        token("{hv:.1}", {"207.3", "210.0", "0.0", "359.8"});
        token("{v:.2}", {"70.59", "33.73", "50.20", "100.00"});
        token("{okl}", {"58.80", "31.92", "59.99", "62.80"});
        token("{okc}", {"0.0993", "0.0725", "0.0000", "0.2576"});
        token("{okh}", {"245.74", "251.17", "0.00", "29.18"});
        token("{okl:.4}", {"58.8001", "31.9168", "59.9871", "62.7980"});
        token("{okc:.6}", {"0.099339", "0.072455", "0.000000", "0.257646"});
        token("{okh:.0}", {"246", "251", "0", "29"});
        token("{labl}", {"51.99", "20.68", "53.59", "54.29"});
        token("{laba}", {"-8.36", "-2.28", "0.00", "80.81"});
        token("{labb}", {"-32.83", "-24.59", "0.00", "69.63"});
        token("{labl:.0}", {"52", "21", "54", "54"});
        token("{laba:.5}", {"-8.36192", "-2.27679", "0.00000", "80.80932"});
        token("{labb:.1}", {"-32.8", "-24.6", "0.0", "69.6"});
    }
    void token_matchesReference()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // Compiled once, formatted for each colour.
        const ColourTemplate t = compiled(text);
        const COLORREF colours[] = {RGB(0x46, 0x82, 0xB4), RGB(0x12, 0x34, 0x56),
                                    RGB(0x80, 0x80, 0x80), RGB(0xFF, 0x00, 0x01)};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(t.format(colours[i]), expected.at(i));
    }

    void template_keepsLiteralsAndEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *name, const char *text, const char *expected) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(expected);
        };
        // Steelblue throughout.
        row("hex literal of code", "Color(0xFF{RR}{GG}{BB})", "Color(0xFF4682B4)");
        row("shader vector", "vec3({r:.3}, {g:.3}, {b:.3})", "vec3(0.275, 0.510, 0.706)");
        row("adjacent tokens", "{R}{G}{B}", "70130180");
        row("CSS-like", "oklch({okl}% {okc} {okh})", "oklch(58.80% 0.0993 245.74)");
        row("doubled braces around a token", "{{{R}}}", "{70}");
        row("doubled braces alone", "}}{{", "}{");
        row("no tokens", "plain text", "plain text");
        row("empty", "", "");
        row("text beyond Latin-1", "\u00a7 {R} \U0001F3A8", "\u00a7 70 \U0001F3A8");
    }
    void template_keepsLiteralsAndEscapes()
    {
        QFETCH(QString, text);
        QTEST(compiled(text).format(RGB(0x46, 0x82, 0xB4)), "expected");
    }

    void appendTo_addsToTheBuffer()
    {
        const ColourTemplate t = compiled(QStringLiteral("#{rr}{gg}{bb};"));
        QString out = QStringLiteral("list: ");
        t.appendTo(out, RGB(1, 2, 3));
        t.appendTo(out, RGB(0xFE, 0xDC, 0xBA));
        QCOMPARE(out, QStringLiteral("list: #010203;#fedcba;"));
        QCOMPARE(ColourTemplate().format(RGB(1, 2, 3)), QString());
    }

    // Positions are 0-based in UTF-16 units; the messages are the untranslated English.
    void compile_reportsFirstErrorWithPosition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<QString>("message");
        const QString unclosed = QStringLiteral("'{' is not closed; write '{{' for a brace");
        const QString lone = QStringLiteral("'}' closes nothing; write '}}' for a brace");
        const QString noName = QStringLiteral("A token name is missing");
        const QString badDecimals = QStringLiteral("Decimals are written ':.N' with N from 0 to 6");
        const QString noClose = QStringLiteral("'}' expected");
        auto row = [](const char *text, qsizetype position, const QString &message) {
            QTest::newRow(text) << QString::fromUtf8(text) << position << message;
        };
        row("{", 0, unclosed);
        row("abc{R", 3, unclosed);
        row("x{r:", 1, unclosed);
        row("x{r:.", 1, unclosed);
        row("x{r:.3", 1, unclosed);
        row("a}b", 1, lone);
        row("{R}}", 3, lone);
        row("}{", 0, lone);
        row("{}", 1, noName);
        row("{ R}", 1, noName);
        row("{1}", 1, noName);
        row("ab{foo}", 3, QStringLiteral("Unknown token 'foo'"));
        row("{Rr}", 1, QStringLiteral("Unknown token 'Rr'"));
        row("{H}", 1, QStringLiteral("Unknown token 'H'"));
        row("{RR:.2}", 3, QStringLiteral("'RR' takes no decimals"));
        row("{R:.0}", 2, QStringLiteral("'R' takes no decimals"));
        row("{r:3}", 3, badDecimals);
        row("{r:.}", 4, badDecimals);
        row("{r:.7}", 4, badDecimals);
        row("{r:.10}", 4, badDecimals);
        row("{r:.01}", 4, badDecimals);
        row("{r:.99999999999999999999}", 4, badDecimals);
        row("{R G}", 2, noClose);
        row("{r:.3x}", 5, noClose);
        row("{R{G}}", 2, noClose);
        // U+00E4 is one unit, U+1F3A8 two.
        row("\u00e4\U0001F3A8{X}", 4, QStringLiteral("Unknown token 'X'"));
    }
    void compile_reportsFirstErrorWithPosition()
    {
        QFETCH(QString, text);
        const auto result = ColourTemplate::compile(text);
        const auto *error = std::get_if<ColourTemplate::Error>(&result);
        QVERIFY(error);
        QTEST(error->position, "position");
        QTEST(error->message, "message");
    }
};

QTEST_GUILESS_MAIN(tst_ColourTemplate)
#include "tst_ColourTemplate.moc"
