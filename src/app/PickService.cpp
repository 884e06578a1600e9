#include "PickService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTimer>

namespace {

const QString CopyWord = QStringLiteral("copy");
const QString NotifyWord = QStringLiteral("notify");

} // namespace

PickService::PickService(std::function<void(const PickDelivery &)> startPick, QObject *parent)
    : QObject(parent), m_startPick(std::move(startPick))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!bus.registerObject(QString::fromLatin1(ObjectPath), this,
                            QDBusConnection::ExportScriptableSlots))
        return;
    // A second copy leaves the name with the first: --pick goes to the one that has it.
    m_registered = bus.registerService(QString::fromLatin1(ServiceName));
    if (!m_registered)
        bus.unregisterObject(QString::fromLatin1(ObjectPath));
}

PickService::~PickService()
{
    if (!m_registered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QString::fromLatin1(ServiceName));
    bus.unregisterObject(QString::fromLatin1(ObjectPath));
}

void PickService::Pick()
{
    PickWith({});
}

void PickService::PickWith(const QStringList &options)
{
    const PickDelivery delivery{options.contains(CopyWord), options.contains(NotifyWord)};
    // After the answer: a pick may spin an event loop of its own (a drag), and the asking
    // copy waits for the reply.
    QTimer::singleShot(0, this, [this, delivery] { m_startPick(delivery); });
}

bool PickService::askRunningCopy(const PickDelivery &delivery, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QString name = QString::fromLatin1(ServiceName);
    // Only a copy that runs: no activation of one that does not.
    if (!bus.interface() || !bus.interface()->isServiceRegistered(name).value())
        return false;
    QStringList options;
    if (delivery.copy)
        options.append(CopyWord);
    if (delivery.notify)
        options.append(NotifyWord);
    QDBusMessage call = QDBusMessage::createMethodCall(
        name, QString::fromLatin1(ObjectPath), name,
        options.isEmpty() ? QStringLiteral("Pick") : QStringLiteral("PickWith"));
    if (!options.isEmpty())
        call << options;
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}
