#pragma once

// colord's manager, display devices and profiles on a bus of the test's own, as GNOME and KDE
// register their monitors with it: only what the program reads.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

using StringMap = QMap<QString, QString>;

class FakeProfile : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ColorManager.Profile")
    Q_PROPERTY(QString Filename MEMBER filename)
public:
    QString filename;
};

class FakeDevice : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ColorManager.Device")
    Q_PROPERTY(QString DeviceId MEMBER deviceId)
    Q_PROPERTY(StringMap Metadata MEMBER metadata)
    Q_PROPERTY(QList<QDBusObjectPath> Profiles MEMBER profiles)
public:
    QString deviceId;
    StringMap metadata;
    QList<QDBusObjectPath> profiles;
};

// colord's manager with its display devices, each with one profile.
class FakeColord : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ColorManager")
public:
    static inline const QString Service = QStringLiteral("org.freedesktop.ColorManager");
    static inline const QString ManagerPath = QStringLiteral("/org/freedesktop/ColorManager");

    explicit FakeColord(QDBusConnection bus) : m_bus(bus) { qDBusRegisterMetaType<StringMap>(); }

    bool start()
    {
        return m_bus.registerObject(ManagerPath, this, QDBusConnection::ExportAllSlots) &&
               m_bus.registerService(Service);
    }

    // A device for output: GNOME's way with metadata, else KDE's; its profile in file.
    FakeProfile *addDisplay(const QString &output, bool gnome, const QString &file)
    {
        const QString n = QString::number(m_devices.size());
        auto *profile = new FakeProfile;
        profile->setParent(this);
        profile->filename = file;
        const QString profilePath = ManagerPath + QStringLiteral("/profiles/icc_") + n;
        m_bus.registerObject(profilePath, profile, QDBusConnection::ExportAllProperties);

        auto *device = new FakeDevice;
        device->setParent(this);
        device->deviceId = gnome ? QStringLiteral("xrandr-Vendor-Model-") + n : output;
        if (gnome)
            device->metadata.insert(QStringLiteral("XRANDR_name"), output);
        device->profiles = {QDBusObjectPath(profilePath)};
        const QString devicePath = ManagerPath + QStringLiteral("/devices/d") + n;
        m_bus.registerObject(devicePath, device, QDBusConnection::ExportAllProperties);
        m_devices.append(QDBusObjectPath(devicePath));
        return profile;
    }

    // One of colord's signals, as colord sends it or as any other client may.
    void announce(const QString &signal) { send(m_bus, signal); }
    static void send(QDBusConnection bus, const QString &signal)
    {
        QDBusMessage message = QDBusMessage::createSignal(ManagerPath, Service, signal);
        message << QVariant::fromValue(QDBusObjectPath(ManagerPath + QStringLiteral("/any")));
        bus.send(message);
    }

public slots:
    QList<QDBusObjectPath> GetDevicesByKind(const QString &kind)
    {
        return kind == QStringLiteral("display") ? m_devices : QList<QDBusObjectPath>();
    }

private:
    QDBusConnection m_bus;
    QList<QDBusObjectPath> m_devices;
};
