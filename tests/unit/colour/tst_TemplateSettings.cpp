#include "colour/ExColor.h"
#include "colour/TemplateSettings.h"
#include "core/IniSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList namesOf(const TemplateFormats &formats)
{
    QStringList names;
    for (int i = 0; i < formats.count(); ++i)
        names.append(formats.at(i).name);
    return names;
}

} // namespace

class tst_TemplateSettings : public QObject
{
    Q_OBJECT
private slots:
    void init() { QFile::remove(path()); }

    // Names and texts of every kind come back as written, beside the other settings.
    void roundTrip_keepsAwkwardNamesAndTexts()
    {
        QVERIFY(writeAll(path(), "[Options]\nComboxIndex=3\n"));
        IniSettings settings(path());
        const QList<TemplateEntry> entries{
            {QStringLiteral("a=b;c"), QStringLiteral("x={R};y={G}")},
            {QStringLiteral("颜色 [1]"), QStringLiteral("{{{rr}{gg}{bb}}} 色")},
            {QStringLiteral("\"quoted\""), QStringLiteral("  \"{R}\"  ")},
            {QStringLiteral("; not a comment"), QStringLiteral("[Section]")},
        };
        QVERIFY(writeTemplates(settings, entries));
        QVERIFY(settings.WriteInteger(SettingsKeys::ComboxIndex, 12));

        const StoredTemplates stored = readTemplates(settings);
        QCOMPARE(stored.entries, entries);
        QCOMPARE(stored.faults, QStringList());
        QCOMPARE(namesOf(stored.formats),
                 (QStringList{entries[0].name, entries[1].name, entries[2].name, entries[3].name}));
        QCOMPARE(stored.formats.valueText(RGB(1, 2, 255), FormatCount + 1),
                 QStringLiteral("{0102ff} 色"));
        QCOMPARE(stored.formats.valueText(RGB(1, 2, 255), FormatCount + 2),
                 QStringLiteral("  \"1\"  "));
        QCOMPARE(settings.ReadInteger(SettingsKeys::ComboxIndex), 12);

        // Fewer templates leave no numbered key of the removed ones behind.
        QVERIFY(writeTemplates(settings, entries.mid(1, 1)));
        QCOMPARE(readTemplates(settings).entries, entries.mid(1, 1));
        QVERIFY(!readAll(path()).contains("Name2"));
    }

    void oldFile_hasNoTemplates()
    {
        QVERIFY(writeAll(path(), "[Form]\nLeft=1\n[Options]\nComboxIndex=0\n"));
        const StoredTemplates stored = readTemplates(IniSettings(path()));
        QVERIFY(stored.entries.isEmpty());
        QVERIFY(stored.faults.isEmpty());
        QCOMPARE(stored.formats.count(), 0);
    }

    // A hand-edited file: each unusable entry is one fault line and is skipped, the others
    // keep their order.
    void handEdited_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QStringList>("usable");
        QTest::addColumn<QString>("fault"); // empty: none

        const QByteArray good = "Name1=Good\nText1={R}\n";
        QTest::newRow("bad token, with its position")
            << good + "Name2=Bad\nText2=ab{X}\n"
            << QStringList{u"Good"_s}
            << QStringLiteral("the template \"Bad\" in the settings file is skipped: "
                              "position 4: Unknown token 'X'");
        QTest::newRow("built-in name, any case")
            << good + "Name2=CSS-Hex\nText2={R}\n"
            << QStringList{u"Good"_s}
            << QStringLiteral("the template \"CSS-Hex\" in the settings file is skipped: "
                              "\"CSS-Hex\" is the name of a built-in format");
        QTest::newRow("help is taken") << good + "Name2=help\nText2={R}\n"
                                       << QStringList{u"Good"_s} << QStringLiteral("help");
        QTest::newRow("second of a name")
            << good + "Name2=Good\nText2={G}\n"
            << QStringList{u"Good"_s} << QStringLiteral("exists already");
        QTest::newRow("no text") << good + "Name2=Alone\n"
                                 << QStringList{u"Good"_s} << QStringLiteral("\"Alone\"");
        QTest::newRow("no name") << good + "Text2={B}\n"
                                 << QStringList{u"Good"_s} << QStringLiteral("has no name");
        QTest::newRow("ordered by number, gaps and case allowed")
            << QByteArray("text9={B}\nNAME9=Nine\nName2=Two\nText2={G}\n")
            << QStringList{u"Two"_s, u"Nine"_s} << QString();
        QTest::newRow("names differ in case") << good + "Name2=good\nText2={G}\n"
                                              << QStringList{u"Good"_s, u"good"_s} << QString();
    }
    void handEdited()
    {
        QFETCH(QByteArray, section);
        QFETCH(QStringList, usable);
        QFETCH(QString, fault);
        QVERIFY(writeAll(path(), "[Templates]\n" + section));
        const StoredTemplates stored = readTemplates(IniSettings(path()));
        QCOMPARE(namesOf(stored.formats), usable);
        if (fault.isEmpty()) {
            QCOMPARE(stored.faults, QStringList());
        } else {
            QCOMPARE(stored.faults.size(), 1);
            QVERIFY2(stored.faults.first().contains(fault), qPrintable(stored.faults.first()));
        }
    }

    // The file keeps an unusable entry: through the other settings' writes and through a
    // write of the list it was read into.
    void brokenEntry_isKeptByEveryWrite()
    {
        const QByteArray content = "[Templates]\n; mine\nName1=Bad\nText1=\"{R\"\nName2=Good\n"
                                   "Text2={G}\nOther=kept\n[Options]\nComboxIndex=13\n";
        QVERIFY(writeAll(path(), content));
        IniSettings settings(path());
        QVERIFY(settings.WriteInteger(SettingsKeys::Left, 5));
        QVERIFY(readAll(path()).contains("Text1=\"{R\"\n"));

        const StoredTemplates stored = readTemplates(settings);
        QCOMPARE(stored.entries.size(), 2);
        QCOMPARE(stored.faults.size(), 1);
        QVERIFY(writeTemplates(settings, stored.entries));
        const StoredTemplates again = readTemplates(settings);
        QCOMPARE(again.entries, stored.entries);
        QCOMPARE(again.faults, stored.faults);
        QCOMPARE(settings.ReadString(QStringLiteral("Templates"), QStringLiteral("Other"), {}),
                 QStringLiteral("kept"));
        QCOMPARE(settings.ReadInteger(SettingsKeys::ComboxIndex), 13);
    }

private:
    QString path() const { return m_dir.filePath(QStringLiteral("Colvane.ini")); }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(tst_TemplateSettings)
#include "tst_TemplateSettings.moc"
