#include "PortalSession.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>

QDBusConnection Portal::bus()
{
    const QString name = QStringLiteral("colvane-portal");
    QDBusConnection connection(name);
    if (connection.isConnected())
        return connection;
    // A dead connection keeps its name registered, and connectToBus() would hand it back, so the
    // name is released first.
    QDBusConnection::disconnectFromBus(name);
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
}

PortalSession::~PortalSession()
{
    follow(QString());
}

void PortalSession::follow(const QString &path)
{
    QDBusConnection bus = Portal::bus();
    if (!m_path.isEmpty())
        bus.disconnect(Portal::Service, m_path, Portal::SessionInterface, QStringLiteral("Closed"),
                       this, SLOT(onClosed(QVariantMap)));
    m_path = path;
    if (!m_path.isEmpty())
        bus.connect(Portal::Service, m_path, Portal::SessionInterface, QStringLiteral("Closed"),
                    this, SLOT(onClosed(QVariantMap)));
}

void PortalSession::close()
{
    if (m_path.isEmpty())
        return;
    const QString path = m_path;
    follow(QString());
    closeAt(path);
}

void PortalSession::closeAt(const QString &path)
{
    if (path.isEmpty())
        return;
    Portal::bus().asyncCall(QDBusMessage::createMethodCall(
        Portal::Service, path, Portal::SessionInterface, QStringLiteral("Close")));
}

void PortalSession::onClosed(const QVariantMap &)
{
    follow(QString());
    emit closed();
}
