#include "FakeNotificationServer.h"
#include "PrivateSessionBus.h"
#include "core/IniSettings.h"
#include "delivery/CaptureNotice.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_CaptureNotice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_bus.start()); }
    void item_offUntilChosenThenStoredAndEachCaptureNotified();
    void pickCommand_notifiesItsOneCaptureWhateverTheItemSays();
    void noServer_saidOnceForManyCaptures();

private:
    PrivateSessionBus m_bus;
    QTemporaryDir m_dir;
};

void tst_CaptureNotice::item_offUntilChosenThenStoredAndEachCaptureNotified()
{
    FakeNotificationServer server;
    QVERIFY(server.start());
    const QString path = m_dir.filePath(QStringLiteral("stored.ini"));
    {
        QMenu menu;
        CaptureNotice notice(CaptureNotice::Widgets{&menu});
        IniSettings settings(path);
        notice.load(settings);
        auto *item = menu.findChild<QAction *>(QStringLiteral("MNotifyOnCapture"));
        QVERIFY(item && item->isCheckable() && !item->isChecked());
        notice.captured(RGB(0, 128, 255), QStringLiteral("0,128,255"));
        QTest::qWait(200);
        QCOMPARE(server.received.size(), 0);

        item->trigger();
        QVERIFY(settings.ReadBool(SettingsKeys::NotifyOnCapture));
        notice.captured(RGB(0, 128, 255), QStringLiteral("0,128,255"));
        notice.captured(RGB(1, 2, 3), QStringLiteral("1,2,3"));
        QTRY_COMPARE(server.received.size(), 2);
        QCOMPARE(server.received.at(1).summary, QStringLiteral("1,2,3"));
    }
    QMenu menu;
    CaptureNotice notice(CaptureNotice::Widgets{&menu});
    IniSettings settings(path);
    notice.load(settings);
    QVERIFY(notice.notifiesCaptures());
}

void tst_CaptureNotice::pickCommand_notifiesItsOneCaptureWhateverTheItemSays()
{
    FakeNotificationServer server;
    QVERIFY(server.start());
    QMenu menu;
    CaptureNotice notice(CaptureNotice::Widgets{&menu});
    notice.notifyNextCapture();
    notice.captured(RGB(0, 128, 255), QStringLiteral("0,128,255"));
    notice.captured(RGB(1, 2, 3), QStringLiteral("1,2,3"));
    // A pick that ended without a capture leaves the item to say.
    notice.notifyNextCapture();
    notice.forgetNextCapture();
    notice.captured(RGB(4, 5, 6), QStringLiteral("4,5,6"));
    QTest::qWait(300);
    QCOMPARE(server.received.size(), 1);
    QCOMPARE(server.received.at(0).summary, QStringLiteral("0,128,255"));
}

void tst_CaptureNotice::noServer_saidOnceForManyCaptures()
{
    QMenu menu;
    CaptureNotice notice(CaptureNotice::Widgets{&menu});
    menu.findChild<QAction *>(QStringLiteral("MNotifyOnCapture"))->trigger();
    QSignalSpy said(&notice, &CaptureNotice::message);
    for (int i = 0; i < 3; ++i)
        notice.captured(RGB(0, 128, 255), QStringLiteral("0,128,255"));
    QVERIFY(said.wait());
    QTest::qWait(300);
    QCOMPARE(said.size(), 1);
}

QTEST_MAIN(tst_CaptureNotice)
#include "tst_CaptureNotice.moc"
