#include "app/CommandLine.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_findsTheRequest_data();
    void parse_findsTheRequest();
    void parse_refusesWhatNobodyTakes_data();
    void parse_refusesWhatNobodyTakes();
    void texts_nameTheOptionsAndTheVersion();
    void formatOption_givesItsName_data();
    void formatOption_givesItsName();
    void deliveryOptions_sayWhereThePickGoes_data();
    void deliveryOptions_sayWhereThePickGoes();
    void exportOptions_giveTheFileAndTemplate_data();
    void exportOptions_giveTheFileAndTemplate();
};

void tst_CommandLine::parse_findsTheRequest_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineRequest>("request");
    const auto run = CommandLineRequest::Run, help = CommandLineRequest::Help,
               version = CommandLineRequest::Version, pick = CommandLineRequest::Pick;
    QTest::newRow("nothing") << QStringList{u"colvane"_s} << run;
    QTest::newRow("no program name") << QStringList{} << run;
    QTest::newRow("--help") << QStringList{u"colvane"_s, u"--help"_s} << help;
    QTest::newRow("-h") << QStringList{u"colvane"_s, u"-h"_s} << help;
    QTest::newRow("-?") << QStringList{u"colvane"_s, u"-?"_s} << help;
    QTest::newRow("--version") << QStringList{u"colvane"_s, u"--version"_s} << version;
    QTest::newRow("-v") << QStringList{u"colvane"_s, u"-v"_s} << version;
    QTest::newRow("first wins") << QStringList{u"colvane"_s, u"-v"_s, u"--help"_s} << version;
    QTest::newRow("help after --pick") << QStringList{u"colvane"_s, u"--pick"_s, u"-h"_s} << help;
    // Answered at once: what follows is not read.
    QTest::newRow("help before a fault")
        << QStringList{u"colvane"_s, u"--help"_s, u"--bogus"_s} << help;
    QTest::newRow("--pick") << QStringList{u"colvane"_s, u"--pick"_s} << pick;
    QTest::newRow("after Qt's options")
        << QStringList{u"colvane"_s, u"-display"_s, u":1"_s, u"--help"_s} << help;
    QTest::newRow("Qt's options are left alone")
        << QStringList{u"colvane"_s,     u"-platform"_s, u"offscreen"_s, u"--style=fusion"_s,
                       u"-stylesheet"_s, u"a.qss"_s,     u"-reverse"_s,  u"--sync"_s,
                       u"-session"_s,    u"1234"_s}
        << run;
    // A value that looks like an option is the value all the same, as Qt takes it.
    QTest::newRow("a value like an option")
        << QStringList{u"colvane"_s, u"-name"_s, u"--help"_s} << run;
    QTest::newRow("the program name is no option") << QStringList{u"--help"_s} << run;
    QTest::newRow("-- alone") << QStringList{u"colvane"_s, u"--"_s} << run;
    QTest::newRow("--history") << QStringList{u"colvane"_s, u"--history"_s, u"--format"_s, u"hex"_s}
                               << CommandLineRequest::History;
    QTest::newRow("--import FILE")
        << QStringList{u"colvane"_s, u"--import"_s, u"a.kvc"_s} << CommandLineRequest::Import;
    QTest::newRow("--import=FILE")
        << QStringList{u"colvane"_s, u"--import=a.kvc"_s} << CommandLineRequest::Import;
    QTest::newRow("--export FILE")
        << QStringList{u"colvane"_s, u"--export"_s, u"a.gpl"_s} << CommandLineRequest::Export;
    QTest::newRow("--export=FILE --template NAME")
        << QStringList{u"colvane"_s, u"--export=a.txt"_s, u"--template"_s, u"Swift"_s}
        << CommandLineRequest::Export;
}

void tst_CommandLine::parse_findsTheRequest()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, request);
    const ParsedCommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.request, request);
    QCOMPARE(line.fault(), QString());
}

// Once ignored, an unknown option started the window (or, with no display, left Qt to abort).
void tst_CommandLine::parse_refusesWhatNobodyTakes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fault");
    QTest::newRow("unknown option") << QStringList{u"colvane"_s, u"--bogus"_s}
                                    << u"unknown option \"--bogus\" (see colvane --help)"_s;
    QTest::newRow("no prefix match") << QStringList{u"colvane"_s, u"--helpme"_s}
                                     << u"unknown option \"--helpme\" (see colvane --help)"_s;
    QTest::newRow("unknown after --pick") << QStringList{u"colvane"_s, u"--pick"_s, u"-x"_s}
                                          << u"unknown option \"-x\" (see colvane --help)"_s;
    QTest::newRow("a fault before --help") << QStringList{u"colvane"_s, u"--bogus"_s, u"--help"_s}
                                           << u"unknown option \"--bogus\" (see colvane --help)"_s;
    QTest::newRow("Qt's option joined where Qt takes none")
        << QStringList{u"colvane"_s, u"--platform=xcb"_s}
        << u"unknown option \"--platform=xcb\" (see colvane --help)"_s;
    QTest::newRow("--format without its name")
        << QStringList{u"colvane"_s, u"--pick"_s, u"--format"_s}
        << u"option \"--format\" needs a value (see colvane --help)"_s;
    QTest::newRow("--format= without its name")
        << QStringList{u"colvane"_s, u"--pick"_s, u"--format="_s}
        << u"option \"--format\" needs a value (see colvane --help)"_s;
    QTest::newRow("--import without its file")
        << QStringList{u"colvane"_s, u"--import"_s}
        << u"option \"--import\" needs a value (see colvane --help)"_s;
    QTest::newRow("--export without its file")
        << QStringList{u"colvane"_s, u"--export"_s}
        << u"option \"--export\" needs a value (see colvane --help)"_s;
    QTest::newRow("--export= without its file")
        << QStringList{u"colvane"_s, u"--export="_s, u"a.gpl"_s}
        << u"option \"--export\" needs a value (see colvane --help)"_s;
    QTest::newRow("--template without its name")
        << QStringList{u"colvane"_s, u"--export"_s, u"a.txt"_s, u"--template"_s}
        << u"option \"--template\" needs a value (see colvane --help)"_s;
    QTest::newRow("--template= without its name")
        << QStringList{u"colvane"_s, u"--template="_s, u"--export"_s, u"a.txt"_s}
        << u"option \"--template\" needs a value (see colvane --help)"_s;
    QTest::newRow("Qt's option without its value")
        << QStringList{u"colvane"_s, u"-display"_s}
        << u"option \"-display\" needs a value (see colvane --help)"_s;
    QTest::newRow("an argument") << QStringList{u"colvane"_s, u"colours.kvc"_s}
                                 << u"unexpected argument \"colours.kvc\" (see colvane --help)"_s;
    QTest::newRow("after --") << QStringList{u"colvane"_s, u"--"_s, u"--help"_s}
                              << u"unexpected argument \"--help\" (see colvane --help)"_s;
}

