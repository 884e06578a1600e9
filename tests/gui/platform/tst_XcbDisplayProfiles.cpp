#include "PrivateXServer.h"
#include "platform/x11/XcbDisplayProfiles.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

// Against a private X server with a 1280x480 screen: the properties are set over a
// connection of the test's own, as a colour manager would, and the monitors are split with
// xrandr as RandR 1.5 allows on a single screen.
class tst_XcbDisplayProfiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void oneMonitor_screenProfileEverywhere();
    void anyType_bytesAsSet_data();
    void anyType_bytesAsSet();
    void twoMonitors_eachByRandrOrder();
    void otherRootProperty_noChange_sameBytesShared();

private:
    xcb_atom_t atom(const QByteArray &name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_conn, xcb_intern_atom(m_conn, 0, quint16(name.size()), name.constData()), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
    // A round trip: the server has done all that was asked before it.
    void sync()
    {
        std::free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
    }
    void setRootProperty(const QByteArray &name, const QByteArray &bytes,
                         xcb_atom_t type = XCB_ATOM_CARDINAL, int format = 8)
    {
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, m_root, atom(name), type, quint8(format),
                            quint32(bytes.size() / (format / 8)), bytes.constData());
        sync();
    }
    void deleteRootProperty(const QByteArray &name)
    {
        xcb_delete_property(m_conn, m_root, atom(name));
        sync();
    }
    static bool xrandr(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xrandr"), arguments);
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }
    // Bytes with zeros among them, as a profile has.
    static QByteArray pattern(qsizetype size, int seed)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char((i * 31 + seed) & 0xFF);
        return bytes;
    }

    PrivateXServer m_server;
    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = 0;
};

void tst_XcbDisplayProfiles::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty())
        QSKIP("needs Xvfb and xrandr");
    QVERIFY2(m_server.start(QStringLiteral("1280x480x24")), "Xvfb did not start");
    m_conn = xcb_connect(nullptr, nullptr);
    QVERIFY(!xcb_connection_has_error(m_conn));
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
}

void tst_XcbDisplayProfiles::cleanupTestCase()
{
    if (m_conn)
        xcb_disconnect(m_conn);
}

void tst_XcbDisplayProfiles::cleanup()
{
    deleteRootProperty("_ICC_PROFILE");
    deleteRootProperty("_ICC_PROFILE_1");
    // Back to the one monitor of the screen's output (the names need not exist).
    xrandr({QStringLiteral("--delmonitor"), QStringLiteral("L")});
    xrandr({QStringLiteral("--delmonitor"), QStringLiteral("R")});
}

void tst_XcbDisplayProfiles::oneMonitor_screenProfileEverywhere()
{
    XcbDisplayProfiles profiles;
    QVERIFY(profiles.isConnected());
    QSignalSpy changed(&profiles, &DisplayProfiles::changed);
    QVERIFY(profiles.profileAt({10, 10}).isEmpty());

    // Larger than a request may be without BIG-REQUESTS, as profiles with tables are.
    const QByteArray profile = pattern(300 * 1024, 1);
    setRootProperty("_ICC_PROFILE", profile);
    QTRY_COMPARE(profiles.profileAt({10, 10}), profile);
    QVERIFY(changed.count() >= 1);
    QCOMPARE(profiles.profileAt({0, 0}), profile);
    QCOMPARE(profiles.profileAt({1279, 479}), profile);
    QVERIFY(profiles.profileAt({1280, 10}).isEmpty());
    QVERIFY(profiles.profileAt({-1, 10}).isEmpty());

    deleteRootProperty("_ICC_PROFILE");
    QTRY_VERIFY(profiles.profileAt({10, 10}).isEmpty());
}

void tst_XcbDisplayProfiles::anyType_bytesAsSet_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("format");
    QTest::newRow("STRING, 8-bit") << QByteArray("STRING") << 8;
    QTest::newRow("CARDINAL, 32-bit") << QByteArray("CARDINAL") << 32;
}

void tst_XcbDisplayProfiles::anyType_bytesAsSet()
{
    QFETCH(QByteArray, type);
    QFETCH(int, format);
    const QByteArray profile = pattern(4000, 7);
    setRootProperty("_ICC_PROFILE", profile, atom(type), format);
    XcbDisplayProfiles profiles;
    QCOMPARE(profiles.profileAt({10, 10}), profile);
}

void tst_XcbDisplayProfiles::twoMonitors_eachByRandrOrder()
{
    // The right half is declared first, so RandR lists it first: _ICC_PROFILE is its profile
    // although it is not the leftmost.
    QVERIFY(xrandr({QStringLiteral("--setmonitor"), QStringLiteral("R"),
                    QStringLiteral("640/169x480/127+640+0"), QStringLiteral("screen")}));
    QVERIFY(xrandr({QStringLiteral("--setmonitor"), QStringLiteral("L"),
                    QStringLiteral("640/169x480/127+0+0"), QStringLiteral("none")}));
    const QByteArray first = pattern(3000, 2), second = pattern(5000, 3);
    setRootProperty("_ICC_PROFILE", first);
    setRootProperty("_ICC_PROFILE_1", second);

    XcbDisplayProfiles profiles;
    QCOMPARE(profiles.profileAt({640, 0}), first);
    QCOMPARE(profiles.profileAt({1279, 479}), first);
    QCOMPARE(profiles.profileAt({0, 0}), second);
    QCOMPARE(profiles.profileAt({639, 479}), second);

    // A monitor without a profile has none, whatever the other has.
    deleteRootProperty("_ICC_PROFILE_1");
    QTRY_VERIFY(profiles.profileAt({0, 0}).isEmpty());
    QCOMPARE(profiles.profileAt({1000, 10}), first);

    // Back to one monitor over the screen: the first profile is everywhere.
    QVERIFY(xrandr({QStringLiteral("--delmonitor"), QStringLiteral("L")}));
    QVERIFY(xrandr({QStringLiteral("--delmonitor"), QStringLiteral("R")}));
    QTRY_COMPARE(profiles.profileAt({10, 10}), first);
    QCOMPARE(profiles.profileAt({1000, 10}), first);
}

// Window managers change root properties at every focus change; were each taken for a
// profile change, a caller would build its conversion again each time.
void tst_XcbDisplayProfiles::otherRootProperty_noChange_sameBytesShared()
{
    const QByteArray profile = pattern(2000, 4);
    setRootProperty("_ICC_PROFILE", profile);
    XcbDisplayProfiles profiles;
    const QByteArray held = profiles.profileAt({10, 10});
    QCOMPARE(held, profile);
    QSignalSpy changed(&profiles, &DisplayProfiles::changed);

    setRootProperty("_NET_ACTIVE_WINDOW", pattern(4, 5), XCB_ATOM_WINDOW, 32);
    QTest::qWait(200);
    QCOMPARE(changed.count(), 0);
    QVERIFY(profiles.profileAt({10, 10}).isSharedWith(held));

    // Set again with the same bytes: announced, read again, and still the bytes held.
    setRootProperty("_ICC_PROFILE", profile);
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(profiles.profileAt({10, 10}).isSharedWith(held));
}

QTEST_MAIN(tst_XcbDisplayProfiles)
#include "tst_XcbDisplayProfiles.moc"
