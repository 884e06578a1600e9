#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "OddFiles.h"
#include "capture/ColorFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Colours = QVector<COLORREF>;
using namespace Qt::StringLiterals;

namespace {

// Builds count lines holding 0 to count - 1, then appends last exactly as given: lines(2, "x") is
// "0\r\n1\r\nx".
QByteArray lines(int count, const QByteArray &last = {})
{
    QByteArray bytes;
    for (int k = 0; k < count; ++k)
        bytes += QByteArray::number(k) + "\r\n";
    return bytes + last;
}

// What decoding lines(n) must give for any n of 100 or more: the colours 0 to 99, since line k
// holds the number k.
Colours firstHundred()
{
    Colours colours;
    for (int k = 0; k < ColorFile::MaxColours; ++k)
        colours.append(COLORREF(k));
    return colours;
}

// The rows of what may stand at a colour file's name, and the reason a read or write gives.
void oddFiles(bool reading)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: read or written as a colour file
    const QString pipe = QStringLiteral("It is a named pipe, not a file");
    QTest::newRow("plain file") << "plain"
                                << "";
    QTest::newRow("link to a plain file") << "link to plain"
                                          << "";
    QTest::newRow("named pipe") << "pipe" << pipe;
    QTest::newRow("link to a named pipe") << "link to pipe" << pipe;
    QTest::newRow("endless pipe") << "endless pipe" << pipe;
    QTest::newRow("folder") << "folder"
                            << "It is a folder, not a file";
    QTest::newRow("link to a device") << "link to device"
                                      << "It is a device, not a file";
    if (reading)
        QTest::newRow("too large") << "too large"
                                   << "It is 2.0 MB; a colour file is at most 1.0 MB";
}

// One of those kinds at a name: the thing itself there, or at the end of a link from it.
struct OddFile
{
    QString node;
    mode_t type = S_IFREG;
    bool skipped = false;
    std::unique_ptr<OddFiles::EndlessPipe> endless;

