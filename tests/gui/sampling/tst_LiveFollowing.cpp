// Live following's menu item and settings against a share the test answers for: what the
// desktop can, the remembered choice and token, and each way a share ends.
#include "FakeLiveScreen.h"
#include "FileSizeLimit.h"
#include "core/IniSettings.h"
#include "sampling/LiveFollowing.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_LiveFollowing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void unavailable_disablesTheItemAndSaysWhy();
    void storedChoice_startsWithTheStoredToken();
    void menuItem_startsAndStopsAndRemembers();
    void shareEnds_itemOffAndTokenAsDeserved_data();
    void shareEnds_itemOffAndTokenAsDeserved();
    void tokenRefused_asksOnceMoreWithoutIt();
    void tokenThatCannotBeRemoved_isTriedOnceAndSaid();
    void monitorAdded_stopsTheShare();

private:
    void startWith(bool follow, const QString &token);

    QTemporaryDir m_dir;
    int m_run = 0;
    QString m_path;
    std::unique_ptr<IniSettings> m_settings;
    std::unique_ptr<QMenu> m_menu;
    QAction *m_item = nullptr;
    std::unique_ptr<FakeLiveScreen> m_live;
    std::unique_ptr<LiveFollowing> m_following;
    std::unique_ptr<QSignalSpy> m_messages;
};

void tst_LiveFollowing::init()
{
    m_following.reset();
    // A file of its own for every test and row.
    m_path = m_dir.filePath(QStringLiteral("%1.ini").arg(++m_run));
    m_settings = std::make_unique<IniSettings>(m_path);
    m_menu = std::make_unique<QMenu>();
    m_live = std::make_unique<FakeLiveScreen>();
    m_following = std::make_unique<LiveFollowing>(LiveFollowing::Widgets{m_menu.get()}, *m_live);
    m_item = m_menu->findChild<QAction *>(QStringLiteral("MLiveFollow"));
    m_messages = std::make_unique<QSignalSpy>(m_following.get(), &LiveFollowing::message);
}

// Writes the choice and token before start(), which works from the stored values. It leaves the
// desktop probed once and still unanswered, so each test goes on with answerAvailability().
void tst_LiveFollowing::startWith(bool follow, const QString &token)
{
    QVERIFY(m_settings->WriteBool(SettingsKeys::LiveFollow, follow));
    QVERIFY(m_settings->WriteString(SettingsKeys::ScreenCastToken, token));
    m_following->start(*m_settings);
    QCOMPARE(m_live->probes, 1);
}

void tst_LiveFollowing::unavailable_disablesTheItemAndSaysWhy()
{
    startWith(true, QString());
    QVERIFY(!m_item->isEnabled()); // until the desktop answers
    m_live->answerAvailability(false, QStringLiteral("no pointer position"));
    QVERIFY(!m_item->isEnabled());
    QVERIFY(m_item->toolTip().contains(u"no pointer position"));
    // The stored choice is on, yet no share is tried when the desktop cannot provide one.
    QVERIFY(m_live->startTokens.isEmpty());
    QCOMPARE(m_messages->size(), 1); // the user asked for it last time
}

void tst_LiveFollowing::storedChoice_startsWithTheStoredToken()
{
    startWith(true, QStringLiteral("token-1"));
    m_live->answerAvailability(true);
    QVERIFY(m_item->isEnabled());
    QVERIFY(m_item->isChecked());
    QCOMPARE(m_live->startTokens, QStringList{QStringLiteral("token-1")});
    m_live->answerStarted(QStringLiteral("token-2"));
    // Read through a second IniSettings on the same path, so the new token must have reached the
    // file and not just the object in memory.
    QCOMPARE(IniSettings(m_path).ReadString(SettingsKeys::ScreenCastToken),
             QStringLiteral("token-2"));
    QVERIFY(m_messages->isEmpty());
}

void tst_LiveFollowing::menuItem_startsAndStopsAndRemembers()
{
    startWith(false, QString());
    m_live->answerAvailability(true);
    QVERIFY(m_live->startTokens.isEmpty());
    m_item->trigger();
    // One start, with an empty token because none was stored.
    QCOMPARE(m_live->startTokens, QStringList{QString()});
    QVERIFY(m_settings->ReadBool(SettingsKeys::LiveFollow));
    m_live->answerStarted(QStringLiteral("t"));
    m_item->trigger();
    QVERIFY(!m_live->isRunning());
    QVERIFY(!m_settings->ReadBool(SettingsKeys::LiveFollow));
    // Switching off clears the choice but keeps the token that the last start returned.
    QCOMPARE(m_settings->ReadString(SettingsKeys::ScreenCastToken), QStringLiteral("t"));
}

