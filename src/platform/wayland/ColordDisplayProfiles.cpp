#include "ColordDisplayProfiles.h"
#include "core/Logging.h"
#include "platform/ScreenSnapshot.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>

#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.ColorManager");
const QString ManagerPath = QStringLiteral("/org/freedesktop/ColorManager");
const QString DeviceInterface = QStringLiteral("org.freedesktop.ColorManager.Device");
const QString ProfileInterface = QStringLiteral("org.freedesktop.ColorManager.Profile");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Long enough for a burst of signals to end, short against a person's reaction.
constexpr int ReloadDelayMs = 100;

QDBusMessage colordCall(const QString &path, const QString &interface, const QString &method,
                        const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, path, interface, method);
    call.setArguments(arguments);
    // A colord that is not running has no monitors a compositor registered: it is not
    // started for us, and its DeviceAdded brings a reading once it is.
    call.setAutoStartService(false);
    return call;
}

// The output a colord display device stands for: GNOME names it in the XRANDR_name metadata
// (its device ID is made of the EDID's names), KDE makes it the device ID.
QString outputOf(const QVariantMap &device)
{
    // A nested map arrives as a QDBusArgument inside the variant, which QVariant's own conversions
    // do not unpack; qdbus_cast does. The same holds for the list of profile paths.
    const auto metadata =
        qdbus_cast<QMap<QString, QString>>(device.value(QStringLiteral("Metadata")));
    const QString named = metadata.value(QStringLiteral("XRANDR_name"));
    return named.isEmpty() ? device.value(QStringLiteral("DeviceId")).toString() : named;
}

} // namespace

ColordDisplayProfiles::ColordDisplayProfiles(const QDBusConnection &bus, QObject *parent)
    : DisplayProfiles(parent), m_bus(bus)
{
    m_reloadSoon.setSingleShot(true);
    m_reloadSoon.setInterval(ReloadDelayMs);
    connect(&m_reloadSoon, &QTimer::timeout, this, &ColordDisplayProfiles::reload);

    // Naming the service makes Qt deliver only what its present owner sends.
    for (const char *name : {"DeviceAdded", "DeviceRemoved", "DeviceChanged", "ProfileChanged"})
        m_bus.connect(Service, ManagerPath, Service, QString::fromLatin1(name), this,
                      SLOT(onColordSignal(QDBusObjectPath)));

    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
            watchScreen(screen);
            screensMoved();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this,
                &ColordDisplayProfiles::screensMoved);
        for (QScreen *screen : QGuiApplication::screens())
            watchScreen(screen);
    }
    reload();
}

ColordDisplayProfiles::~ColordDisplayProfiles() = default;

void ColordDisplayProfiles::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ColordDisplayProfiles::screensMoved);
}

void ColordDisplayProfiles::screensMoved()
{
    m_deviceAreas.reset();
    emit changed();
}

void ColordDisplayProfiles::setOutputSizes(const QHash<QString, QSize> &sizes)
{
    if (sizes == m_outputSizes)
        return;
    m_outputSizes = sizes;
    screensMoved();
}

void ColordDisplayProfiles::onColordSignal(const QDBusObjectPath &)
{
    // Starting a running single-shot timer again pushes it back: signals at 0, 40 and 90 ms give
    // one reading, at 190 ms.
    m_reloadSoon.start();
}

void ColordDisplayProfiles::reload()
{
    m_reloadSoon.stop();
    ++m_reading;
    m_incoming.clear();
    // One for the device list itself; askDevice() and askProfile() each add one for their own
    // call.
    m_waitingFor = 1;
    const quint64 reading = m_reading;
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(colordCall(ManagerPath, Service, QStringLiteral("GetDevicesByKind"),
                                   {QStringLiteral("display")})),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, reading] {
        watcher->deleteLater();
        // A stale answer must leave before answered(): the count now belongs to the newer reading,
        // and taking one off would end that reading too early.
        if (reading != m_reading)
            return;
        const QDBusPendingReply<QList<QDBusObjectPath>> reply = *watcher;
        // On an error no device is asked, so the count drops to zero and an empty table replaces
        // the old one.
        if (reply.isError()) {
            if (!std::exchange(m_saidNoColord, true))
                qCDebug(lcSampler).noquote()
                    << "no display profiles from colord:" << reply.error().message();
        } else {
            // The devices are asked before the list's own answer is counted: with two monitors the
            // count goes from 1 to 3 and then to 2. The other way round it would touch zero and
            // finish the reading with nothing in it.
            for (const QDBusObjectPath &device : reply.value())
                askDevice(device.path());
        }
        answered();
    });
}

