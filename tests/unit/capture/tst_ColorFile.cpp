#include "FileSizeLimit.h"
#include "capture/ColorFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Colours = QVector<COLORREF>;

namespace {

QByteArray lines(int count, const QByteArray &last = {})
{
    QByteArray bytes;
    for (int k = 0; k < count; ++k)
        bytes += QByteArray::number(k) + "\r\n";
    return bytes + last;
}

Colours firstHundred()
{
    Colours colours;
    for (int k = 0; k < ColorFile::MaxColours; ++k)
        colours.append(COLORREF(k));
    return colours;
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_ColorFile : public QObject
{
    Q_OBJECT
private slots:
    void encode_data()
    {
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty list is an empty file") << Colours{} << QByteArray();
        QTest::newRow("red over white")
            << Colours{255, 16777215} << QByteArray("255\r\n16777215\r\n");
        QTest::newRow("black") << Colours{0} << QByteArray("0\r\n");
        QTest::newRow("high byte never written") << Colours{0xFF000102} << QByteArray("258\r\n");
    }

    void encode()
    {
        QFETCH(Colours, colours);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ColorFile::encode(colours), bytes);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<qsizetype>("leftOut");
        QTest::addColumn<QString>("error");

        const QString none;
        QTest::newRow("empty file") << QByteArray() << Colours{} << qsizetype(0) << none;
        QTest::newRow("CR LF") << QByteArray("255\r\n16777215\r\n") << Colours{255, 16777215}
                               << qsizetype(0) << none;
        QTest::newRow("LF") << QByteArray("255\n16777215\n") << Colours{255, 16777215}
                            << qsizetype(0) << none;
        QTest::newRow("last line without end")
            << QByteArray("255\r\n16777215") << Colours{255, 16777215} << qsizetype(0) << none;
        QTest::newRow("hex forms")
            << QByteArray("$FF\r\nxff\r\nX100\r\n0x10000\r\n0XFFffFF\r\n")
            << Colours{255, 255, 256, 65536, 16777215} << qsizetype(0) << none;
        QTest::newRow("signs") << QByteArray("-1\r\n+5\r\n-$1\r\n-2147483648\r\n")
                               << Colours{16777215, 5, 16777215, 0} << qsizetype(0) << none;
        QTest::newRow("above 24 bits")
            << QByteArray("16777216\r\n16777471\r\n$7FFFFFFF\r\n$FFFFFFFF\r\n")
            << Colours{0, 255, 16777215, 16777215} << qsizetype(0) << none;
        QTest::newRow("leading blanks and zeros")
            << QByteArray("  42\r\n\t7\r\n007\r\n") << Colours{42, 7, 7} << qsizetype(0) << none;
        QTest::newRow("101 lines") << lines(101) << firstHundred() << qsizetype(1) << none;
        QTest::newRow("150 lines") << lines(150) << firstHundred() << qsizetype(50) << none;

        const auto bad = [](const char *line) {
            return QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(line));
        };
        QTest::newRow("letters after digits")
            << QByteArray("255\r\n12a\r\n") << Colours{} << qsizetype(0) << bad("12a");
        QTest::newRow("trailing blank")
            << QByteArray("42 \r\n") << Colours{} << qsizetype(0) << bad("42 ");
        QTest::newRow("empty line inside")
            << QByteArray("1\r\n\r\n2\r\n") << Colours{} << qsizetype(0) << bad("");
        QTest::newRow("blank line at the end")
            << QByteArray("1\n\n") << Colours{} << qsizetype(0) << bad("");
        QTest::newRow("prefix without digits")
            << QByteArray("0x\r\n") << Colours{} << qsizetype(0) << bad("0x");
        QTest::newRow("sign only") << QByteArray("-\r\n") << Colours{} << qsizetype(0) << bad("-");
        QTest::newRow("decimal beyond 32 bits")
            << QByteArray("2147483648\r\n") << Colours{} << qsizetype(0) << bad("2147483648");
        QTest::newRow("hex beyond 32 bits")
            << QByteArray("$100000000\r\n") << Colours{} << qsizetype(0) << bad("$100000000");
        QTest::newRow("text shown as written")
            << QByteArray("红色\r\n") << Colours{} << qsizetype(0) << bad("红色");
        // The lines past the hundredth are not loaded, yet a bad one still rejects the file.
        QTest::newRow("bad line past 100")
            << lines(149, "oops\r\n") << Colours{} << qsizetype(0) << bad("oops");
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Colours, colours);
        QFETCH(qsizetype, leftOut);
        QFETCH(QString, error);

        const ColorFile::ReadResult result = ColorFile::decode(bytes);
        QCOMPARE(result.error, error);
        QCOMPARE(result.colours, colours);
        QCOMPARE(result.leftOut, leftOut);
    }

    void writeThenRead_roundTripsExactBytes()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("list.kvc"));
        const Colours colours{255, 16777215, 0, 0x123456};
        QCOMPARE(ColorFile::write(name, colours), QString());
        QCOMPARE(contents(name), QByteArray("255\r\n16777215\r\n0\r\n1193046\r\n"));
        QCOMPARE(ColorFile::read(name).colours, colours);

        QCOMPARE(ColorFile::write(name, {}), QString());
        QCOMPARE(contents(name), QByteArray());
        const ColorFile::ReadResult empty = ColorFile::read(name);
        QVERIFY(empty.ok());
        QVERIFY(empty.colours.isEmpty());
    }

    void read_unopenableFileNamesFileAndReason()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.kvc"));
        QCOMPARE(ColorFile::read(missing).error,
                 QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));

        const ColorFile::ReadResult directory = ColorFile::read(dir.path());
        QVERIFY(directory.error.startsWith(
            QStringLiteral("Cannot open file \"%1\". ").arg(dir.path())));
        QVERIFY(directory.error.size() >
                QStringLiteral("Cannot open file \"%1\". ").arg(dir.path()).size());
    }

    // Root ignores permission bits, so these are failures that hold for any user.
    void write_failureReportsReasonAndKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("plain-file"));
        QVERIFY(writeBytes(blocker, "keep\r\n"));
        // The parent "directory" is a regular file: nothing can be created beside the target.
        const QString reason = ColorFile::write(blocker + QStringLiteral("/list.kvc"), {1, 2});
        QVERIFY(!reason.isEmpty());
        QCOMPARE(contents(blocker), QByteArray("keep\r\n"));

        // The kernel's own read-only files cannot be replaced even by root.
        const QString procFile = QStringLiteral("/proc/version");
        const QByteArray before = contents(procFile);
        QVERIFY(!ColorFile::write(procFile, {1}).isEmpty());
        QCOMPARE(contents(procFile), before);
    }

    // A write that fails midway (the disk fills up) must not touch the old file. A file
    // size limit makes the kernel cut the write short the way a full disk does; buffered,
    // Qt 6.4's QSaveFile lost that failure at its final flush and committed 64 bytes.
    void write_failingMidwayKeepsOldFileAndLeavesNoTemporary()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("list.kvc"));
        QVERIFY(writeBytes(name, "255\r\n"));

        Colours many(100, 16777215);
        QString reason;
        {
            const FileSizeLimit limit(64);
            QVERIFY(limit.isSet());
            reason = ColorFile::write(name, many);
        }

        QVERIFY2(!reason.isEmpty(), "a truncated write was reported as success");
        QCOMPARE(contents(name), QByteArray("255\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.kvc")});
    }
};

QTEST_GUILESS_MAIN(tst_ColorFile)
#include "tst_ColorFile.moc"
