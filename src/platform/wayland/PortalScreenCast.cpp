#include "PortalScreenCast.h"
#include "PortalAppId.h"
#include "PortalRequest.h"
#include "PortalSession.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString ScreenCastInterface = QStringLiteral("org.freedesktop.portal.ScreenCast");

constexpr uint MonitorSources = 1;
constexpr uint PersistUntilRevoked = 2;

// Reads a structure of two integers, such as a position (1920, 0), into QPoint(1920, 0). A missing
// key or another type gives no value, so the caller can tell it from a real (0, 0).
std::optional<QPoint> pairOf(const QVariant &value)
{
    if (!value.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::StructureType)
        return std::nullopt;
    int first = 0;
    int second = 0;
    argument.beginStructure();
    argument >> first >> second;
    argument.endStructure();
    return QPoint(first, second);
}

} // namespace

PortalScreenCast::PortalScreenCast(QObject *parent) : QObject(parent)
{
    connect(&m_session, &PortalSession::closed, this, [this] {
        // Answers still out carry the old generation and are dropped, so nothing more is reported
        // for this share. The signal's true marks it as refused, like a share the user declines.
        ++m_generation;
        emit failed(
            QCoreApplication::translate("PortalScreenCast", "the desktop ended the screen share"),
            true);
    });
}

PortalScreenCast::~PortalScreenCast()
{
    stop();
}

void PortalScreenCast::probe()
{
    PortalAppId::whenRegistered(this, [this] { askCursorModes(); });
}

// Asking for the property also tests for the interface, since a missing portal or ScreenCast comes
// back as an error. No generation is checked, so a probe neither disturbs a share nor is dropped
// with one.
void PortalScreenCast::askCursorModes()
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        Portal::Service, Portal::Path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << ScreenCastInterface << QStringLiteral("AvailableCursorModes");
    auto *watcher = new QDBusPendingCallWatcher(Portal::bus().asyncCall(get, 20000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (reply.isError()) {
            emit availabilityKnown(
                false, portalCallError(reply.error(), QCoreApplication::translate(
                                                          "PortalScreenCast", "screen sharing")));
            return;
        }
        // A value that is not a number reads as 0 and counts as having no cursor metadata.
        const uint modes = reply.value().variant().toUInt();
        if (!(modes & CursorMetadata)) {
            emit availabilityKnown(
                false, QCoreApplication::translate("PortalScreenCast",
                                                   "this desktop's screen sharing does not "
                                                   "tell where the pointer is"));
            return;
        }
        emit availabilityKnown(true, QString());
    });
}

void PortalScreenCast::start(const QString &restoreToken)
{
    stop();
    ++m_generation;
    m_restoreToken = restoreToken;
    const QString sessionToken = PortalRequest::newToken(QStringLiteral("colvanecast"));
    // The path is worked out from the token before the call, so the session is followed from the
    // start; onCreated() changes it if the portal names another.
    m_session.follow(PortalRequest::objectPath(QStringLiteral("session"), sessionToken));
    call(QStringLiteral("CreateSession"),
         {QVariantMap{{QStringLiteral("session_handle_token"), sessionToken}}},
         &PortalScreenCast::onCreated);
}

void PortalScreenCast::call(const QString &method, QVariantList arguments,
                            void (PortalScreenCast::*next)(uint, const QVariantMap &))
{
    auto *request =
        new PortalRequest(QStringLiteral("ScreenCast"), method, std::move(arguments), this);
    const quint64 generation = m_generation;
    connect(request, &PortalRequest::answered, this,
            [this, generation, next](uint code, const QVariantMap &results) {
                if (generation == m_generation && isActive())
                    (this->*next)(code, results);
                else if (next == &PortalScreenCast::onCreated && code == 0)
                    // Stopped before the desktop made the session, which our Close did not
                    // reach: made now, it is closed at once.
                    PortalSession::closeAt(portalSessionHandle(results));
            });
    connect(request, &PortalRequest::failed, this,
            [this, generation, method](const QDBusError &error) {
                if (generation == m_generation && isActive())
                    fail(portalCallError(error, QStringLiteral("ScreenCast.") + method));
            });
    request->send();
}

// False means fail() has already forgotten the session and reported, so the caller has to return
// at once. A cancelled dialog counts as refused at whichever step it comes; otherwise step picks
// the text.
bool PortalScreenCast::answeredOk(uint code, Step step)
{
    if (code == 0)
        return true;
    if (code == Portal::UserCancelled) {
        fail(QCoreApplication::translate("PortalScreenCast", "the screen share was declined"),
             true);
        return false;
    }
    switch (step) {
    case Step::Open:
        fail(QCoreApplication::translate("PortalScreenCast",
                                         "the desktop could not open the screen share"));
        break;
    case Step::SetUp:
        fail(QCoreApplication::translate("PortalScreenCast",
                                         "the desktop could not set up the screen share"));
        break;
    case Step::Start:
        fail(QCoreApplication::translate("PortalScreenCast",
                                         "the desktop could not start the screen share"));
        break;
    }
    return false;
}

