#include "app/CommandLine.h"

#include <QTest>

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
    QTest::newRow("nothing") << QStringList{u"colvane"_qs} << run;
    QTest::newRow("no program name") << QStringList{} << run;
    QTest::newRow("--help") << QStringList{u"colvane"_qs, u"--help"_qs} << help;
    QTest::newRow("-h") << QStringList{u"colvane"_qs, u"-h"_qs} << help;
    QTest::newRow("-?") << QStringList{u"colvane"_qs, u"-?"_qs} << help;
    QTest::newRow("--version") << QStringList{u"colvane"_qs, u"--version"_qs} << version;
    QTest::newRow("-v") << QStringList{u"colvane"_qs, u"-v"_qs} << version;
    QTest::newRow("first wins") << QStringList{u"colvane"_qs, u"-v"_qs, u"--help"_qs} << version;
    QTest::newRow("after Qt's options")
        << QStringList{u"colvane"_qs, u"-display"_qs, u":1"_qs, u"--help"_qs} << help;
    QTest::newRow("Qt's options are left alone")
        << QStringList{u"colvane"_qs, u"-platform"_qs, u"offscreen"_qs} << run;
    QTest::newRow("the program name is no option") << QStringList{u"--help"_qs} << run;
    QTest::newRow("after --") << QStringList{u"colvane"_qs, u"--"_qs, u"--help"_qs} << run;
    QTest::newRow("no prefix match") << QStringList{u"colvane"_qs, u"--helpme"_qs} << run;
}

void tst_CommandLine::parse_findsTheFirstAnsweredOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, request);
    QCOMPARE(ParseCommandLine(arguments), request);
}

void tst_CommandLine::texts_nameTheOptionsAndTheVersion()
{
    const QString help = HelpText(u"colvane"_qs);
    QVERIFY(help.startsWith(u"Usage: colvane "_qs));
    QVERIFY(help.contains(u"--help"_qs) && help.contains(u"--version"_qs));
    QVERIFY(help.endsWith(u'\n'));
    QCOMPARE(VersionText(u"1.4.6.133"_qs), u"colvane 1.4.6.133\n"_qs);
    QCOMPARE(VersionText(QString()), u"colvane\n"_qs);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