void tst_CommandLine::parse_refusesWhatNobodyTakes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fault);
    const ParsedCommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.request, CommandLineRequest::Refused);
    QCOMPARE(line.fault(), fault);
}

void tst_CommandLine::texts_nameTheOptionsAndTheVersion()
{
    const QString help = HelpText(u"colvane"_s);
    QVERIFY(help.startsWith(u"Usage: colvane "_s));
    QVERIFY(help.contains(u"--help"_s) && help.contains(u"--version"_s));
    QVERIFY(help.contains(u"--copy"_s) && help.contains(u"--notify"_s));
    QVERIFY(help.contains(u"--export FILE"_s) && help.contains(u"--template NAME"_s));
    QVERIFY(help.endsWith(u'\n'));
    QCOMPARE(VersionText(u"1.4.6.133"_s), u"colvane 1.4.6.133\n"_s);
    QCOMPARE(VersionText(QString()), u"colvane\n"_s);
}

void tst_CommandLine::formatOption_givesItsName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<QString>("display");
    QTest::newRow("none") << QStringList{u"colvane"_s, u"--pick"_s} << std::optional<QString>()
                          << QString();
    QTest::newRow("separate") << QStringList{u"colvane"_s, u"--pick"_s, u"--format"_s, u"oklch"_s}
                              << std::optional<QString>(u"oklch"_s) << QString();
    QTest::newRow("joined") << QStringList{u"colvane"_s, u"--format=lab"_s, u"--pick"_s}
                            << std::optional<QString>(u"lab"_s) << QString();
    QTest::newRow("beside Qt's display")
        << QStringList{u"colvane"_s, u"--display"_s, u":3"_s, u"--pick"_s, u"--format"_s, u"hex"_s}
        << std::optional<QString>(u"hex"_s) << u":3"_s;
}

void tst_CommandLine::formatOption_givesItsName()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<QString>, name);
    QFETCH(QString, display);
    const ParsedCommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.format, name);
    QCOMPARE(line.display, display);
}

void tst_CommandLine::deliveryOptions_sayWhereThePickGoes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("notify");
    QTest::newRow("neither") << QStringList{u"colvane"_s, u"--pick"_s} << false << false;
    QTest::newRow("both, any order")
        << QStringList{u"colvane"_s, u"--notify"_s, u"--pick"_s, u"--copy"_s} << true << true;
    QTest::newRow("a format's name is no option")
        << QStringList{u"colvane"_s, u"--pick"_s, u"--format"_s, u"--copy"_s} << false << false;
    QTest::newRow("after --") << QStringList{u"colvane"_s, u"--pick"_s, u"--"_s, u"--notify"_s}
                              << false << false;
    QTest::newRow("no prefix match")
        << QStringList{u"colvane"_s, u"--pick"_s, u"--copyall"_s} << false << false;
}

void tst_CommandLine::deliveryOptions_sayWhereThePickGoes()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, copy);
    QFETCH(bool, notify);
    const PickDelivery delivery = ParseCommandLine(arguments).delivery;
    QCOMPARE(delivery.copy, copy);
    QCOMPARE(delivery.notify, notify);
}

void tst_CommandLine::exportOptions_giveTheFileAndTemplate_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<std::optional<QString>>("templateName");
    QTest::newRow("separate") << QStringList{u"colvane"_s, u"--export"_s, u"a.gpl"_s} << u"a.gpl"_s
                              << std::optional<QString>();
    QTest::newRow("joined, template first")
        << QStringList{u"colvane"_s, u"--template=Swift UI"_s, u"--export=b.swift"_s}
        << u"b.swift"_s << std::optional<QString>(u"Swift UI"_s);
    // A file or template name that looks like an option is the value all the same.
    QTest::newRow("values like options")
        << QStringList{u"colvane"_s, u"--export"_s, u"--help"_s, u"--template"_s, u"--pick"_s}
        << u"--help"_s << std::optional<QString>(u"--pick"_s);
    QTest::newRow("an equals sign in the value") << QStringList{u"colvane"_s, u"--export=a=b.css"_s}
                                                 << u"a=b.css"_s << std::optional<QString>();
}

void tst_CommandLine::exportOptions_giveTheFileAndTemplate()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(std::optional<QString>, templateName);
    const ParsedCommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.request, CommandLineRequest::Export);
    QCOMPARE(line.exportFile, file);
    QCOMPARE(line.templateName, templateName);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