    bool make(const QTemporaryDir &dir, const QString &kind, const QString &name)
    {
        const bool linked = kind.startsWith(QLatin1String("link"));
        node = linked ? dir.filePath(QStringLiteral("target")) : name;
        if (!makeNode(kind))
            return skipped;
        return !linked || QFile::link(node, name);
    }

private:
    bool makeNode(const QString &kind)
    {
        if (kind == u"endless pipe") {
            type = S_IFIFO;
            endless = std::make_unique<OddFiles::EndlessPipe>(node);
            return endless->isMade();
        }
        if (kind.endsWith(QLatin1String("pipe"))) {
            type = S_IFIFO;
            return OddFiles::makePipe(node);
        }
        if (kind == u"folder") {
            type = S_IFDIR;
            return QDir().mkdir(node);
        }
        if (kind.endsWith(QLatin1String("device"))) {
            type = S_IFCHR;
            skipped = !OddFiles::makeNullDevice(node);
            return !skipped;
        }
        if (kind == u"too large") {
            QFile file(node);
            return file.open(QIODevice::WriteOnly) && file.resize(2 * 1024 * 1024);
        }
        return writeBytes(node, "255\r\n65280\r\n");
    }
};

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
        // Red is the low byte of a COLORREF, so pure red is 255, and white is 0xFFFFFF = 16777215.
        QTest::newRow("red over white")
            << Colours{255, 16777215} << QByteArray("255\r\n16777215\r\n");
        QTest::newRow("black") << Colours{0} << QByteArray("0\r\n");
        // Only the low 24 bits are written: 0xFF000102 becomes 0x000102 = 258.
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

        // The error names the file and the bad line by its number.
        const auto bad = [](int number, const QString &line) {
            return QStringLiteral("Cannot open file \"list.kvc\". Line %1: '%2' is not a valid "
                                  "integer value")
                .arg(QString::number(number), line);
        };
        QTest::newRow("letters after digits")
            << QByteArray("255\r\n12a\r\n") << Colours{} << qsizetype(0) << bad(2, "12a");
        QTest::newRow("trailing blank")
            << QByteArray("42 \r\n") << Colours{} << qsizetype(0) << bad(1, "42 ");
        QTest::newRow("empty line inside")
            << QByteArray("1\r\n\r\n2\r\n") << Colours{} << qsizetype(0) << bad(2, "");
        QTest::newRow("blank line at the end")
            << QByteArray("1\n\n") << Colours{} << qsizetype(0) << bad(2, "");
        QTest::newRow("prefix without digits")
            << QByteArray("0x\r\n") << Colours{} << qsizetype(0) << bad(1, "0x");
        QTest::newRow("sign only")
            << QByteArray("-\r\n") << Colours{} << qsizetype(0) << bad(1, "-");
        QTest::newRow("decimal beyond 32 bits")
            << QByteArray("2147483648\r\n") << Colours{} << qsizetype(0) << bad(1, "2147483648");
        QTest::newRow("hex beyond 32 bits")
            << QByteArray("$100000000\r\n") << Colours{} << qsizetype(0) << bad(1, "$100000000");
        QTest::newRow("text shown as written")
            << QByteArray("红色\r\n") << Colours{} << qsizetype(0) << bad(1, u"红色"_s);
        QTest::newRow("full-width digits")
            << QByteArray("１２\r\n") << Colours{} << qsizetype(0) << bad(1, u"１２"_s);
        // The lines past the hundredth are not loaded, yet a bad one still rejects the file.
        QTest::newRow("bad line past 100")
            << lines(149, "oops\r\n") << Colours{} << qsizetype(0) << bad(150, "oops");
        // A minified text opened by mistake: the error box laid out all of its one line.
        const QByteArray longLine = "var a=" + QByteArray(3 * 1024 * 1024, 'x');
        QTest::newRow("long line quoted by its start")
            << longLine << Colours{} << qsizetype(0)
            << bad(1, QString::fromLatin1(longLine.left(80)) + u'…');
        QTest::newRow("81 characters cut to 80")
            << QByteArray(80, '7') + 'x' << Colours{} << qsizetype(0)
            << bad(1, QString(80, u'7') + u'…');
        const QByteArray eighty = QByteArray(79, '7') + 'x';
        QTest::newRow("eighty characters quoted whole")
            << eighty << Colours{} << qsizetype(0) << bad(1, QString::fromLatin1(eighty));
        // Cut before the character that does not fit, never inside it.
        const QString wide = QString(79, u'a') + u"😀😀"_s;
        QTest::newRow("not cut inside a character")
            << wide.toUtf8() << Colours{} << qsizetype(0) << bad(1, QString(79, u'a') + u'…');
        QTest::newRow("byte order mark, as a text conversion takes it")
            << QByteArray("\xEF\xBB\xBF"
                          "255\r\n")
            << Colours{255} << qsizetype(0) << QString();
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Colours, colours);
        QFETCH(qsizetype, leftOut);
        QFETCH(QString, error);

        const ColorFile::ReadResult result = ColorFile::decode(bytes, QStringLiteral("list.kvc"));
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
        // 0x123456 comes out in decimal as 1193046.
        QCOMPARE(contents(name), QByteArray("255\r\n16777215\r\n0\r\n1193046\r\n"));
        QCOMPARE(ColorFile::read(name).colours, colours);

        // Writing an empty list over a full file must leave zero bytes, and reading that back is a
        // success with no colours, not an error.
        QCOMPARE(ColorFile::write(name, {}), QString());
        QCOMPARE(contents(name), QByteArray());
        const ColorFile::ReadResult empty = ColorFile::read(name);
        QVERIFY(empty.ok());
        QVERIFY(empty.colours.isEmpty());
    }

    void read_missingFileNamesFileAndReason()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.kvc"));
        QCOMPARE(ColorFile::read(missing).error,
                 QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    }

    void read_onlyAPlainFile_data() { oddFiles(true); }

    // A pipe blocked the window in open() (and SIGTERM with it); an endless one (a device
    // such as /dev/zero) was read until memory ran out and the unsaved list was lost with it.
    void read_onlyAPlainFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("list.kvc"));
        OddFile odd;
        QVERIFY(odd.make(dir, kind, name));
        if (odd.skipped)
            QSKIP("only root makes a device node");
        ColorFile::ReadResult result;
        QVERIFY2(OddFiles::returnsWithin(5000, name, [&] { result = ColorFile::read(name); }),
                 "the read blocked");
        if (reason.isEmpty()) {
            QCOMPARE(result.error, QString());
            QCOMPARE(result.colours, (Colours{255, 65280}));
        } else {
            QCOMPARE(result.error, QStringLiteral("Cannot open file \"%1\". %2").arg(name, reason));
        }
    }

    void write_onlyOverAPlainFile_data() { oddFiles(false); }

    // The save renamed its file over whatever was there or at the link's end: a pipe, or as
    // root a device node, became a plain file.
    void write_onlyOverAPlainFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("list.kvc"));
        OddFile odd;
        QVERIFY(odd.make(dir, kind, name));
        if (odd.skipped)
            QSKIP("only root makes a device node");
        QString written;
        QVERIFY2(
            OddFiles::returnsWithin(5000, name, [&] { written = ColorFile::write(name, {7}); }),
            "the save blocked");
        QCOMPARE(written, reason);
        QCOMPARE(QFileInfo(name).isSymLink(), odd.node != name);
        if (reason.isEmpty())
            QCOMPARE(contents(odd.node), QByteArray("7\r\n"));
        else
            QVERIFY2(OddFiles::isKind(odd.node, odd.type), "it was replaced");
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
