// The GlobalShortcuts client against a portal of the test's own on a private session bus:
// the session it opens and the key it offers, presses of its shortcut, and each way the
// desktop can fail it, all of which arrive after registerHotKey has returned.
#include "FakePortalResponder.h"
#include "PrivateSessionBus.h"
#include "platform/wayland/PortalGlobalHotkey.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QTest>

// Plays both ends of the GlobalShortcuts protocol in one process: PortalGlobalHotkey is the
// client, and FakePortal answers it from a separate, named connection to the same private bus. A
// test sets the response codes, registers a key and runs the event loop until the recorded calls
// or a signal arrive. The order of the test functions matters: initTestCase starts the bus, the
// missing-portal test runs while nobody owns the portal's name, and it then installs the
// FakePortal that the later tests share. Between tests init clears the codes and the call log, but
// the portal object and its connection stay.
struct Shortcut
{
    QString id;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(Shortcut)

QDBusArgument &operator<<(QDBusArgument &argument, const Shortcut &shortcut)
{
    // The fields go out inside one structure in the order id, properties, which gives the D-Bus
    // signature (sa{sv}). The reading operator below must keep the same order.
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Shortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

namespace {

const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// "id trigger" for each shortcut.
QStringList describe(const QList<Shortcut> &shortcuts)
{
    QStringList lines;
    // A shortcut without a preferred_trigger gives an empty string here, so its line ends in a
    // space. With one, "pick-colour" and "ALT+C" become "pick-colour ALT+C".
    for (const Shortcut &s : shortcuts)
        lines << s.id + u' ' + s.properties.value(QStringLiteral("preferred_trigger")).toString();
    return lines;
}

// Answers CreateSession and BindShortcuts with the response codes it is told, and records
// what it was asked.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
public:
    explicit FakePortal(QDBusConnection bus) : m_portal(bus) {}

    // Zero lets a step succeed, 1 stands for a refusal and 2 for another failure. Both codes are
    // read when the call arrives, so a test must set them before it registers a key.
    uint createCode = 0;
    uint bindCode = 0;
    QStringList calls; // "CreateSession <session token> <shortcuts>", "BindShortcuts <session> ..."
    // The path and the caller of the latest CreateSession. Nothing else in this class assigns
    // them, so a test can still name a session after it has been closed.
    QString session;
    QString client;

    void activate(const QString &sessionHandle, const QString &shortcut)
    {
        // A signal made this way has no destination, so it is broadcast to whoever listens for it.
        // The client has to compare the session and the shortcut itself.
        QDBusMessage signal = QDBusMessage::createSignal(
            PortalPath, QStringLiteral("org.freedesktop.portal.GlobalShortcuts"),
            QStringLiteral("Activated"));
        // The arguments must have the types of the portal's Activated signal, osta{sv}. A session
        // handle passed as a plain string would go out as s instead of o.
        signal << QVariant::fromValue(QDBusObjectPath(sessionHandle)) << shortcut
               << qulonglong(1234) << QVariantMap();
        m_portal.bus().send(signal);
    }

    void closeSession() { m_portal.closeSession(client, session); }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap &options, const QDBusMessage &message)
    {
        const QString token = options.value(QStringLiteral("session_handle_token")).toString();
        // A list of structures inside the options map arrives as a QDBusArgument that is not
        // decoded yet. The cast runs the reading operator above for each element.
        const auto shortcuts = qdbus_cast<QList<Shortcut>>(
            options.value(QStringLiteral("shortcuts")).value<QDBusArgument>());
        calls << QStringLiteral("CreateSession %1 %2").arg(token, describe(shortcuts).join(u','));
        // For a received call, service() is the unique bus name of the sender. closeSession needs
        // it later to say whose session ends.
        client = message.service();
        session = FakePortalResponder::objectPath(message, QStringLiteral("session"), token);
        QVariantMap results;
        // A refused session gives no handle in the results, so the client has to go by the code.
        // The session member is set in either case.
        if (createCode == 0)
            results.insert(QStringLiteral("session_handle"), session); // a string, as in 1.16
        return respond(message, options, createCode, results);
    }

    QDBusObjectPath BindShortcuts(const QDBusObjectPath &sessionHandle,
                                  const QList<Shortcut> &shortcuts, const QString &,
                                  const QVariantMap &options, const QDBusMessage &message)
    {
        // Records the handle the client passed, not the stored one, so the tests can tell whether
        // the client binds in the session it was given.
        calls << QStringLiteral("BindShortcuts %1 %2")
                     .arg(sessionHandle.path(), describe(shortcuts).join(u','));
        return respond(message, options, bindCode, {});
    }

private:
    QDBusObjectPath respond(const QDBusMessage &message, const QVariantMap &options, uint code,
                            const QVariantMap &results)
    {
        return m_portal.respond(this, message, options, code, results);
    }

    FakePortalResponder m_portal;
};

// A portal object that offers other portals but no GlobalShortcuts.
class OtherPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public slots:
    // What the slot returns does not matter to the test. It gives the object an interface, so that
    // the portal's name and path exist while GlobalShortcuts is missing.
    QDBusObjectPath Screenshot(const QString &, const QVariantMap &) { return {}; }
};

