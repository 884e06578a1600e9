#include "PickService.h"

#include "core/Logging.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int ReplyAllowanceMs = 250;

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

qint64 PickService::requestDeadline(int timeoutMs)
{
    // Some room for the answer's way back.
    return QDeadlineTimer::current().deadline() + std::max(0, timeoutMs - ReplyAllowanceMs);
}

void PickService::Pick(qlonglong deadline)
{
    PickWith({}, deadline);
}

void PickService::PickWith(const QStringList &options, qlonglong deadline)
{
    if (QDeadlineTimer::current().deadline() > deadline) {
        qCDebug(lcPick, "a pick request came %lld ms after its asker gave up: dropped",
                static_cast<long long>(QDeadlineTimer::current().deadline() - deadline));
        return;
    }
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
    call << qlonglong(requestDeadline(timeoutMs));
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}
