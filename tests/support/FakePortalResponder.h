#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

// How a desktop portal answers, for the tests' fake portals: a request's answer comes as a
// Response signal on a Request object whose path the caller's name and handle_token make,
// after the call itself has returned.
class FakePortalResponder
{
public:
    explicit FakePortalResponder(QDBusConnection bus) : m_bus(bus) {}

    // "/org/freedesktop/portal/desktop/<kind>/<caller>/<token>"
    static QString objectPath(const QDBusMessage &call, const QString &kind, const QString &token)
    {
        QString caller = call.service().mid(1);
        caller.replace(u'.', u'_');
        return QStringLiteral("/org/freedesktop/portal/desktop/%1/%2/%3").arg(kind, caller, token);
    }

    // The Request's path, to return from the call; the Response follows from context's
    // event loop.
    QDBusObjectPath respond(QObject *context, const QDBusMessage &call, const QVariantMap &options,
                            uint code, const QVariantMap &results)
    {
        const QString path = objectPath(call, QStringLiteral("request"),
                                        options.value(QStringLiteral("handle_token")).toString());
        const QString to = call.service();
        QDBusConnection bus = m_bus;
        QMetaObject::invokeMethod(
            context,
            [bus, to, path, code, results]() mutable {
                QDBusMessage response = QDBusMessage::createTargetedSignal(
                    to, path, QStringLiteral("org.freedesktop.portal.Request"),
                    QStringLiteral("Response"));
                response << code << results;
                bus.send(response);
            },
            Qt::QueuedConnection);
        return QDBusObjectPath(path);
    }

    // The desktop ends a session.
    void closeSession(const QString &to, const QString &session)
    {
        QDBusMessage closed = QDBusMessage::createTargetedSignal(
            to, session, QStringLiteral("org.freedesktop.portal.Session"),
            QStringLiteral("Closed"));
        closed << QVariantMap();
        m_bus.send(closed);
    }

    QDBusConnection &bus() { return m_bus; }

private:
    QDBusConnection m_bus;
};
