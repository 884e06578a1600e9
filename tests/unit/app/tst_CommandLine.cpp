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

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