void ColordDisplayProfiles::askDevice(const QString &path)
{
    ++m_waitingFor;
    const quint64 reading = m_reading;
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(
            colordCall(path, PropertiesInterface, QStringLiteral("GetAll"), {DeviceInterface})),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, reading] {
        watcher->deleteLater();
        if (reading != m_reading)
            return;
        const QDBusPendingReply<QVariantMap> reply = *watcher;
        if (!reply.isError()) {
            const QVariantMap device = reply.value();
            const QString output = outputOf(device);
            // A device without an Enabled property counts as enabled. One that is disabled,
            // unnamed or without profiles asks nothing more, but its answer is still counted
            // below.
            const auto profiles =
                qdbus_cast<QList<QDBusObjectPath>>(device.value(QStringLiteral("Profiles")));
            // The first profile is the device's default, the one the compositor applies.
            if (!output.isEmpty() && !profiles.isEmpty() &&
                device.value(QStringLiteral("Enabled"), true).toBool())
                askProfile(output, profiles.constFirst().path());
        }
        answered();
    });
}

void ColordDisplayProfiles::askProfile(const QString &output, const QString &path)
{
    ++m_waitingFor;
    const quint64 reading = m_reading;
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(colordCall(path, PropertiesInterface, QStringLiteral("Get"),
                                   {ProfileInterface, QStringLiteral("Filename")})),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, reading, output] {
        watcher->deleteLater();
        if (reading != m_reading)
            return;
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        // A failed call leaves the output without an entry, yet it must be counted all the same,
        // or the reading would never finish.
        if (!reply.isError())
            readProfile(output, reply.value().variant().toString());
        answered();
    });
}

void ColordDisplayProfiles::readProfile(const QString &output, const QString &fileName)
{
    // When two devices name the same output, the first whose file could be read keeps it; an
    // unreadable file leaves the place open for the other.
    if (fileName.isEmpty() || m_incoming.contains(output))
        return;
    const QByteArray bytes = readFile(fileName);
    if (!bytes.isEmpty())
        m_incoming.insert(output, bytes);
}

QByteArray ColordDisplayProfiles::readFile(const QString &fileName)
{
    // Only a plain file: opening a FIFO would wait for a writer.
    const QFileInfo info(fileName);
    QFile file(fileName);
    QString problem;
    QByteArray bytes;
    if (!info.isFile())
        problem = QStringLiteral("not a readable file");
    else if (info.size() > MaxProfileBytes)
        problem = QStringLiteral("larger than %1 bytes").arg(MaxProfileBytes);
    else if (!file.open(QIODevice::ReadOnly))
        problem = file.errorString();
    else
        bytes = file.read(MaxProfileBytes + 1);
    // The read asks for one byte more than the limit, so a file that grew after the size check
    // shows as 4194305 bytes and is refused instead of being cut short.
    if (problem.isEmpty() && (bytes.isEmpty() || bytes.size() > MaxProfileBytes))
        problem = QStringLiteral("empty or growing");
    if (problem.isEmpty())
        return bytes;
    // Once per file: every reading would repeat it.
    if (!m_saidUnreadable.contains(fileName)) {
        m_saidUnreadable.insert(fileName);
        qCWarning(lcSampler).noquote()
            << "colord's display profile" << fileName << "is left out:" << problem;
    }
    return {};
}

void ColordDisplayProfiles::answered()
{
    if (--m_waitingFor > 0)
        return;
    // A fresh table, not a merge into the old one, so that an output colord no longer lists loses
    // its profile.
    QHash<QString, QByteArray> profiles;
    for (auto it = m_incoming.cbegin(); it != m_incoming.cend(); ++it) {
        const QByteArray held = m_profiles.value(it.key());
        // Unchanged bytes stay the shared copy the caller already holds.
        profiles.insert(it.key(), held == it.value() ? held : it.value());
    }
    m_incoming.clear();
    const bool differs = profiles != m_profiles;
    m_profiles = profiles;
    // Emitted after the table is replaced, so that a slot calling profileAt() already gets the new
    // bytes.
    if (differs)
        emit changed();
}

const QHash<QString, QRect> &ColordDisplayProfiles::deviceAreas()
{
    if (!m_deviceAreas) {
        QVector<ScreenPlace> places;
        for (const QScreen *screen : QGuiApplication::screens()) {
            const QRect logical = screen->geometry();
            QSize device = m_outputSizes.value(screen->name());
            if (device.isEmpty())
                device = (QSizeF(logical.size()) * screen->devicePixelRatio()).toSize();
            places.append({screen->name(), logical, device});
        }
        m_deviceAreas = deviceAreasOfScreens(places);
    }
    return *m_deviceAreas;
}

QByteArray ColordDisplayProfiles::profileAt(QPoint devicePoint)
{
    if (m_profiles.isEmpty())
        return {};
    const QHash<QString, QRect> &areas = deviceAreas();
    for (auto area = areas.cbegin(); area != areas.cend(); ++area) {
        if (area->contains(devicePoint))
            return m_profiles.value(area.key());
    }
    return {};
}