constexpr quint32 Alt = GlobalHotkey::ModAlt,
                  CtrlShift = GlobalHotkey::ModControl | GlobalHotkey::ModShift;
constexpr quint32 VkC = 0x43, VkF5 = 0x74;

} // namespace

// Qt Test runs the slots in the order of declaration, and init before each test and each data row.
// A later test run by itself stops at QVERIFY(m_portal) instead of using a null pointer.
class tst_PortalGlobalHotkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void missingPortal_failsLaterSayingWhatToDoInstead();
    void register_opensTheFixedSessionAndOffersTheKey();
    void activated_reportsOnlyOurShortcut();
    void newKey_bindsAgainInTheSameSession();
    void refusal_failsLaterWithItsReason_data();
    void refusal_failsLaterWithItsReason();
    void closedSession_failsAndTheNextRegistrationOpensAnother();
    void unnamedKey_failsAtOnce();

private:
    PrivateSessionBus m_bus;
    std::unique_ptr<FakePortal> m_portal;
    // Made before anything in this process has used the D-Bus types: it must hear presses
    // all the same (as the program's hot key, made at start-up, must).
    std::unique_ptr<PortalGlobalHotkey> m_first;
};

void tst_PortalGlobalHotkey::initTestCase()
{
    // The bus must be up before the first use of sessionBus(), because Qt opens that connection
    // once and keeps it for the whole process.
    QVERIFY(m_bus.start());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    // Keep this above the two registrations. Below them, m_first would no longer stand for a
    // client made before the types were known.
    m_first = std::make_unique<PortalGlobalHotkey>();
    // The structure and its list both need registering: QtDBus does not export a slot such as
    // BindShortcuts while a parameter type is unknown to it.
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<QList<Shortcut>>();
}

void tst_PortalGlobalHotkey::cleanupTestCase()
{
    m_first.reset();
    m_portal.reset();
}

void tst_PortalGlobalHotkey::init()
{
    if (!m_portal)
        return;
    m_portal->createCode = 0;
    m_portal->bindCode = 0;
    m_portal->calls.clear();
}

void tst_PortalGlobalHotkey::missingPortal_failsLaterSayingWhatToDoInstead()
{
    // QVERIFY returns without a value and so cannot stand in a lambda that returns a QString.
    // Problems come back as text, which the callers' QVERIFY2 prints.
    const auto failure = []() -> QString {
        PortalGlobalHotkey hotkey;
        QSignalSpy failed(&hotkey, &GlobalHotkey::registrationFailed);
        if (!hotkey.registerHotKey(7, Alt, VkC)) // asked; the answer comes later
            return QStringLiteral("refused at once: ") + hotkey.errorString();
        if (!failed.wait(5000))
            return QStringLiteral("no failure");
        const QString message = failed.at(0).at(1).toString();
        if (failed.at(0).at(0).toUInt() != 7u || hotkey.errorString() != message ||
            !hotkey.sessionHandle().isEmpty())
            return QStringLiteral("not for the registration: ") + message;
        return message;
    };
    QString message = failure();
    QVERIFY2(message.startsWith(QLatin1String("no desktop portal")) &&
                 message.contains(QLatin1String("colvane --pick")),
             qPrintable(message));

    // A portal that offers something else.
    QDBusConnection portalBus =
        QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("portal"));
    OtherPortal other;
    QVERIFY(portalBus.registerObject(PortalPath, &other, QDBusConnection::ExportAllSlots));
    // The name is claimed after the object is in place, so no client can find an owner of the name
    // with nothing at the path.
    QVERIFY(portalBus.registerService(PortalName));
    message = failure();
    QVERIFY2(message.contains(QLatin1String("has no GlobalShortcuts")) &&
                 message.contains(QLatin1String("colvane --pick")),
             qPrintable(message));

    // The portal from here on.
    portalBus.unregisterObject(PortalPath);
    // The name stays owned while the object behind the path changes. Qt keeps the named connection
    // open after portalBus goes out of scope, so the later tests can go on using it.
    m_portal = std::make_unique<FakePortal>(portalBus);
    QVERIFY(portalBus.registerObject(PortalPath, m_portal.get(), QDBusConnection::ExportAllSlots));
}

