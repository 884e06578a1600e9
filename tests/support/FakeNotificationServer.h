#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <optional>

// The desktop's notification server on a session bus of the test's own: it keeps each
// notification it is sent and answers with its number, as a server does.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notification
    {
        QString appName;
        uint replacesId = 0;
        QString appIcon, summary, body;
        QVariantMap hints;
        int timeout = 0;
    };
    // The image-data hint (iiibiiay), taken apart.
    struct Image
    {
        int width = 0, height = 0, rowStride = 0;
        bool hasAlpha = false;
        int bitsPerSample = 0, channels = 0;
        QByteArray data;
        // The RGB of the pixel at (x, y), as "r,g,b".
        QString pixelText(int x, int y) const
        {
            const qsizetype at = qsizetype(y) * rowStride + qsizetype(x) * channels;
            if (at < 0 || at + 3 > data.size())
                return {};
            return QStringLiteral("%1,%2,%3")
                .arg(uchar(data[at]))
                .arg(uchar(data[at + 1]))
                .arg(uchar(data[at + 2]));
        }
    };

    ~FakeNotificationServer() override
    {
        if (m_bus.isConnected())
            QDBusConnection::disconnectFromBus(m_bus.name());
    }

    // Takes the server's name on a connection of its own to this process's session bus.
    bool start()
    {
        m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("fake-notification-server"));
        return m_bus.isConnected() &&
               m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                    QDBusConnection::ExportAllSlots) &&
               m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    static std::optional<Image> imageOf(const Notification &notification)
    {
        const QVariant hint = notification.hints.value(QStringLiteral("image-data"));
        if (!hint.canConvert<QDBusArgument>())
            return std::nullopt;
        const QDBusArgument argument = hint.value<QDBusArgument>();
        if (argument.currentSignature() != u"(iiibiiay)")
            return std::nullopt;
        Image image;
        argument.beginStructure();
        argument >> image.width >> image.height >> image.rowStride >> image.hasAlpha >>
            image.bitsPerSample >> image.channels >> image.data;
        argument.endStructure();
        return image;
    }

    QVector<Notification> received;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &,
                const QVariantMap &hints, int timeout)
    {
        received.append({appName, replacesId, appIcon, summary, body, hints, timeout});
        return replacesId != 0 ? replacesId : uint(received.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }

private:
    QDBusConnection m_bus{QString()};
};
