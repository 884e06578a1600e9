#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "capture/HistoryStore.h"
#include "core/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Colours = QVector<COLORREF>;
using namespace Qt::StringLiterals;

namespace {

// A history folder of its own and a store over it.
struct Fixture
{
    QTemporaryDir dir;
    QString path = dir.filePath(u"Colvane/history.kvc"_s);
    HistoryStore store{path};
    QSignalSpy messages{&store, &HistoryStore::message};
    QSignalSpy elsewhere{&store, &HistoryStore::changedElsewhere};

    Fixture() { QDir().mkpath(dir.filePath(u"Colvane"_s)); }
    bool put(const QByteArray &bytes) const { return replaceFile(path, bytes).isEmpty(); }
    QByteArray file() const { return contents(path); }
};

} // namespace

class tst_HistoryStore : public QObject
{
    Q_OBJECT
private slots:
    void changes_areWrittenAMomentLaterAndTheLastAtClose()
    {
        Fixture f;
        QCOMPARE(f.store.start(), Colours{});
        f.store.listChanged({255}, 1);
        // Not from the capture itself: a moment later, in the writer's thread.
        QVERIFY(!QFile::exists(f.path));
        QTRY_COMPARE(f.file(), QByteArray("255\r\n"));

        f.store.listChanged({65280, 255}, 2);
        f.store.listChanged({16711680, 65280, 255}, 3);
        f.store.flush();
        QCOMPARE(f.file(), QByteArray("16711680\r\n65280\r\n255\r\n"));

        HistoryStore next(f.path);
        QCOMPARE(next.start(), (Colours{16711680, 65280, 255}));
        QCOMPARE(f.messages.size(), 0);
        QCOMPARE(f.elsewhere.size(), 0); // its own writes are no news to it
    }

