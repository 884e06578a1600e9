#include "app/CommandLine.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_findsTheFirstAnsweredOption_data();
    void parse_findsTheFirstAnsweredOption();
    void texts_nameTheOptionsAndTheVersion();
    void formatOption_givesItsName_data();
    void formatOption_givesItsName();
};

void tst_CommandLine::parse_findsTheFirstAnsweredOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineRequest>("request");
    const auto run = CommandLineRequest::Run, help = CommandLineRequest::Help,
               version = CommandLineRequest::Version;
    QTest::newRow("nothing") << QStringList{u"colvane"_s} << run;
    QTest::newRow("no program name") << QStringList{} << run;
    QTest::newRow("--help") << QStringList{u"colvane"_s, u"--help"_s} << help;
    QTest::newRow("-h") << QStringList{u"colvane"_s, u"-h"_s} << help;
    QTest::newRow("-?") << QStringList{u"colvane"_s, u"-?"_s} << help;
    QTest::newRow("--version") << QStringList{u"colvane"_s, u"--version"_s} << version;
    QTest::newRow("-v") << QStringList{u"colvane"_s, u"-v"_s} << version;
    QTest::newRow("first wins") << QStringList{u"colvane"_s, u"-v"_s, u"--help"_s} << version;
    QTest::newRow("after Qt's options")
        << QStringList{u"colvane"_s, u"-display"_s, u":1"_s, u"--help"_s} << help;
    QTest::newRow("Qt's options are left alone")
        << QStringList{u"colvane"_s, u"-platform"_s, u"offscreen"_s} << run;
    QTest::newRow("the program name is no option") << QStringList{u"--help"_s} << run;
    QTest::newRow("after --") << QStringList{u"colvane"_s, u"--"_s, u"--help"_s} << run;
    QTest::newRow("no prefix match") << QStringList{u"colvane"_s, u"--helpme"_s} << run;
    QTest::newRow("--history") << QStringList{u"colvane"_s, u"--history"_s, u"--format"_s, u"hex"_s}
                               << CommandLineRequest::History;
    QTest::newRow("--import FILE")
        << QStringList{u"colvane"_s, u"--import"_s, u"a.kvc"_s} << CommandLineRequest::Import;
    QTest::newRow("--import=FILE")
        << QStringList{u"colvane"_s, u"--import=a.kvc"_s} << CommandLineRequest::Import;
}

void tst_CommandLine::parse_findsTheFirstAnsweredOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, request);
    QCOMPARE(ParseCommandLine(arguments), request);
}

void tst_CommandLine::texts_nameTheOptionsAndTheVersion()
{
    const QString help = HelpText(u"colvane"_s);
    QVERIFY(help.startsWith(u"Usage: colvane "_s));
    QVERIFY(help.contains(u"--help"_s) && help.contains(u"--version"_s));
    QVERIFY(help.endsWith(u'\n'));
    QCOMPARE(VersionText(u"1.4.6.133"_s), u"colvane 1.4.6.133\n"_s);
    QCOMPARE(VersionText(QString()), u"colvane\n"_s);
}

void tst_CommandLine::formatOption_givesItsName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<QString>>("name");
    QTest::newRow("none") << QStringList{u"colvane"_s, u"--pick"_s} << std::optional<QString>();
    QTest::newRow("separate") << QStringList{u"colvane"_s, u"--pick"_s, u"--format"_s, u"oklch"_s}
                              << std::optional<QString>(u"oklch"_s);
    QTest::newRow("joined") << QStringList{u"colvane"_s, u"--format=lab"_s, u"--pick"_s}
                            << std::optional<QString>(u"lab"_s);
    QTest::newRow("missing name") << QStringList{u"colvane"_s, u"--pick"_s, u"--format"_s}
                                  << std::optional<QString>(QString());
    QTest::newRow("after --") << QStringList{u"colvane"_s, u"--"_s, u"--format"_s, u"hex"_s}
                              << std::optional<QString>();
}

void tst_CommandLine::formatOption_givesItsName()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<QString>, name);
    QCOMPARE(FormatOption(arguments), name);
    // --import's file is found the same way, and is no format.
    QStringList asImport = arguments;
    asImport.replaceInStrings(u"--format"_s, u"--import"_s);
    QCOMPARE(ImportOption(asImport), name);
    QCOMPARE(FormatOption(asImport), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