void tst_PortalGlobalHotkey::register_opensTheFixedSessionAndOffersTheKey()
{
    QVERIFY(m_portal);
    PortalGlobalHotkey hotkey;
    QSignalSpy failed(&hotkey, &GlobalHotkey::registrationFailed);
    QVERIFY(hotkey.registerHotKey(1, CtrlShift, VkF5));
    QVERIFY(QTest::qWaitFor([&] { return m_portal->calls.size() == 2; }, 5000));
    QVERIFY(m_portal->session.endsWith(QLatin1String("/colvane")));
    // The shortcut is offered in both calls. The extra parentheses keep the commas of the list
    // from splitting the macro's arguments.
    QCOMPARE(
        m_portal->calls,
        (QStringList{
            QStringLiteral("CreateSession colvane pick-colour CTRL+SHIFT+F5"),
            QStringLiteral("BindShortcuts %1 pick-colour CTRL+SHIFT+F5").arg(m_portal->session)}));
    QCOMPARE(hotkey.sessionHandle(), m_portal->session);
    // The fake records a call before it answers, so at a count of 2 the bind's answer may still be
    // on its way. A wrong failure would show up during this wait.
    QTest::qWait(100);
    QCOMPARE(failed.size(), 0);
}

void tst_PortalGlobalHotkey::activated_reportsOnlyOurShortcut()
{
    QVERIFY(m_portal);
    PortalGlobalHotkey &hotkey = *m_first;
    QSignalSpy activated(&hotkey, &GlobalHotkey::activated);
    QVERIFY(hotkey.registerHotKey(0xC001, Alt, VkC));
    QVERIFY(QTest::qWaitFor([&] { return m_portal->calls.size() == 2; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return !hotkey.sessionHandle().isEmpty(); }, 5000));

    m_portal->activate(m_portal->session, QStringLiteral("pick-colour"));
    QVERIFY(activated.wait(5000));
    QCOMPARE(activated.at(0).at(0).toUInt(), 0xC001u);

    // Another program's session, another shortcut: not ours.
    m_portal->activate(QStringLiteral("/org/freedesktop/portal/desktop/session/1_9/other"),
                       QStringLiteral("pick-colour"));
    m_portal->activate(m_portal->session, QStringLiteral("something-else"));
    // Released: the binding stays with the desktop, but presses go unreported.
    hotkey.unregisterHotKey(0xC001);
    m_portal->activate(m_portal->session, QStringLiteral("pick-colour"));
    // A signal that must not come cannot be waited for, so the loop runs for a fixed time and the
    // count must still be the 1 from the first press.
    QTest::qWait(200);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(m_portal->calls.size(), 2); // nothing closed, nothing rebound
}

void tst_PortalGlobalHotkey::newKey_bindsAgainInTheSameSession()
{
    QVERIFY(m_portal);
    PortalGlobalHotkey hotkey;
    QSignalSpy activated(&hotkey, &GlobalHotkey::activated);
    QVERIFY(hotkey.registerHotKey(1, Alt, VkC));
    // Asked again before the portal has answered: the latest key is bound in the end.
    QVERIFY(hotkey.registerHotKey(2, CtrlShift, VkF5));
    // How many calls are made depends on when the second request reaches the client, so the test
    // asks for at least two and looks at the last.
    QVERIFY(QTest::qWaitFor([&] { return m_portal->calls.size() >= 2; }, 5000));
    QTest::qWait(200);
    QVERIFY(m_portal->calls.last().endsWith(QLatin1String("pick-colour CTRL+SHIFT+F5")));
    m_portal->calls.clear();

    hotkey.unregisterHotKey(2);
    QVERIFY(hotkey.registerHotKey(3, Alt, VkC));
    // With a session open, a new key costs one call instead of two, since CreateSession is not
    // needed again.
    QVERIFY(QTest::qWaitFor([&] { return m_portal->calls.size() == 1; }, 5000));
    QCOMPARE(m_portal->calls,
             QStringList{
                 QStringLiteral("BindShortcuts %1 pick-colour ALT+C").arg(hotkey.sessionHandle())});
    m_portal->activate(hotkey.sessionHandle(), QStringLiteral("pick-colour"));
    QVERIFY(activated.wait(5000));
    QCOMPARE(activated.at(0).at(0).toUInt(), 3u);
}