void PortalScreenCast::onCreated(uint code, const QVariantMap &results)
{
    if (!answeredOk(code, Step::Open))
        return;
    // Portals before session_handle_token name a session of their own choosing.
    const QString handle = portalSessionHandle(results);
    if (!handle.isEmpty() && handle != m_session.path())
        m_session.follow(handle);
    // Comes after the handle is settled, because this and the later steps name the session by
    // m_session.path().
    selectSources();
}

void PortalScreenCast::selectSources()
{
    QVariantMap options{{QStringLiteral("types"), MonitorSources},
                        {QStringLiteral("multiple"), true},
                        {QStringLiteral("cursor_mode"), CursorMetadata},
                        {QStringLiteral("persist_mode"), PersistUntilRevoked}};
    // Without a token the option is left out rather than sent as an empty string.
    if (!m_restoreToken.isEmpty())
        options.insert(QStringLiteral("restore_token"), m_restoreToken);
    call(QStringLiteral("SelectSources"),
         {QVariant::fromValue(QDBusObjectPath(m_session.path())), options},
         &PortalScreenCast::onSelected);
}

void PortalScreenCast::onSelected(uint code, const QVariantMap &)
{
    if (answeredOk(code, Step::SetUp))
        startSession();
}

void PortalScreenCast::startSession()
{
    call(QStringLiteral("Start"),
         {QVariant::fromValue(QDBusObjectPath(m_session.path())), QString(), QVariantMap()},
         &PortalScreenCast::onStarted);
}

void PortalScreenCast::onStarted(uint code, const QVariantMap &results)
{
    if (!answeredOk(code, Step::Start))
        return;
    const QVector<StreamSource> streams = streamsOf(results);
    if (streams.isEmpty()) {
        fail(QCoreApplication::translate("PortalScreenCast", "the screen share holds no monitor"));
        return;
    }
    // An absent restore_token becomes an empty string, which start() accepts as nothing to
    // restore.
    openRemote(streams, results.value(QStringLiteral("restore_token")).toString());
}

// OpenPipeWireRemote returns its descriptor in the method's own reply, without a Request object,
// so the generation check that call() makes for the other steps is repeated here.
void PortalScreenCast::openRemote(const QVector<StreamSource> &streams, const QString &token)
{
    QDBusMessage open = QDBusMessage::createMethodCall(
        Portal::Service, Portal::Path, ScreenCastInterface, QStringLiteral("OpenPipeWireRemote"));
    open << QVariant::fromValue(QDBusObjectPath(m_session.path())) << QVariantMap();
    auto *watcher = new QDBusPendingCallWatcher(Portal::bus().asyncCall(open, 20000), this);
    const quint64 generation = m_generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, generation, streams, token] {
                watcher->deleteLater();
                if (generation != m_generation || !isActive())
                    return;
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
                // A reply without an error can still hold an unusable descriptor, so both are
                // tested before started() passes it on.
                if (reply.isError() || !reply.value().isValid()) {
                    fail(reply.isError()
                             ? portalCallError(reply.error(),
                                               QCoreApplication::translate("PortalScreenCast",
                                                                           "PipeWire access"))
                             : QCoreApplication::translate("PortalScreenCast",
                                                           "the desktop gave no PipeWire access"));
                    return;
                }
                emit started(reply.value(), streams, token);
            });
}

// An entry with node 57, position (1920, 0) and size (2560, 1440) becomes a source with those
// values; a size with a zero or negative side is ignored and the stream kept. A missing or
// mistyped list gives an empty result, which onStarted() reports as a failure.
QVector<StreamSource> PortalScreenCast::streamsOf(const QVariantMap &results)
{
    QVector<StreamSource> sources;
    const QVariant value = results.value(QStringLiteral("streams"));
    if (!value.canConvert<QDBusArgument>())
        return sources;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::ArrayType)
        return sources;
    argument.beginArray();
    while (!argument.atEnd()) {
        uint node = 0;
        QVariantMap properties;
        argument.beginStructure();
        argument >> node >> properties;
        argument.endStructure();
        // Skipped after the whole structure has been read, so that the argument already stands at
        // the next entry.
        if (node == 0)
            continue;
        StreamSource source;
        source.node = node;
        source.position = pairOf(properties.value(QStringLiteral("position")));
        if (const std::optional<QPoint> size = pairOf(properties.value(QStringLiteral("size"))))
            if (size->x() > 0 && size->y() > 0)
                source.size = QSize(size->x(), size->y());
        sources.append(source);
    }
    argument.endArray();
    return sources;
}

void PortalScreenCast::fail(const QString &message, bool refused)
{
    // Closed whatever step failed: a share the desktop started would otherwise stay on, its
    // indicator with it, until the program ends. Where the desktop ended it, nothing is left.
    stop();
    emit failed(message, refused);
}

void PortalScreenCast::stop()
{
    if (!isActive())
        return;
    // Raised before closing, so that answers still on their way are already stale.
    ++m_generation;
    m_session.close();
}
