// The ScreenCast portal client against a portal of the test's own on a private session bus:
// what it asks for, the streams and token it hands on, and each way a share ends.
#include "FakePortalResponder.h"
#include "PrivateSessionBus.h"
#include "platform/wayland/PortalScreenCast.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Takes PortalScreenCast through a share: a probe for availability, then CreateSession,
// SelectSources, Start and OpenPipeWireRemote, which FakeScreenCast answers from its own
// connection to the private bus. A test sets cursorModes or startCode, makes a new client and
// waits for its signals; the options of SelectSources are kept for checking. The first test needs
// a bus without a portal and installs the fake at its end, so the later tests depend on it. The
// fake's settings carry over from one test to the next.
const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

struct IntPair
{
    // Serves for both a position and a size, each sent as a structure of two ints: x before y,
    // width before height.
    int first = 0, second = 0;
};
struct CastStream
{
    // One entry of the streams array: a PipeWire node id and a map of properties that may be
    // empty.
    uint node = 0;
    QVariantMap properties;
};

QDBusArgument &operator<<(QDBusArgument &out, const IntPair &pair)
{
    out.beginStructure();
    out << pair.first << pair.second;
    out.endStructure();
    return out;
}
const QDBusArgument &operator>>(const QDBusArgument &in, IntPair &pair)
{
    in.beginStructure();
    in >> pair.first >> pair.second;
    in.endStructure();
    return in;
}
QDBusArgument &operator<<(QDBusArgument &out, const CastStream &stream)
{
    out.beginStructure();
    out << stream.node << stream.properties;
    out.endStructure();
    return out;
}
const QDBusArgument &operator>>(const QDBusArgument &in, CastStream &stream)
{
    in.beginStructure();
    in >> stream.node >> stream.properties;
    in.endStructure();
    return in;
}

} // namespace

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// is closed before it and opened again after it.
Q_DECLARE_METATYPE(IntPair)
Q_DECLARE_METATYPE(CastStream)

namespace {

// A session the portal made: counts the client's Close calls.
class FakeSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")
public:
    int closes = 0;
public slots:
    void Close() { ++closes; }
};

// Answers each step at once with the code the test sets; records what was asked.
class FakeScreenCast : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.ScreenCast")
    Q_PROPERTY(uint AvailableCursorModes MEMBER cursorModes)
public:
    explicit FakeScreenCast(QDBusConnection bus) : m_portal(bus) {}

    uint cursorModes = 7;
    uint startCode = 0;
    bool noStreams = false;     // Start answers 0 with no stream
    bool remoteRefused = false; // OpenPipeWireRemote answers an error
    bool lateSession = false;   // the session exists only once CreateSession is answered
    QVariantMap selected;
    FakeSession sessionObject;
    QString session;
    QString client;

    void closeSession() { m_portal.closeSession(client, session); }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap &options, const QDBusMessage &message)
    {
        client = message.service();
        session = FakePortalResponder::objectPath(
            message, QStringLiteral("session"),
            options.value(QStringLiteral("session_handle_token")).toString());
        const QVariantMap results{{QStringLiteral("session_handle"), session}};
        const auto exportSession = [this] {
            m_portal.bus().unregisterObject(session);
            m_portal.bus().registerObject(session, &sessionObject, QDBusConnection::ExportAllSlots);
        };
        if (!lateSession) {
            exportSession();
            return m_portal.respond(this, message, options, 0, results);
        }
        // As a desktop does whose back end answers a moment later.
        QTimer::singleShot(100, this, [this, exportSession, message, options, results] {
            exportSession();
            m_portal.respond(this, message, options, 0, results);
        });
        return QDBusObjectPath(FakePortalResponder::objectPath(
            message, QStringLiteral("request"),
            options.value(QStringLiteral("handle_token")).toString()));
    }
    QDBusObjectPath SelectSources(const QDBusObjectPath &, const QVariantMap &options,
                                  const QDBusMessage &message)
    {
        selected = options;
        return m_portal.respond(this, message, options, 0, {});
    }
    QDBusObjectPath Start(const QDBusObjectPath &, const QString &, const QVariantMap &options,
                          const QDBusMessage &message)
    {
        const QList<CastStream> streams{
            {42,
             {{QStringLiteral("position"), QVariant::fromValue(IntPair{1280, 0})},
              {QStringLiteral("size"), QVariant::fromValue(IntPair{1280, 720})}}},
            {43, {}}};
        if (noStreams)
            return m_portal.respond(this, message, options, 0, {});
        return m_portal.respond(this, message, options, startCode,
                                {{QStringLiteral("streams"), QVariant::fromValue(streams)},
                                 {QStringLiteral("restore_token"), QStringLiteral("token-new")}});
    }
    QDBusUnixFileDescriptor OpenPipeWireRemote(const QDBusObjectPath &, const QVariantMap &)
    {
        if (remoteRefused) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("no"));
            return {};
        }
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        QDBusUnixFileDescriptor remote(fd);
        ::close(fd);
        return remote;
    }

