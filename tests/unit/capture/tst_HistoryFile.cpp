#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "capture/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Colours = QVector<COLORREF>;
using namespace Qt::StringLiterals;

namespace {

// Puts in place of the history what a test asks for: nothing, bytes, a folder, or a link to
// itself, which not even root can read (the tests run as root, past every permission).
enum class Place
{
    Nothing,
    Bytes,
    Folder,
    LinkLoop
};

bool place(const QString &path, Place what, const QByteArray &bytes = {})
{
    switch (what) {
    case Place::Nothing:
        return true;
    case Place::Bytes:
        return writeBytes(path, bytes);
    case Place::Folder:
        return QDir().mkpath(path) && writeBytes(path + u"/inside"_s, "kept");
    case Place::LinkLoop:
        return QFile::link(path, path);
    }
    return false;
}

} // namespace

class tst_HistoryFile : public QObject
{
    Q_OBJECT
private slots:
    void defaultPath_takesAnAbsoluteXdgDataHomeOnly_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("path"); // %1: the home folder
        QTest::newRow("absolute") << QByteArray("/data/here")
                                  << u"/data/here/Colvane/history.kvc"_s;
        QTest::newRow("relative counts as unset")
            << QByteArray("data/here") << u"%1/.local/share/Colvane/history.kvc"_s;
        QTest::newRow("unset") << QByteArray() << u"%1/.local/share/Colvane/history.kvc"_s;
    }

    void defaultPath_takesAnAbsoluteXdgDataHomeOnly()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, path);
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        if (xdg.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdg);
        const QString found = HistoryFile::defaultPath();
        qputenv("XDG_DATA_HOME", saved);
        QCOMPARE(found, path.contains(u'%') ? path.arg(QDir::homePath()) : path);
    }

    void read_data()
    {
        QTest::addColumn<Place>("what");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<QString>("fault"); // what it contains
        QTest::newRow("no file: an empty history")
            << Place::Nothing << QByteArray() << true << Colours{} << QString();
        QTest::newRow("empty file")
            << Place::Bytes << QByteArray() << true << Colours{} << QString();
        QTest::newRow("two rows") << Place::Bytes << QByteArray("255\r\n65280\r\n") << true
                                  << Colours{255, 65280} << QString();
        QTest::newRow("damaged") << Place::Bytes << QByteArray("255\r\nblue\r\n") << false
                                 << Colours{} << u"'blue'"_s;
        QTest::newRow("a folder in its place")
            << Place::Folder << QByteArray() << false << Colours{} << u"folder"_s;
        QTest::newRow("unreadable")
            << Place::LinkLoop << QByteArray() << false << Colours{} << u"symbolic links"_s;
    }

    void read()
    {
        QFETCH(Place, what);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, usable);
        QFETCH(Colours, colours);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"history.kvc"_s);
        QVERIFY(place(path, what, bytes));

        const HistoryFile::Contents read = HistoryFile::read(path);

        QCOMPARE(read.usable(), usable);
        QCOMPARE(read.colours, colours);
        QVERIFY2(read.fault.contains(fault), qPrintable(read.fault));
        QCOMPARE(read.bytes.has_value(), usable && what != Place::Nothing);
    }

    // An earlier fault's file is never written over: the next free name takes the new one.
    void setAside_neverOverAnEarlierOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"history.kvc"_s);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(place(path, k == 1 ? Place::Folder : Place::Bytes, QByteArray::number(k)));
            const HistoryFile::SetAside aside = HistoryFile::setAside(path);
            QCOMPARE(aside.error, QString());
            const QString name = path + (k == 0 ? u".bad"_s : u".bad."_s + QString::number(k));
            QCOMPARE(aside.name, name);
        }
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(contents(path + u".bad"_s), QByteArray("0"));
        QCOMPARE(contents(path + u".bad.1/inside"_s), QByteArray("kept"));
        QCOMPARE(contents(path + u".bad.2"_s), QByteArray("2"));

        // A link is moved as the link it is.
        QVERIFY(place(path, Place::LinkLoop));
        QCOMPARE(HistoryFile::setAside(path).name, path + u".bad.3"_s);
        QVERIFY(QFileInfo(path + u".bad.3"_s).isSymLink());
    }

    void setAside_failsWithAReason()
    {
        const HistoryFile::SetAside aside = HistoryFile::setAside(u"/proc/colvane-history.kvc"_s);
        QCOMPARE(aside.name, QString());
        QVERIFY(aside.error.contains(u"/proc/colvane-history.kvc.bad"_s));
    }

    void writeIfUnchanged_data()
    {
        QTest::addColumn<QByteArray>("onDisk"); // "-": no file
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<HistoryFile::Outcome>("outcome");
        const auto written = HistoryFile::Outcome::Written;
        const auto changed = HistoryFile::Outcome::ChangedMeanwhile;
        QTest::newRow("no file, none expected") << QByteArray("-") << QByteArray("-") << written;
        QTest::newRow("as read") << QByteArray("1\r\n") << QByteArray("1\r\n") << written;
        QTest::newRow("changed since read")
            << QByteArray("2\r\n") << QByteArray("1\r\n") << changed;
        QTest::newRow("made since read") << QByteArray("2\r\n") << QByteArray("-") << changed;
        QTest::newRow("removed since read") << QByteArray("-") << QByteArray("1\r\n") << changed;
    }

    void writeIfUnchanged()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(QByteArray, expected);
        QFETCH(HistoryFile::Outcome, outcome);
        QTemporaryDir dir;
        // The folder is made as needed.
        const QString path = dir.filePath(u"Colvane/history.kvc"_s);
        if (onDisk != "-")
            QVERIFY(QDir().mkpath(dir.filePath(u"Colvane"_s)) && writeBytes(path, onDisk));
        const std::optional<QByteArray> expectedBytes =
            expected == "-" ? std::nullopt : std::optional<QByteArray>(expected);

        const HistoryFile::WriteResult result =
            HistoryFile::writeIfUnchanged(path, expectedBytes, "9\r\n");

        QCOMPARE(result.outcome, outcome);
        const bool wrote = outcome == HistoryFile::Outcome::Written;
        const QByteArray left = onDisk == "-" ? QByteArray("<unreadable>") : onDisk;
        QCOMPARE(contents(path), wrote ? QByteArray("9\r\n") : left);
        QCOMPARE(QDir(dir.filePath(u"Colvane"_s)).entryList(QDir::Files | QDir::Hidden).size(),
                 wrote || onDisk != "-" ? 1 : 0); // no lock or temporary left beside it
    }

    void writeIfUnchanged_fullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"history.kvc"_s);
        QVERIFY(writeBytes(path, "1\r\n"));
        HistoryFile::WriteResult result;
        {
            const FileSizeLimit limit(8);
            QVERIFY(limit.isSet());
            result = HistoryFile::writeIfUnchanged(path, QByteArray("1\r\n"),
                                                   QByteArray("16777215\r\n").repeated(20));
        }
        QCOMPARE(result.outcome, HistoryFile::Outcome::Failed);
        QVERIFY(!result.reason.isEmpty());
        QCOMPARE(contents(path), QByteArray("1\r\n"));
    }

    void withImported_onTopAndAtMostAHundred_data()
    {
        QTest::addColumn<Colours>("imported");
        QTest::addColumn<Colours>("history");
        QTest::addColumn<Colours>("rows");
        QTest::newRow("on top, in file order")
            << Colours{7, 8} << Colours{1, 2} << Colours{7, 8, 1, 2};
        QTest::newRow("into no history") << Colours{7} << Colours{} << Colours{7};
        Colours many, ninetyNine;
        for (int k = 0; k < 100; ++k)
            many.append(COLORREF(1000 + k));
        ninetyNine = many.mid(0, 99);
        QTest::newRow("the oldest make room") << Colours{7} << many << Colours{7} + ninetyNine;
        QTest::newRow("a hundred imported leave none") << many << Colours{1, 2} << many;
    }

    void withImported_onTopAndAtMostAHundred()
    {
        QFETCH(Colours, imported);
        QFETCH(Colours, history);
        QFETCH(Colours, rows);
        QCOMPARE(HistoryFile::withImported(imported, history), rows);
    }
};

QTEST_GUILESS_MAIN(tst_HistoryFile)
#include "tst_HistoryFile.moc"