    void unusableFile_isSaidOnceKeptAsideAndANewOneBegun_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("damaged") << u"damaged"_s;
        QTest::newRow("a folder in its place") << u"folder"_s;
        // A link to itself, which not even root (the tests' user) can read.
        QTest::newRow("unreadable") << u"link"_s;
    }

    void unusableFile_isSaidOnceKeptAsideAndANewOneBegun()
    {
        QFETCH(QString, what);
        Fixture f;
        const QString aside = f.path + u".bad"_s;
        if (what == u"damaged")
            QVERIFY(f.put("255\r\n#ff0000\r\n"));
        else if (what == u"folder")
            QVERIFY(QDir().mkpath(f.path) && QFile(f.path + u"/x"_s).open(QIODevice::WriteOnly));
        else
            QVERIFY(QFile::link(f.path, f.path));

        QCOMPARE(f.store.start(), Colours{});
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages.at(0).at(0).toString().contains(aside),
                 qPrintable(f.messages.at(0).at(0).toString()));
        // What was on disk is all still there, under the other name.
        if (what == u"damaged")
            QCOMPARE(contents(aside), QByteArray("255\r\n#ff0000\r\n"));
        else if (what == u"folder")
            QVERIFY(QFile::exists(aside + u"/x"_s));
        else
            QCOMPARE(QFileInfo(aside).symLinkTarget(), f.path);

        f.store.listChanged({7}, 1);
        f.store.flush();
        QCOMPARE(f.file(), QByteArray("7\r\n"));
        QCOMPARE(f.messages.size(), 1);
    }

    // A full disk, as the file size limit makes it: said once, the file keeps its list, and
    // the first write that fits again takes the list as it is then.
    void fullDisk_isSaidOnceAndTheFileKeepsItsList()
    {
        Fixture f;
        QVERIFY(f.put("255\r\n"));
        QCOMPARE(f.store.start(), Colours{255});
        {
            const FileSizeLimit full(4);
            QVERIFY(full.isSet());
            f.store.listChanged({65280, 255}, 1);
            QTRY_COMPARE(f.messages.size(), 1);
            f.store.listChanged({16711680, 65280, 255}, 2);
            QTest::qWait(HistoryStore::WriteDelayMs * 2);
            f.store.flush();
            QCOMPARE(f.messages.size(), 1);
            QCOMPARE(f.file(), QByteArray("255\r\n"));
        }
        QVERIFY(f.messages.at(0).at(0).toString().contains(u"written"_s));
        f.store.listChanged({1, 16711680, 65280, 255}, 3);
        f.store.flush();
        QCOMPARE(f.file(), QByteArray("1\r\n16711680\r\n65280\r\n255\r\n"));
    }

    // Another copy or `colvane --import` replaced the file: its list is shown, with the
    // capture made here that it lacks on top.
    void changeElsewhere_isShownUnderOwnNewerCaptures()
    {
        Fixture f;
        QVERIFY(f.put("1\r\n"));
        QCOMPARE(f.store.start(), Colours{1});
        f.store.listChanged({9, 1}, 1); // a capture not written yet
        QVERIFY(f.put("7\r\n8\r\n1\r\n"));
        QTRY_COMPARE(f.elsewhere.size(), 1);
        QCOMPARE(f.elsewhere.at(0).at(0).value<Colours>(), (Colours{9, 7, 8, 1}));

        // The list shows it, and it is written; the store's own write is no news to it.
        f.store.listChanged({9, 7, 8, 1}, 1);
        QTRY_COMPARE(f.file(), QByteArray("9\r\n7\r\n8\r\n1\r\n"));
        QTest::qWait(HistoryStore::WriteDelayMs);
        QCOMPARE(f.elsewhere.size(), 1);

        // A file taken away is no list to show: the next change writes it anew.
        QVERIFY(QFile::remove(f.path));
        QTest::qWait(HistoryStore::WriteDelayMs);
        QCOMPARE(f.elsewhere.size(), 1);
        f.store.listChanged({5, 9, 7, 8, 1}, 2);
        f.store.flush();
        QCOMPARE(f.file(), QByteArray("5\r\n9\r\n7\r\n8\r\n1\r\n"));
    }

    // At close there is no time to show another writer's change: it is kept under ours.
    void changeElsewhereAtClose_isKeptUnderOwnCaptures()
    {
        Fixture f;
        QVERIFY(f.put("1\r\n"));
        QCOMPARE(f.store.start(), Colours{1});
        QVERIFY(f.put("7\r\n")); // not seen yet: no event has been handled
        f.store.listChanged({9, 1}, 1);
        f.store.flush();
        QCOMPARE(f.file(), QByteArray("9\r\n7\r\n"));
    }

    void stopAndRemove_removesTheFileAndWritesNoMore()
    {
        Fixture f;
        QCOMPARE(f.store.start(), Colours{});
        f.store.listChanged({3}, 1);
        QCOMPARE(f.store.stopAndRemove(), QString());
        QVERIFY(!QFile::exists(f.path));
        f.store.listChanged({4, 3}, 2);
        QTest::qWait(HistoryStore::WriteDelayMs * 2);
        f.store.flush();
        QVERIFY(!QFile::exists(f.path));
        QVERIFY(!f.store.isKeeping());

        // Kept again: from the list as it is now.
        f.store.keepFromNow();
        f.store.flush();
        QCOMPARE(f.file(), QByteArray("4\r\n3\r\n"));

        // Off and on again at once, while the write that keepFromNow began is under way: the
        // file it removed is written anew.
        f.store.listChanged({5, 4, 3}, 3);
        f.store.keepFromNow();
        QCOMPARE(f.store.stopAndRemove(), QString());
        f.store.keepFromNow();
        f.store.flush();
        QCOMPARE(f.file(), QByteArray("5\r\n4\r\n3\r\n"));
    }
};

QTEST_GUILESS_MAIN(tst_HistoryStore)
#include "tst_HistoryStore.moc"
