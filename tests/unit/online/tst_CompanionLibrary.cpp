/*
 * Checks that checkCompanionLibrary turns what it finds in a folder into the right
 * CompanionResult. Prepared folders beside the test program cover an answer of online or offline,
 * a missing export and an absent folder; a temporary folder covers a file that cannot be loaded.
 * The last test uses the library in the program's own folder.
 */
#include "online/CompanionLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(CompanionResult)

// The stand-in libraries are built next to the tests, one folder each.
static QString fixtureDir(const char *name)
{
    return QCoreApplication::applicationDirPath() + u"/kvline-fixtures/" + QLatin1String(name);
}

class tst_CompanionLibrary : public QObject
{
    Q_OBJECT
private slots:
    void check_reportsWhatTheLibrarySays_data();
    void check_reportsWhatTheLibrarySays();
    void check_brokenFileInProgramDir_isMissing();
    void check_realLibrary_answers();
};

void tst_CompanionLibrary::check_reportsWhatTheLibrarySays_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<CompanionResult>("result");
    QTest::newRow("online") << fixtureDir("online") << CompanionResult::Online;
    QTest::newRow("offline") << fixtureDir("offline") << CompanionResult::Offline;
    QTest::newRow("export missing") << fixtureDir("noexport") << CompanionResult::ExportMissing;
    QTest::newRow("no such folder") << fixtureDir("absent") << CompanionResult::Missing;
}

void tst_CompanionLibrary::check_reportsWhatTheLibrarySays()
{
    QFETCH(QString, dir);
    QTEST(checkCompanionLibrary(dir), "result");
}

void tst_CompanionLibrary::check_brokenFileInProgramDir_isMissing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile broken(dir.filePath(QStringLiteral("libKVline.so")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The file exists under the expected name but is no loadable library, and the result must be
    // the same as for no file.
    broken.write("not a shared object\n");
    broken.close();
    QCOMPARE(checkCompanionLibrary(dir.path()), CompanionResult::Missing);
}

void tst_CompanionLibrary::check_realLibrary_answers()
{
    const CompanionResult result = checkCompanionLibrary(QCoreApplication::applicationDirPath());
    // Whether the machine is online is unknown here, so both answers pass; a failure to load or to
    // find the export does not.
    QVERIFY(result == CompanionResult::Online || result == CompanionResult::Offline);
}

QTEST_GUILESS_MAIN(tst_CompanionLibrary)
#include "tst_CompanionLibrary.moc"
