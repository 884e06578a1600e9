#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "colour/ExColor.h"
#include "exchange/PaletteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Colours = QVector<COLORREF>;

namespace {

const Colours someColours{RGB(70, 130, 180), RGB(255, 0, 0), 0, RGB(1, 2, 3)};

} // namespace

class tst_PaletteFile : public QObject
{
    Q_OBJECT
private slots:
    void formatOfName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("format");
        QTest::newRow("gpl") << QStringLiteral("/a/b.gpl") << int(PaletteFormat::Gpl);
        QTest::newRow("upper case") << QStringLiteral("B.ASE") << int(PaletteFormat::Ase);
        QTest::newRow("last extension") << QStringLiteral("x.css.scss") << int(PaletteFormat::Scss);
        QTest::newRow("txt") << QStringLiteral("list.txt") << int(PaletteFormat::Text);
        QTest::newRow("unknown") << QStringLiteral("list.kvc") << -1;
        QTest::newRow("none") << QStringLiteral("json") << -1;
        QTest::newRow("a hidden file") << QStringLiteral("dir/.gpl") << -1;
        QTest::newRow("a dot in the folder") << QStringLiteral("a.gpl/file") << -1;
    }

    void formatOfName()
    {
        QFETCH(QString, fileName);
        QFETCH(int, format);
        const std::optional<PaletteFormat> found = PaletteFormatOfFileName(fileName);
        QCOMPARE(found ? int(*found) : -1, format);
    }

    void formatNames()
    {
        QCOMPARE(PaletteFormatNames(), QStringList({"gpl", "ase", "css", "scss", "json", "txt"}));
        for (const QString &name : PaletteFormatNames())
            QVERIFY(PaletteFormatOfSuffix(QString(u'.' + name.toUpper())));
        QVERIFY(!PaletteFormatOfSuffix(u"kvc"));
    }

    // What the export writes, the import reads back: every format, top row first.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("gpl") << QStringLiteral("p.gpl") << int(PaletteFormat::Gpl);
        QTest::newRow("ase") << QStringLiteral("p.ase") << int(PaletteFormat::Ase);
        QTest::newRow("css") << QStringLiteral("p.css") << int(PaletteFormat::Css);
        QTest::newRow("scss") << QStringLiteral("p.scss") << int(PaletteFormat::Scss);
        QTest::newRow("json") << QStringLiteral("p.json") << int(PaletteFormat::Json);
        QTest::newRow("txt") << QStringLiteral("p.txt") << int(PaletteFormat::Text);
        // The content tells, whatever the name.
        QTest::newRow("a GIMP palette named .txt")
            << QStringLiteral("p.txt") << int(PaletteFormat::Gpl);
        QTest::newRow("swatches without extension")
            << QStringLiteral("p") << int(PaletteFormat::Ase);
    }

    void roundTrip()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QByteArray bytes = PaletteFile::encode(PaletteFormat(format), someColours,
                                                     TemplateFormats(), FormatCssRgb, u"p");
        QCOMPARE(PaletteFile::write(path, bytes), QString());
        const PaletteFile::ImportResult read = PaletteFile::read(path);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.colours, someColours);
        QCOMPARE(read.leftOut, 0);
    }

    void capsAtOneHundred()
    {
        QByteArray text;
        Colours first;
        for (int k = 0; k < 10000; ++k) {
            text += QByteArray::number(k % 256) + " 0 0\n";
            if (k < PaletteFile::MaxColours)
                first.append(RGB(k % 256, 0, 0));
        }
        const auto read = PaletteFile::decode(QStringLiteral("big.gpl"), "GIMP Palette\n" + text);
        QVERIFY(read.ok());
        QCOMPARE(read.colours, first);
        QCOMPARE(read.leftOut, 9900);
    }

    // The whole message names the file, where it went wrong and what is there.
    void faultMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("a bad line") << QStringLiteral("a.gpl") << QByteArray("GIMP Palette\n1 2\n")
                                    << QStringList{"\"a.gpl\", line 2: ", "\n“1 2”"};
        QTest::newRow("a .gpl that is not one")
            << QStringLiteral("a.gpl") << QByteArray("#ffffff\n")
            << QStringList{"\"a.gpl\", line 1: ", "“#ffffff”"};
        QTest::newRow("a .ase that is not one")
            << QStringLiteral("b.ase") << QByteArray("GIMP Palette\n")
            << QStringList{"\"b.ase\", byte 0: "};
        QTest::newRow("a .json that is not one") << QStringLiteral("c.json") << QByteArray("#fff")
                                                 << QStringList{"\"c.json\", line 1: "};
        QTest::newRow("empty") << QStringLiteral("d.txt") << QByteArray()
                               << QStringList{"\"d.txt\": the file is empty"};
        QTest::newRow("binary") << QStringLiteral("e.png")
                                << QByteArray("\x89PNG\r\n\x1a\n\0\0#fff", 13)
                                << QStringList{"\"e.png\", byte 8: "};
        QTest::newRow("text without colours") << QStringLiteral("f.txt") << QByteArray("hello\n")
                                              << QStringList{"\"f.txt\": no colour found"};
    }

    void faultMessage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, parts);
        const PaletteFile::ImportResult read = PaletteFile::decode(name, bytes);
        QVERIFY(!read.ok());
        QVERIFY(read.colours.isEmpty());
        for (const QString &part : parts)
            QVERIFY2(read.error.contains(part), qPrintable(read.error));
    }

    void onlyRegularFilesOfAFewMegabytes()
    {
        QTemporaryDir dir;
        QVERIFY(PaletteFile::read(dir.path()).error.contains(u"folder"));
        QVERIFY(PaletteFile::read(dir.filePath(QStringLiteral("missing.gpl")))
                    .error.contains(u"missing.gpl"));
        // A pipe with no writer would hold a plain open until one came.
        const QString fifo = dir.filePath(QStringLiteral("pipe.gpl"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(PaletteFile::read(fifo).error.contains(u"named pipe"));

        const QString big = dir.filePath(QStringLiteral("big.txt"));
        QVERIFY(writeBytes(big, "#fff\n"));
        QVERIFY(QFile::resize(big, PaletteFile::MaxBytes + 1));
        QVERIFY2(PaletteFile::read(big).error.contains(u"a palette file is at most 4"),
                 qPrintable(PaletteFile::read(big).error));
        QVERIFY(QFile::resize(big, PaletteFile::MaxBytes));
        QVERIFY(PaletteFile::read(big).error.contains(u"byte 5"));
    }

    // The write replaces the old file only when complete: one cut short leaves it as it was.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        QVERIFY(!PaletteFile::write(dir.filePath(QStringLiteral("no/p.gpl")), "x").isEmpty());
        const QString old = dir.filePath(QStringLiteral("p.gpl"));
        QVERIFY(writeBytes(old, "old"));
        {
            const FileSizeLimit full(10);
            QVERIFY(full.isSet());
            QVERIFY(!PaletteFile::write(old, QByteArray(100, 'n')).isEmpty());
        }
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("p.gpl")});
    }
};

QTEST_APPLESS_MAIN(tst_PaletteFile)
#include "tst_PaletteFile.moc"
