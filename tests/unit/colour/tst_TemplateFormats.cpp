#include "colour/ExColor.h"
#include "colour/TemplateFormats.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

TemplateFormats twoTemplates()
{
    std::vector<TemplateFormats::Template> templates;
    for (const auto &[name, text] :
         {std::pair{u"Android"_s, u"0xFF{RR}{GG}{BB}"_s}, std::pair{u"rgb "_s, u"{R} {G} {B}"_s}})
        templates.push_back({name, text, std::get<ColourTemplate>(ColourTemplate::compile(text))});
    return TemplateFormats(std::move(templates));
}

} // namespace

class tst_TemplateFormats : public QObject
{
    Q_OBJECT
private slots:
    void valueText_builtInsThenTemplates()
    {
        const TemplateFormats formats = twoTemplates();
        const COLORREF c = RGB(0, 128, 255);
        QCOMPARE(formats.valueText(c, FormatHTML), ColorToValueText(c, FormatHTML));
        QCOMPARE(formats.valueText(c, FormatCount), QStringLiteral("0xFF0080FF"));
        QCOMPARE(formats.valueText(c, FormatCount + 1), QStringLiteral("0 128 255"));
        QVERIFY(formats.valueText(c, FormatCount + 2).isEmpty());
        QVERIFY(formats.valueText(c, FormatNone).isEmpty());
        QCOMPARE(formats.templateName(FormatCount + 1), QStringLiteral("rgb "));
        QVERIFY(formats.templateName(FormatHTML).isEmpty());
    }

    void formatOfName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format"); // -2: none
        QTest::newRow("built-in, any case") << "OKLCH" << int(FormatOklch);
        QTest::newRow("template, exact") << "Android" << int(FormatCount);
        QTest::newRow("template, other case") << "android" << -2;
        QTest::newRow("template with a space") << "rgb " << FormatCount + 1;
        QTest::newRow("unknown") << "nonsense" << -2;
    }
    void formatOfName()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QCOMPARE(twoTemplates().formatOfName(name).value_or(-2), format);
    }

    void restoredIndex_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("storedTemplate");
        QTest::addColumn<int>("restored");
        QTest::newRow("built-in") << int(FormatHEX) << QString() << int(FormatHEX);
        QTest::newRow("none selected stays none") << -1 << QString() << -1;
        QTest::newRow("template by its name, moved")
            << FormatCount + 5 << QStringLiteral("rgb ") << FormatCount + 1;
        QTest::newRow("template gone: the first format")
            << int(FormatCount) << QStringLiteral("Gone") << int(FormatRGB);
        QTest::newRow("no name: the index as stored")
            << int(FormatCount) << QString() << int(FormatCount);
        QTest::newRow("no name, past the items: none")
            << FormatCount + 2 << QString() << FormatCount + 2;
    }
    void restoredIndex()
    {
        QFETCH(int, stored);
        QFETCH(QString, storedTemplate);
        QTEST(twoTemplates().restoredIndex(stored, storedTemplate), "restored");
    }
};

QTEST_GUILESS_MAIN(tst_TemplateFormats)
#include "tst_TemplateFormats.moc"
