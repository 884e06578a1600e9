/*
 * Holds portal calls back until the host registry has been told the program's ID, once per run.
 * whenRegistered() queues a callback; the first one starts tell(), later ones wait with it, and
 * settle() runs the queue when the reply comes. The state goes from Untold through Telling to
 * Settled, or straight to Settled without an ID or a bus, and never back.
 */
#include "PortalAppId.h"
#include "PortalSession.h"
#include "core/Logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPointer>
#include <QVariantMap>
#include <QVector>

#include <utility>

namespace PortalAppId {
namespace {

enum class State
{
    Untold,
    Telling,
    Settled
};

struct Waiting
{
    QPointer<QObject> context;
    std::function<void()> then;
};

State state = State::Untold;
QVector<Waiting> waiting;

void settle()
{
    state = State::Settled;
    // The state is set and the queue emptied before any callback runs, so one that calls
    // whenRegistered() again runs at once and leaves the list being walked alone.
    const QVector<Waiting> ready = std::exchange(waiting, {});
    for (const Waiting &w : ready) {
        if (w.context)
            w.then();
    }
}

void tell(const QString &appId)
{
    state = State::Telling;
    QDBusMessage call = QDBusMessage::createMethodCall(
        Portal::Service, Portal::Path, QStringLiteral("org.freedesktop.host.portal.Registry"),
        QStringLiteral("Register"));
    call << appId << QVariantMap();
    auto *watcher = new QDBusPendingCallWatcher(Portal::bus().asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, appId] {
        watcher->deleteLater();
        const QDBusPendingReply<> reply = *watcher;
        // Older portals have no registry: nothing to tell them.
        if (reply.isError() && reply.error().type() != QDBusError::UnknownMethod &&
            reply.error().type() != QDBusError::UnknownInterface &&
            reply.error().type() != QDBusError::ServiceUnknown)
            qCWarning(lcPortal,
                      "the desktop portal does not know the program as %s (%s); the "
                      "desktop may refuse its hot key until the package is installed",
                      qPrintable(appId), qPrintable(reply.error().message()));
        // An error settles too, so callers wait no longer than the 5000 ms call limit.
        settle();
    });
}

} // namespace

void whenRegistered(QObject *context, std::function<void()> then)
{
    if (state == State::Settled) {
        then();
        return;
    }
    // Queued before the state is looked at, so that the settle() below also runs this callback.
    waiting.append({context, std::move(then)});
    if (state == State::Telling)
        return;
    const QString appId = QGuiApplication::desktopFileName();
    if (appId.isEmpty() || !Portal::bus().isConnected()) {
        settle();
        return;
    }
    tell(appId);
}

} // namespace PortalAppId
