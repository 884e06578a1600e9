#include "FileBytes.h"
#include "StandardErrorCapture.h"
#include "app/HistoryCommand.h"
#include "colour/ExColor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The settings and the history of a test of its own.
struct Files
{
    QTemporaryDir dir;
    HistoryCommandSetup setup{dir.filePath(u"Colvane.ini"_s),
                              dir.filePath(u"data/Colvane/history.kvc"_s)};
    QString colourFile(const QByteArray &bytes, const QString &baseName = u"import.kvc"_s) const
    {
        const QString name = dir.filePath(baseName);
        return writeBytes(name, bytes) ? name : QString();
    }
};

// Standard output as a file, read back after the command.
QByteArray printed(const Files &files, int format, int *status)
{
    const QString name = files.dir.filePath(u"out.txt"_s);
    std::FILE *out = std::fopen(QFile::encodeName(name).constData(), "w");
    *status = printHistory(files.setup, TemplateFormats(), format, out);
    std::fclose(out);
    return contents(name);
}

} // namespace

class tst_HistoryCommand : public QObject
{
    Q_OBJECT
private slots:
    void print_newestFirstInTheFormat_data()
    {
        QTest::addColumn<QByteArray>("history"); // "-": no file
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("RGB") << QByteArray("16711680\r\n255\r\n") << int(FormatRGB)
                             << QByteArray("0,0,255\n255,0,0\n");
        QTest::newRow("HTML") << QByteArray("255\r\n") << int(FormatHTML)
                              << QByteArray("#FF0000\n");
        QTest::newRow("no history yet") << QByteArray("-") << int(FormatRGB) << QByteArray();
    }

    void print_newestFirstInTheFormat()
    {
        QFETCH(QByteArray, history);
        QFETCH(int, format);
        QFETCH(QByteArray, output);
        Files files;
        if (history != "-")
            QVERIFY(writeBytes(files.setup.historyPath, history));
        int status = -1;
        QCOMPARE(printed(files, format, &status), output);
        QCOMPARE(status, 0);
    }

    // A script must not take a cut-short list for the whole one.
    void print_failedWriteExitsOne()
    {
        Files files;
        QVERIFY(writeBytes(files.setup.historyPath, "255\r\n"));
        std::FILE *full = std::fopen("/dev/full", "w");
        QVERIFY(full);
        StandardErrorCapture errors;
        QCOMPARE(printHistory(files.setup, TemplateFormats(), FormatRGB, full), 1);
        std::fclose(full);
        QVERIFY2(errors.text().contains(u"standard output"_s), "the failure was not said");
    }

