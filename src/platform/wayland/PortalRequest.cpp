/*
 * Carries one portal call from its method call to its Response signal. send() waits for the
 * program's ID to be settled, then sendNow() subscribes to the expected Request path, adds the
 * token to the options and makes the call. The reply either fails the request or confirms the path
 * and starts the prompt timer; the Response ends it. Both ends go through finish(), and m_done
 * keeps whatever arrives later from being reported.
 */
#include "PortalRequest.h"
#include "PortalAppId.h"
#include "PortalSession.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
QString backEnds()
{
    return QCoreApplication::translate(
        "PortalRequest",
        "xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk");
}

} // namespace

QString portalCallError(const QDBusError &error, const QString &what)
{
    switch (error.type()) {
    case QDBusError::Disconnected:
        return QCoreApplication::translate(
                   "PortalRequest", "no session D-Bus: the desktop portal cannot be asked (%1)")
            .arg(what);
    case QDBusError::ServiceUnknown:
        return QCoreApplication::translate(
                   "PortalRequest", "no desktop portal answers on the session bus (install %1)")
            .arg(backEnds());
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownObject:
        return QCoreApplication::translate("PortalRequest",
                                           "the desktop portal offers no %1 (install %2)")
            .arg(what, backEnds());
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return QCoreApplication::translate("PortalRequest",
                                           "the desktop portal did not answer (%1)")
            .arg(what);
    default:
        return QCoreApplication::translate("PortalRequest", "the desktop portal refused %1: %2")
            .arg(what, error.message());
    }
}

QString portalSessionHandle(const QVariantMap &results)
{
    // A missing handle comes out as an empty string, which the callers test for.
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    if (handle.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return handle.value<QDBusObjectPath>().path();
    return handle.toString();
}

PortalRequest::PortalRequest(const QString &interface, const QString &method,
                             QVariantList arguments, QObject *parent)
    : QObject(parent), m_interface(interface), m_method(method), m_arguments(std::move(arguments))
{
    m_prompt.setSingleShot(true);
    m_prompt.setInterval(PromptDelayMs);
    connect(&m_prompt, &QTimer::timeout, this, &PortalRequest::waitingForUser);
}

PortalRequest::~PortalRequest()
{
    stopListening();
}

QString PortalRequest::newToken(const QString &prefix)
{
    // In process 4242, the prefix colvane and the third call give colvane4242_3. Request and
    // session tokens share the counter.
    static quint32 counter = 0;
    return QStringLiteral("%1%2_%3")
        .arg(prefix)
        .arg(QCoreApplication::applicationPid())
        .arg(++counter);
}

QString PortalRequest::objectPath(const QString &kind, const QString &token)
{
    // A bus name such as :1.42 loses its colon and becomes 1_42, the form the portal uses for the
    // sender in its object paths.
    QString sender = Portal::bus().baseService().mid(1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/%1/%2/%3").arg(kind, sender, token);
}

void PortalRequest::send(int callTimeoutMs)
{
    PortalAppId::whenRegistered(this, [this, callTimeoutMs] { sendNow(callTimeoutMs); });
}

void PortalRequest::sendNow(int callTimeoutMs)
{
    QDBusConnection bus = Portal::bus();
    if (!bus.isConnected()) {
        // Queued, so that failed() does not fire inside send() while the caller may still be
        // setting up. The queued call is dropped if this object is deleted first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit failed(
                    QDBusError(QDBusError::Disconnected, QStringLiteral("no session D-Bus")));
                finish();
            },
            Qt::QueuedConnection);
        return;
    }
    const QString token = newToken(QStringLiteral("colvane"));
    m_path = objectPath(QStringLiteral("request"), token);
    listenOn(m_path);
    // Taken off and put back with the token added, so the options must come last: an argument of
    // another type would be replaced by a map holding just the token.
    QVariantMap options = m_arguments.takeLast().toMap();
    options.insert(QStringLiteral("handle_token"), token);
    m_arguments.append(options);

    QDBusMessage call = QDBusMessage::createMethodCall(
        Portal::Service, Portal::Path, QStringLiteral("org.freedesktop.portal.") + m_interface,
        m_method);
    call.setArguments(m_arguments);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        // The Response may overtake the method's own reply; the request is then finished and the
        // reply has nothing to add.
        if (m_done)
            return;
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            emit failed(reply.error());
            finish();
            return;
        }
        // Portals before handle_token answer on a path of their choosing.
        const QString handle = reply.value().path();
        if (handle != m_listening)
            listenOn(handle);
        // Started at the reply, so that a slow call is not taken for a question to the user.
        m_prompt.start();
    });
}

void PortalRequest::listenOn(const QString &path)
{
    // One subscription at a time: moving to a path the portal chose drops the predicted one.
    stopListening();
    // Only the portal answers: another program on the bus could send a Response of its own.
    Portal::bus().connect(Portal::Service, path, RequestInterface, QStringLiteral("Response"), this,
                          SLOT(onResponse(uint, QVariantMap)));
    m_listening = path;
}

void PortalRequest::stopListening()
{
    if (m_listening.isEmpty())
        return;
    Portal::bus().disconnect(Portal::Service, m_listening, RequestInterface,
                             QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    m_listening.clear();
}

void PortalRequest::onResponse(uint code, const QVariantMap &results)
{
    // deleteLater() leaves a finished request alive until the event loop runs, so a second signal
    // could still get here.
    if (m_done)
        return;
    emit answered(code, results);
    finish();
}

// Runs after answered() or failed() has been emitted. Stopping the timer keeps waitingForUser()
// from following the answer.
void PortalRequest::finish()
{
    m_done = true;
    m_prompt.stop();
    stopListening();
    deleteLater();
}
