#include "PrivateXServer.h"
#include "platform/x11/XcbGlobalHotkey.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

// Real grabs against a private X server: the server decides what a grab catches, so a
// fake cannot show that the lock variants and the refusal are right.
class tst_XcbGlobalHotkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void registered_firesOnlyForItsCombination();
    void lockKeysOn_stillFire_data();
    void lockKeysOn_stillFire();
    void heldByAnotherProgram_refusedAndOtherKeepsIt();
    void keyWithoutSymbol_refused();
    void keyboardRemapped_stillFires();
    void keyboardChangeGivesTheKeyAway_isReportedThenTakenBack();

private:
    static void key(const QString &combination)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), combination}),
                 0);
    }

    PrivateXServer m_server;
};

constexpr quint32 AltC = 0x43, F5 = 0x74;

void tst_XcbGlobalHotkey::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs Xvfb and xdotool");
    QVERIFY2(m_server.start(), "Xvfb did not start");
}

void tst_XcbGlobalHotkey::registered_firesOnlyForItsCombination()
{
    XcbGlobalHotkey hotkey;
    QSignalSpy spy(&hotkey, &GlobalHotkey::activated);
    QVERIFY2(hotkey.registerHotKey(0xC001, GlobalHotkey::ModAlt, AltC),
             qPrintable(hotkey.errorString()));
    QVERIFY(hotkey.registerHotKey(0xC002, GlobalHotkey::ModShift | GlobalHotkey::ModControl, F5));

    key(QStringLiteral("alt+c"));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), 0xC001u);

    // The near misses go by unnoticed; the press after them proves they were read.
    key(QStringLiteral("c"));
    key(QStringLiteral("ctrl+alt+c"));
    key(QStringLiteral("super+alt+c"));
    key(QStringLiteral("ctrl+F5"));
    key(QStringLiteral("shift+ctrl+F5"));
    QTRY_COMPARE(spy.count(), 2);
    QTest::qWait(200);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toUInt(), 0xC002u);

    hotkey.unregisterHotKey(0xC001);
    key(QStringLiteral("alt+c"));
    key(QStringLiteral("shift+ctrl+F5"));
    QTRY_COMPARE(spy.count(), 3);
    QTest::qWait(200);
    QCOMPARE(spy.at(2).at(0).toUInt(), 0xC002u);
}

void tst_XcbGlobalHotkey::lockKeysOn_stillFire_data()
{
    QTest::addColumn<QStringList>("locks");
    QTest::newRow("caps lock") << QStringList{QStringLiteral("Caps_Lock")};
    QTest::newRow("num lock") << QStringList{QStringLiteral("Num_Lock")};
    QTest::newRow("both") << QStringList{QStringLiteral("Caps_Lock"), QStringLiteral("Num_Lock")};
}

void tst_XcbGlobalHotkey::lockKeysOn_stillFire()
{
    QFETCH(QStringList, locks);
    XcbGlobalHotkey hotkey;
    QSignalSpy spy(&hotkey, &GlobalHotkey::activated);
    QVERIFY(hotkey.registerHotKey(7, GlobalHotkey::ModAlt, AltC));
    for (const QString &lock : locks)
        key(lock);
    key(QStringLiteral("alt+c"));
    for (const QString &lock : locks)
        key(lock); // off again for the next row
    QTRY_COMPARE(spy.count(), 1);
}

void tst_XcbGlobalHotkey::heldByAnotherProgram_refusedAndOtherKeepsIt()
{
    XcbGlobalHotkey first;
    QSignalSpy firstSpy(&first, &GlobalHotkey::activated);
    QVERIFY(first.registerHotKey(1, GlobalHotkey::ModAlt, AltC));

    XcbGlobalHotkey second;
    QSignalSpy secondSpy(&second, &GlobalHotkey::activated);
    QVERIFY(!second.registerHotKey(2, GlobalHotkey::ModAlt, AltC));
    QVERIFY2(second.errorString().contains(QStringLiteral("another program")),
             qPrintable(second.errorString()));

    // The refused grabs were undone without touching the holder's.
    key(QStringLiteral("alt+c"));
    QTRY_COMPARE(firstSpy.count(), 1);
    QCOMPARE(secondSpy.count(), 0);

    // Once the holder lets go, the second gets it.
    first.unregisterHotKey(1);
    QVERIFY2(second.registerHotKey(2, GlobalHotkey::ModAlt, AltC),
             qPrintable(second.errorString()));
    key(QStringLiteral("alt+c"));
    QTRY_COMPARE(secondSpy.count(), 1);
    QCOMPARE(firstSpy.count(), 1);
}