private:
    FakePortalResponder m_portal;
};

} // namespace

class tst_PortalScreenCast : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noPortal_isUnavailableAndSaysSo();
    void cursorModes_decideAvailability_data();
    void cursorModes_decideAvailability();
    void start_asksForMonitorsWithPointerAndHandsOnStreams();
    void declinedDialog_failsAsRefused();
    void desktopClosesSession_failsAsRefused();
    void failureAfterTheDesktopStarted_closesTheSession_data();
    void failureAfterTheDesktopStarted_closesTheSession();
    void stopBeforeTheSessionIsMade_closesItOnceMade();

private:
    PrivateSessionBus m_bus;
    std::unique_ptr<FakeScreenCast> m_portal;
};

void tst_PortalScreenCast::initTestCase()
{
    // QtDBus can send these types inside a QVariant once they are registered. Start depends on all
    // three: the pair, the stream and the list.
    qDBusRegisterMetaType<IntPair>();
    qDBusRegisterMetaType<CastStream>();
    qDBusRegisterMetaType<QList<CastStream>>();
    QVERIFY(m_bus.start());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void tst_PortalScreenCast::noPortal_isUnavailableAndSaysSo()
{
    PortalScreenCast cast;
    QSignalSpy known(&cast, &PortalScreenCast::availabilityKnown);
    cast.probe();
    QVERIFY(known.wait(5000));
    QCOMPARE(known.at(0).at(0).toBool(), false);
    QVERIFY(known.at(0).at(1).toString().contains(u"no desktop portal"));

    // The portal from here on.
    QDBusConnection portalBus =
        QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("portal"));
    m_portal = std::make_unique<FakeScreenCast>(portalBus);
    // ExportAllProperties is needed besides the slots: without it AvailableCursorModes could not
    // be read over the bus.
    QVERIFY(portalBus.registerObject(PortalPath, m_portal.get(),
                                     QDBusConnection::ExportAllSlots |
                                         QDBusConnection::ExportAllProperties));
    QVERIFY(portalBus.registerService(PortalName));
}

void tst_PortalScreenCast::cursorModes_decideAvailability_data()
{
    QTest::addColumn<uint>("modes");
    QTest::addColumn<bool>("available");
    // 7 is 1 + 2 + 4. The 3 in the next row lacks the 4 for metadata, and that alone makes the
    // portal unusable for this client.
    QTest::newRow("hidden, embedded, metadata") << 7u << true;
    QTest::newRow("no metadata (wlroots)") << 3u << false;
}

void tst_PortalScreenCast::cursorModes_decideAvailability()
{
    QFETCH(uint, modes);
    QFETCH(bool, available);
    QVERIFY(m_portal);
    m_portal->cursorModes = modes;
    PortalScreenCast cast;
    QSignalSpy known(&cast, &PortalScreenCast::availabilityKnown);
    cast.probe();
    QVERIFY(known.wait(5000));
    QCOMPARE(known.at(0).at(0).toBool(), available);
    // A reason is given just when the answer is no: for 7 both sides are true, for 3 both are
    // false.
    QCOMPARE(known.at(0).at(1).toString().isEmpty(), available);
}

void tst_PortalScreenCast::start_asksForMonitorsWithPointerAndHandsOnStreams()
{
    QVERIFY(m_portal);
    m_portal->startCode = 0;
    PortalScreenCast cast;
    QSignalSpy started(&cast, &PortalScreenCast::started);
    QSignalSpy failed(&cast, &PortalScreenCast::failed);
    cast.start(QStringLiteral("token-old"));
    // The signal carries the descriptor from OpenPipeWireRemote, so its arrival means that the
    // whole chain of calls has been answered.
    QVERIFY(started.wait(5000));
    QCOMPARE(failed.size(), 0);
    const QVariantMap &asked = m_portal->selected;
    // Type 1 asks for monitors. The persist_mode of 2 below asks the portal to remember the
    // permission until it is revoked.
    QCOMPARE(asked.value(QStringLiteral("types")).toUInt(), 1u);
    QCOMPARE(asked.value(QStringLiteral("cursor_mode")).toUInt(), PortalScreenCast::CursorMetadata);
    QCOMPARE(asked.value(QStringLiteral("persist_mode")).toUInt(), 2u);
    QCOMPARE(asked.value(QStringLiteral("restore_token")).toString(), QStringLiteral("token-old"));

    QVERIFY(started.at(0).at(0).value<QDBusUnixFileDescriptor>().isValid());
    const auto streams = started.at(0).at(1).value<QVector<StreamSource>>();
    QCOMPARE(streams.size(), 2);
    QCOMPARE(streams[0].node, 42u);
    QCOMPARE(streams[0].position, std::optional<QPoint>(QPoint(1280, 0)));
    QCOMPARE(streams[0].size, std::optional<QSize>(QSize(1280, 720)));
    QCOMPARE(streams[1].node, 43u);
    // A property that was not sent must stay unset. Turning it into (0, 0) would name a real
    // position.
    QVERIFY(!streams[1].position && !streams[1].size);
    QCOMPARE(started.at(0).at(2).toString(), QStringLiteral("token-new"));
    QVERIFY(cast.isActive());
}

