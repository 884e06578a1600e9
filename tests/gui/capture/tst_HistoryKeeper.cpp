#include "FileBytes.h"
#include "capture/HistoryKeeper.h"
#include "core/IniSettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Colours = QVector<COLORREF>;
using namespace Qt::StringLiterals;

namespace {

// 设置 with the keeper's item, over settings and a history of the test's own.
struct Fixture
{
    QTemporaryDir dir;
    QString historyPath = dir.filePath(u"data/Colvane/history.kvc"_s);
    IniSettings settings{dir.filePath(u"Colvane.ini"_s)};
    QMenu menu;
    HistoryKeeper keeper{{&menu}, historyPath};
    QSignalSpy read{&keeper, &HistoryKeeper::historyRead};

    QAction *item() const { return menu.findChild<QAction *>(u"MKeepHistory"_s); }
};

} // namespace

class tst_HistoryKeeper : public QObject
{
    Q_OBJECT
private slots:
    void item_isOnByDefaultAndShowsTheKeptList()
    {
        Fixture f;
        QVERIFY(writeBytes(f.historyPath, "255\r\n65280\r\n"));
        QCOMPARE(f.menu.actions(), QList<QAction *>{f.item()});
        QCOMPARE(f.item()->text(), u"保存取色历史"_s);
        f.keeper.load(f.settings);
        QVERIFY(f.item()->isCheckable() && f.item()->isChecked());
        QCOMPARE(f.read.size(), 1);
        QCOMPARE(f.read.at(0).at(0).value<Colours>(), (Colours{255, 65280}));
        // Reading the choice back writes nothing.
        QVERIFY(!QFile::exists(f.settings.filePath()));
    }

    void turnedOff_removesTheFileAndKeepsNothingMore()
    {
        Fixture f;
        f.keeper.load(f.settings);
        f.keeper.listChanged({7}, 1);
        f.keeper.flush();
        QCOMPARE(contents(f.historyPath), QByteArray("7\r\n"));

        f.item()->trigger();
        QVERIFY(!f.settings.ReadBool(SettingsKeys::KeepHistory));
        QVERIFY(!QFile::exists(f.historyPath));
        f.keeper.listChanged({8, 7}, 2);
        f.keeper.flush();
        QVERIFY(!QFile::exists(f.historyPath));

        // At the next start it stays off and reads nothing.
        Fixture next;
        QVERIFY(next.settings.WriteBool(SettingsKeys::KeepHistory, false));
        QVERIFY(writeBytes(next.historyPath, "1\r\n"));
        next.keeper.load(next.settings);
        QVERIFY(!next.item()->isChecked());
        QCOMPARE(next.read.size(), 0);
        QVERIFY(!next.keeper.isKeeping());

        // Turned on again: the list as it is now is kept.
        f.item()->trigger();
        QVERIFY(f.settings.ReadBool(SettingsKeys::KeepHistory));
        f.keeper.flush();
        QCOMPARE(contents(f.historyPath), QByteArray("8\r\n7\r\n"));
    }

    void settingsWriteFailure_isTold()
    {
        Fixture f;
        IniSettings unwritable(u"/proc/colvane-test/Colvane.ini"_s);
        f.keeper.load(unwritable);
        QSignalSpy failed(&f.keeper, &HistoryKeeper::writeFailed);
        f.item()->trigger();
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.at(0).at(0).toString().contains(u"/proc/colvane-test/Colvane.ini"_s));
    }
};

QTEST_MAIN(tst_HistoryKeeper)
#include "tst_HistoryKeeper.moc"