void tst_PortalGlobalHotkey::refusal_failsLaterWithItsReason_data()
{
    // One step fails in each row. The reason of the third row is also the beginning of the first
    // row's, and the session handle tells these two stages apart.
    QTest::addColumn<uint>("createCode");
    QTest::addColumn<uint>("bindCode");
    QTest::addColumn<QString>("reason");
    QTest::newRow("session refused") << 1u << 0u << "refused the global shortcut session";
    QTest::newRow("session failed") << 2u << 0u << "could not open a global shortcut session";
    QTest::newRow("shortcut refused") << 0u << 1u << "refused the global shortcut";
    QTest::newRow("binding failed") << 0u << 2u << "could not bind the global shortcut";
}

void tst_PortalGlobalHotkey::refusal_failsLaterWithItsReason()
{
    QFETCH(uint, createCode);
    QFETCH(uint, bindCode);
    QFETCH(QString, reason);
    QVERIFY(m_portal);
    m_portal->createCode = createCode;
    m_portal->bindCode = bindCode;
    PortalGlobalHotkey hotkey;
    QSignalSpy failed(&hotkey, &GlobalHotkey::registrationFailed);
    QVERIFY(hotkey.registerHotKey(5, Alt, VkC));
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.at(0).at(0).toUInt(), 5u);
    QVERIFY2(failed.at(0).at(1).toString().contains(reason),
             qPrintable(failed.at(0).at(1).toString()));
    // The handle is empty just when opening the session failed. A failed bind leaves the session
    // open: with codes 0 and 1 both sides are false.
    QCOMPARE(hotkey.sessionHandle().isEmpty(), createCode != 0);
    QTest::qWait(100);
    QCOMPARE(failed.size(), 1);
}

void tst_PortalGlobalHotkey::closedSession_failsAndTheNextRegistrationOpensAnother()
{
    QVERIFY(m_portal);
    PortalGlobalHotkey hotkey;
    QSignalSpy failed(&hotkey, &GlobalHotkey::registrationFailed);
    QSignalSpy activated(&hotkey, &GlobalHotkey::activated);
    QVERIFY(hotkey.registerHotKey(1, Alt, VkC));
    QVERIFY(QTest::qWaitFor([&] { return m_portal->calls.size() == 2; }, 5000));
    QTest::qWait(100); // the bind's answer
    // The portal ends the session after the key was bound. The client reports this through the
    // same signal as a failed registration.
    m_portal->closeSession();
    QVERIFY(failed.wait(5000));
    QVERIFY2(failed.at(0).at(1).toString().contains(QLatin1String("closed")),
             qPrintable(failed.at(0).at(1).toString()));
    QVERIFY(hotkey.sessionHandle().isEmpty());
    // The outcome is checked at the end: the waits below run the event loop, and the activated
    // count must still be 0.
    m_portal->activate(m_portal->session, QStringLiteral("pick-colour"));

    m_portal->calls.clear();
    QVERIFY(hotkey.registerHotKey(2, Alt, VkC));
    QVERIFY(QTest::qWaitFor([&] { return m_portal->calls.size() == 2; }, 5000));
    QVERIFY(m_portal->calls.first().startsWith(QLatin1String("CreateSession colvane")));
    QCOMPARE(activated.size(), 0);
}

void tst_PortalGlobalHotkey::unnamedKey_failsAtOnce()
{
    QVERIFY(m_portal);
    PortalGlobalHotkey hotkey;
    QSignalSpy failed(&hotkey, &GlobalHotkey::registrationFailed);
    // Key code 0 is turned down inside registerHotKey, so the caller learns it from the return
    // value. A signal afterwards would report the same failure twice.
    QVERIFY(!hotkey.registerHotKey(1, Alt, 0)); // the empty shortcut
    QVERIFY(!hotkey.errorString().isEmpty());
    QTest::qWait(100);
    QCOMPARE(m_portal->calls, QStringList());
    QCOMPARE(failed.size(), 0);
}

QTEST_MAIN(tst_PortalGlobalHotkey)
#include "tst_PortalGlobalHotkey.moc"