    void print_refusesAnUnkeptOrDamagedHistory_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<QString>("said");
        QTest::newRow("turned off") << QByteArray("[Options]\r\nKeepHistory=0\r\n")
                                    << QByteArray("255\r\n") << u"保存取色历史"_s;
        QTest::newRow("damaged") << QByteArray() << QByteArray("255\r\nred\r\n") << u"'red'"_s;
    }

    void print_refusesAnUnkeptOrDamagedHistory()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, history);
        QFETCH(QString, said);
        Files files;
        QVERIFY(writeBytes(files.setup.settingsPath, settings));
        QVERIFY(writeBytes(files.setup.historyPath, history));
        int status = -1;
        StandardErrorCapture errors;
        QCOMPARE(printed(files, FormatRGB, &status), QByteArray());
        QCOMPARE(status, 1);
        QVERIFY2(errors.text().contains(said), qPrintable(said));
        // Only read: the window is the one that sets a damaged file aside.
        QCOMPARE(contents(files.setup.historyPath), history);
    }

    void import_addsTheFileOnTop()
    {
        Files files;
        QVERIFY(writeBytes(files.setup.historyPath, "1\r\n2\r\n"));
        QCOMPARE(importIntoHistory(files.setup, files.colourFile("7\r\n$FF\r\n")), 0);
        QCOMPARE(contents(files.setup.historyPath), QByteArray("7\r\n255\r\n1\r\n2\r\n"));
        QVERIFY(!QFile::exists(files.setup.historyPath + u".lock"_s));
    }

    void import_readsPalettesAndNumbersByAnyName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("history");
        QTest::newRow("GIMP palette")
            << u"a.gpl"_s << QByteArray("GIMP Palette\n0 0 255 blue\n7 0 0\n")
            << QByteArray("16711680\r\n7\r\n1\r\n");
        QTest::newRow("style sheet")
            << u"a.css"_s << QByteArray(":root { --a: #f00; }\n") << QByteArray("255\r\n1\r\n");
        // The window's Delphi format, one value a line.
        QTest::newRow("numbers by another name")
            << u"a.txt"_s << QByteArray("$00FF0000\n$00000007\n")
            << QByteArray("16711680\r\n7\r\n1\r\n");
    }

    void import_readsPalettesAndNumbersByAnyName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, history);
        Files files;
        QVERIFY(writeBytes(files.setup.historyPath, "1\r\n"));
        QCOMPARE(importIntoHistory(files.setup, files.colourFile(file, name)), 0);
        QCOMPARE(contents(files.setup.historyPath), history);
    }

    void import_intoNoHistoryYetMakesIt()
    {
        Files files;
        QCOMPARE(importIntoHistory(files.setup, files.colourFile("7\r\n")), 0);
        QCOMPARE(contents(files.setup.historyPath), QByteArray("7\r\n"));
    }

    void import_failureLeavesTheHistoryAsItWas_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("file"); // "bad": a damaged colour file, "": no name
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("damaged file") << QByteArray() << u"bad"_s << 1 << u"'white'"_s;
        QTest::newRow("damaged palette") << QByteArray() << u"bad.gpl"_s << 1 << u"line 2"_s;
        QTest::newRow("missing file")
            << QByteArray() << u"/nonexistent/a.kvc"_s << 1 << u"/nonexistent/a.kvc"_s;
        QTest::newRow("no file name") << QByteArray() << QString() << 2 << u"--import"_s;
        QTest::newRow("history off")
            << QByteArray("[Options]\r\nKeepHistory=0\r\n") << u"bad"_s << 1 << u"保存取色历史"_s;
    }

    void import_failureLeavesTheHistoryAsItWas()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, file);
        QFETCH(int, status);
        QFETCH(QString, said);
        Files files;
        QVERIFY(writeBytes(files.setup.settingsPath, settings));
        QVERIFY(writeBytes(files.setup.historyPath, "1\r\n"));
        const QString name = file == u"bad"       ? files.colourFile("5\r\nwhite\r\n")
                             : file == u"bad.gpl" ? files.colourFile("GIMP Palette\n1 2\n", file)
                                                  : file;
        StandardErrorCapture errors;
        QCOMPARE(importIntoHistory(files.setup, name), status);
        QVERIFY2(errors.text().contains(said), qPrintable(said));
        QCOMPARE(contents(files.setup.historyPath), QByteArray("1\r\n"));
    }

    void import_damagedHistoryIsKeptAsideAndBegunAnew()
    {
        Files files;
        QVERIFY(writeBytes(files.setup.historyPath, "1\r\nx\r\n"));
        StandardErrorCapture errors;
        QCOMPARE(importIntoHistory(files.setup, files.colourFile("7\r\n")), 0);
        QVERIFY(errors.text().contains(u"history.kvc.bad"_s));
        QCOMPARE(contents(files.setup.historyPath), QByteArray("7\r\n"));
        QCOMPARE(contents(files.setup.historyPath + u".bad"_s), QByteArray("1\r\nx\r\n"));
    }

    void export_failureWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<QString>("file");         // in the test's folder
        QTest::addColumn<QString>("templateName"); // empty: none
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        const QByteArray kept("255\r\n"), off("[Options]\r\nKeepHistory=0\r\n");
        QTest::newRow("unknown extension") << QByteArray() << kept << u"out.pdf"_s << QString() << 2
                                           << u".gpl, .ase, .css, .scss, .json, .txt"_s;
        QTest::newRow("no extension")
            << QByteArray() << kept << u"out"_s << QString() << 2 << u"/out\""_s;
        QTest::newRow("template name in another case")
            << QByteArray() << kept << u"out.txt"_s << u"swift"_s << 2 << u"\"swift\""_s;
        QTest::newRow("history off")
            << off << kept << u"out.gpl"_s << QString() << 1 << u"保存取色历史"_s;
        QTest::newRow("damaged history") << QByteArray() << QByteArray("255\r\nred\r\n")
                                         << u"out.gpl"_s << QString() << 1 << u"'red'"_s;
        QTest::newRow("no such folder") << QByteArray() << kept << u"missing/out.gpl"_s
                                        << u"Swift"_s << 1 << u"missing/out.gpl"_s;
    }

    void export_failureWritesNothing()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, history);
        QFETCH(QString, file);
        QFETCH(QString, templateName);
        QFETCH(int, status);
        QFETCH(QString, said);
        Files files;
        QVERIFY(writeBytes(files.setup.settingsPath, settings));
        QVERIFY(writeBytes(files.setup.historyPath, history));
        const QString target = files.dir.filePath(file);
        QFile earlier(target);
        const bool there = earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7;
        earlier.close();
        const HistoryExport request{
            target, templateName.isEmpty() ? std::nullopt : std::optional(templateName), FormatRGB};
        StandardErrorCapture errors;
        QCOMPARE(exportHistory(files.setup, swiftTemplate(), request), status);
        QVERIFY2(errors.text().contains(said), qPrintable(said));
        QCOMPARE(QFileInfo::exists(target), there);
        if (there)
            QCOMPARE(contents(target), QByteArray("earlier"));
    }

private:
    static TemplateFormats swiftTemplate()
    {
        std::vector<TemplateFormats::Template> templates;
        templates.push_back(
            {u"Swift"_s, u"{RR}"_s, std::get<ColourTemplate>(ColourTemplate::compile(u"{RR}"))});
        return TemplateFormats(std::move(templates));
    }
};

QTEST_GUILESS_MAIN(tst_HistoryCommand)
#include "tst_HistoryCommand.moc"