void tst_XcbGlobalHotkey::keyWithoutSymbol_refused()
{
    XcbGlobalHotkey hotkey;
    QVERIFY(!hotkey.registerHotKey(1, 0, 0)); // the empty shortcut
    QVERIFY(!hotkey.errorString().isEmpty());
    QVERIFY(!hotkey.registerHotKey(1, GlobalHotkey::ModAlt, 0x07));
    QVERIFY(hotkey.registerHotKey(1, GlobalHotkey::ModAlt, AltC));
}

// xdotool types a symbol the keyboard lacks by mapping it to a spare keycode for a moment:
// every client then re-reads the mapping, and the grab must survive that.
void tst_XcbGlobalHotkey::keyboardRemapped_stillFires()
{
    XcbGlobalHotkey hotkey;
    QSignalSpy spy(&hotkey, &GlobalHotkey::activated);
    QVERIFY(hotkey.registerHotKey(3, GlobalHotkey::ModAlt, AltC));
    key(QStringLiteral("XF86Launch9"));
    QTest::qWait(200);
    key(QStringLiteral("alt+c"));
    QTRY_COMPARE(spy.count(), 1);
}

// After a keyboard change the key may sit where another program holds a grab: that is said
// as a refused registration is (it was only logged), and the key is ours again once free.
void tst_XcbGlobalHotkey::keyboardChangeGivesTheKeyAway_isReportedThenTakenBack()
{
    const auto xmodmap = [](const QString &expression) {
        return QProcess::execute(QStringLiteral("xmodmap"), {QStringLiteral("-e"), expression});
    };
    constexpr xcb_keycode_t Spare = 200; // types nothing in Xvfb's keyboard
    xcb_connection_t *other = xcb_connect(nullptr, nullptr);
    QVERIFY(other && !xcb_connection_has_error(other));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    QVERIFY(
        !xcb_request_check(other, xcb_grab_key_checked(other, 0, root, XCB_MOD_MASK_1, Spare,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));

    XcbGlobalHotkey hotkey;
    QSignalSpy fired(&hotkey, &GlobalHotkey::activated);
    QSignalSpy failed(&hotkey, &GlobalHotkey::registrationFailed);
    QVERIFY(hotkey.registerHotKey(4, GlobalHotkey::ModAlt, AltC));
    QCOMPARE(xmodmap(QStringLiteral("keycode %1 = c C").arg(Spare)), 0);
    QCOMPARE(xmodmap(QStringLiteral("keycode 54 = NoSymbol")), 0);
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.at(0).at(0).toUInt(), 4u);
    QVERIFY2(failed.at(0).at(1).toString().contains(u"another program"),
             qPrintable(failed.at(0).at(1).toString()));

    xcb_ungrab_key(other, Spare, root, XCB_MOD_MASK_1);
    xcb_flush(other);
    QTest::qWait(XcbGlobalHotkey::RetryIntervalMs + 500);
    key(QStringLiteral("alt+c"));
    QTRY_COMPARE(fired.count(), 1);
    QCOMPARE(failed.count(), 1);

    xcb_disconnect(other);
    QCOMPARE(xmodmap(QStringLiteral("keycode 54 = c C")), 0);
    QCOMPARE(xmodmap(QStringLiteral("keycode %1 = NoSymbol").arg(Spare)), 0);
}

QTEST_MAIN(tst_XcbGlobalHotkey)
#include "tst_XcbGlobalHotkey.moc"