void tst_PortalScreenCast::declinedDialog_failsAsRefused()
{
    QVERIFY(m_portal);
    m_portal->startCode = 1;
    PortalScreenCast cast;
    QSignalSpy started(&cast, &PortalScreenCast::started);
    QSignalSpy failed(&cast, &PortalScreenCast::failed);
    cast.start(QString());
    QVERIFY(failed.wait(5000));
    // An empty token must leave the option out altogether, not send it as an empty string.
    QVERIFY(!m_portal->selected.contains(QStringLiteral("restore_token")));
    // The second argument tells a refusal from other failures; here it follows from response code
    // 1.
    QCOMPARE(failed.at(0).at(1).toBool(), true);
    QCOMPARE(started.size(), 0);
    QVERIFY(!cast.isActive());
}

void tst_PortalScreenCast::desktopClosesSession_failsAsRefused()
{
    QVERIFY(m_portal);
    // The test before this one leaves 1 here, and there is no init slot to put it back.
    m_portal->startCode = 0;
    PortalScreenCast cast;
    QSignalSpy started(&cast, &PortalScreenCast::started);
    QSignalSpy failed(&cast, &PortalScreenCast::failed);
    cast.start(QString());
    QVERIFY(started.wait(5000));
    // The share is already running, so its end arrives through failed, after started has been
    // sent. It counts as a refusal, like a declined dialog.
    m_portal->closeSession();
    QVERIFY(failed.wait(5000));
    QVERIFY(failed.at(0).at(0).toString().contains(u"ended"));
    QCOMPARE(failed.at(0).at(1).toBool(), true);
    QVERIFY(!cast.isActive());
}

void tst_PortalScreenCast::failureAfterTheDesktopStarted_closesTheSession_data()
{
    QTest::addColumn<bool>("noStreams");
    QTest::addColumn<QString>("said");
    QTest::newRow("no monitor") << true << u"holds no monitor"_s;
    QTest::newRow("no PipeWire access") << false << u"PipeWire access"_s;
}

// The share is on once Start answers: a failure after that must end it, or the desktop's
// indicator stays on until the program ends.
void tst_PortalScreenCast::failureAfterTheDesktopStarted_closesTheSession()
{
    QFETCH(bool, noStreams);
    QFETCH(QString, said);
    QVERIFY(m_portal);
    m_portal->startCode = 0;
    m_portal->noStreams = noStreams;
    m_portal->remoteRefused = !noStreams;
    const auto restore = qScopeGuard([this] {
        m_portal->noStreams = false;
        m_portal->remoteRefused = false;
    });
    m_portal->sessionObject.closes = 0;
    PortalScreenCast cast;
    QSignalSpy started(&cast, &PortalScreenCast::started);
    QSignalSpy failed(&cast, &PortalScreenCast::failed);
    cast.start(QString());
    QVERIFY(failed.wait(5000));
    QVERIFY2(failed.at(0).at(0).toString().contains(said),
             qPrintable(failed.at(0).at(0).toString()));
    QTRY_COMPARE(m_portal->sessionObject.closes, 1);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(started.size(), 0);
    QVERIFY(!cast.isActive());
    cast.stop();
    QTest::qWait(50);
    QCOMPARE(m_portal->sessionObject.closes, 1);
}

// The item turned off at once after on: the session the desktop makes after that is closed.
void tst_PortalScreenCast::stopBeforeTheSessionIsMade_closesItOnceMade()
{
    QVERIFY(m_portal);
    m_portal->lateSession = true;
    const auto restore = qScopeGuard([this] { m_portal->lateSession = false; });
    m_portal->sessionObject.closes = 0;
    m_portal->selected.clear();
    PortalScreenCast cast;
    QSignalSpy started(&cast, &PortalScreenCast::started);
    QSignalSpy failed(&cast, &PortalScreenCast::failed);
    cast.start(QString());
    cast.stop();
    QTRY_COMPARE(m_portal->sessionObject.closes, 1);
    QVERIFY(m_portal->selected.isEmpty());
    QCOMPARE(started.size() + failed.size(), 0);
}

QTEST_MAIN(tst_PortalScreenCast)
#include "tst_PortalScreenCast.moc"