void tst_LiveFollowing::shareEnds_itemOffAndTokenAsDeserved_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("wasRunning");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("stillChosen");
    QTest::addColumn<QString>("tokenAfter");
    // With no token there is nothing to retry without, so the failure is final. It was no refusal,
    // so the choice stays on.
    QTest::newRow("start failed") << QString() << false << false << true << QString();
    // The dialog showed, so the token restored nothing.
    QTest::newRow("dialog declined") << "old" << false << true << false << QString();
    QTest::newRow("stream failed") << "old" << true << false << true << QStringLiteral("old");
    // Ending a running share turns the choice off, but the token had worked and is kept. Compare
    // the declined dialog above, which loses both.
    QTest::newRow("share revoked") << "old" << true << true << false << QStringLiteral("old");
}

void tst_LiveFollowing::shareEnds_itemOffAndTokenAsDeserved()
{
    QFETCH(QString, token);
    QFETCH(bool, wasRunning);
    QFETCH(bool, refused);
    QFETCH(bool, stillChosen);
    QFETCH(QString, tokenAfter);
    startWith(true, token);
    m_live->answerAvailability(true);
    // Started with an empty token, which must not overwrite the stored one: the rows that ran
    // still expect "old" afterwards.
    if (wasRunning)
        m_live->answerStarted(QString());
    m_live->answerStopped(QStringLiteral("the stream ended"), refused);
    QCOMPARE(m_live->startTokens.size(), 1); // no second try
    QVERIFY(!m_item->isChecked());
    QCOMPARE(m_settings->ReadBool(SettingsKeys::LiveFollow), stillChosen);
    QCOMPARE(m_settings->ReadString(SettingsKeys::ScreenCastToken), tokenAfter);
    QCOMPARE(m_messages->size(), 1);
    QVERIFY(m_messages->first().first().toString().contains(u"the stream ended"));
}

void tst_LiveFollowing::tokenRefused_asksOnceMoreWithoutIt()
{
    startWith(true, QStringLiteral("stale"));
    m_live->answerAvailability(true);
    // The share ends before it ever started, without a refusal and with a token sent. That
    // combination brings a second try; in the rows above at least one of the three is different.
    m_live->answerStopped(QStringLiteral("not a valid token"), false);
    QCOMPARE(m_live->startTokens, (QStringList{QStringLiteral("stale"), QString()}));
    // During the second try the item stays on and the user is told nothing, since the outcome is
    // still open.
    QVERIFY(m_item->isChecked());
    QVERIFY(m_messages->isEmpty());
    m_live->answerStarted(QStringLiteral("fresh"));
    QCOMPARE(m_settings->ReadString(SettingsKeys::ScreenCastToken), QStringLiteral("fresh"));
    QVERIFY(m_messages->isEmpty());
}

// The file cannot be written (a full disk): the token stays in it, but the desktop is asked
// once more without it and no more, and the failed write is said.
void tst_LiveFollowing::tokenThatCannotBeRemoved_isTriedOnceAndSaid()
{
    startWith(true, QStringLiteral("stale"));
    m_live->answerAvailability(true);
    const FileSizeLimit noWrites(0);
    QVERIFY(noWrites.isSet());
    m_live->answerStopped(QStringLiteral("not a valid token"), false);
    m_live->answerStopped(QStringLiteral("no PipeWire"), false);

    QCOMPARE(m_live->startTokens, (QStringList{QStringLiteral("stale"), QString()}));
    QCOMPARE(m_settings->ReadString(SettingsKeys::ScreenCastToken), QStringLiteral("stale"));
    QVERIFY(!m_item->isChecked());
    QCOMPARE(m_messages->size(), 2);
    QCOMPARE(m_messages->at(0).at(0).toString(), m_settings->errorString());
    QVERIFY(m_messages->at(1).at(0).toString().contains(u"no PipeWire"));
}

void tst_LiveFollowing::monitorAdded_stopsTheShare()
{
    startWith(true, QString());
    m_live->answerAvailability(true);
    m_live->answerStarted(QString());
    // Emitted by hand with the existing screen, so the test needs no second monitor.
    emit qGuiApp->screenAdded(QGuiApplication::primaryScreen());
    QVERIFY(!m_live->isRunning());
    QVERIFY(!m_item->isChecked());
    QCOMPARE(m_messages->size(), 1);
    QVERIFY(m_settings->ReadBool(SettingsKeys::LiveFollow)); // the user did not say no
}

QTEST_MAIN(tst_LiveFollowing)
#include "tst_LiveFollowing.moc"
