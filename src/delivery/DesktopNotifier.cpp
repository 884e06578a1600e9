#include "DesktopNotifier.h"

#include "core/FileVersion.h"
#include "core/Logging.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

QDBusArgument DesktopNotifier::swatchImage(COLORREF colour)
{
    constexpr int side = SwatchSide, frame = 2, channels = 3;
    QByteArray bytes(side * side * channels, '\0');
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool inside = x >= frame && y >= frame && x < side - frame && y < side - frame;
            char *pixel = bytes.data() + (y * side + x) * channels;
            pixel[0] = char(inside ? GetRValue(colour) : 128);
            pixel[1] = char(inside ? GetGValue(colour) : 128);
            pixel[2] = char(inside ? GetBValue(colour) : 128);
        }
    }
    QDBusArgument image;
    image.beginStructure();
    image << side << side << side * channels << false << 8 << channels << bytes;
    image.endStructure();
    return image;
}

void DesktopNotifier::notify(const QString &value, COLORREF colour)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Later, as an answer would come.
        QTimer::singleShot(0, this, &DesktopNotifier::notShown);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("image-data"), QVariant::fromValue(swatchImage(colour))},
        {QStringLiteral("desktop-entry"), ApplicationId()},
    };
    call << ApplicationTitle() << m_shownId << QStringLiteral("colvane") << value << QString()
         << QStringList() << hints << -1;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, ReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopNotifier::answered);
}

void DesktopNotifier::answered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        qCDebug(lcApp) << "no notification:" << reply.error().name() << reply.error().message();
        notShown();
        return;
    }
    m_shownId = reply.value();
    emit finished(true);
}

void DesktopNotifier::notShown()
{
    if (!std::exchange(m_saidUnavailable, true))
        emit unavailable(tr("no notification server answers on the session bus: the colour is "
                            "not shown in a notification"));
    emit finished(false);
}
