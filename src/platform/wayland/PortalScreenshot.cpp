#include "PortalScreenshot.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString BackEnds =
    QStringLiteral("xdg-desktop-portal with xdg-desktop-portal-gnome, -kde, or -wlr and -gtk");

QString callError(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
        return QStringLiteral("no desktop portal answers on the session bus (install %1)")
            .arg(BackEnds);
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownObject:
        return QStringLiteral("the desktop portal offers no Screenshot (install %1)").arg(BackEnds);
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return QStringLiteral("the desktop portal did not answer the screenshot request");
    case QDBusError::AccessDenied:
        return QStringLiteral("the desktop portal refused the screenshot: %1").arg(error.message());
    default:
        return QStringLiteral("the screenshot request failed: %1").arg(error.message());
    }
}

} // namespace

PortalScreenshot::PortalScreenshot(QObject *parent) : ScreenSnapshot(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DefaultTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("the desktop portal gave no screenshot within %1 s")
                 .arg(m_timer.interval() / 1000.0));
    });
}

PortalScreenshot::~PortalScreenshot()
{
    stopListening();
}

std::optional<QString> PortalScreenshot::localFileOf(const QString &uri)
{
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"file" || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    if (!url.host().isEmpty() && url.host() != u"localhost")
        return std::nullopt;
    // Not toLocalFile(), which keeps "localhost" as a network share's name.
    const QString path = url.path(QUrl::FullyDecoded);
    if (path.isEmpty() || !QFileInfo(path).isAbsolute())
        return std::nullopt;
    return path;
}

void PortalScreenshot::take()
{
    if (isBusy())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_requestPath = QStringLiteral("-");
        fail(QStringLiteral("no session D-Bus: the desktop portal cannot be asked for a "
                            "screenshot"));
        return;
    }
    // The Request object's path is known before the call, so its Response cannot slip by
    // between the call's reply and our subscription.
    const QString token =
        QStringLiteral("colvane%1_%2").arg(QCoreApplication::applicationPid()).arg(++m_counter);
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    m_requestPath =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    listenOn(m_requestPath);

    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.portal.Screenshot"),
        QStringLiteral("Screenshot"));
    call << QString() // no parent window
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), false}};
    m_timer.start();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, m_timer.interval()), this);
    const QString expected = m_requestPath;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, expected](QDBusPendingCallWatcher *) {
                watcher->deleteLater();
                if (m_requestPath != expected)
                    return; // this request is over already
                const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                if (reply.isError()) {
                    fail(callError(reply.error()));
                    return;
                }
                // Portals before handle_token answer on a path of their choosing.
                const QString handle = reply.value().path();
                if (handle != m_requestPath) {
                    m_requestPath = handle;
                    listenOn(handle);
                }
            });
}

void PortalScreenshot::listenOn(const QString &path)
{
    stopListening();
    QDBusConnection::sessionBus().connect(QString(), path, RequestInterface,
                                          QStringLiteral("Response"), this,
                                          SLOT(onResponse(uint, QVariantMap)));
    m_listening = path;
}

void PortalScreenshot::stopListening()
{
    if (m_listening.isEmpty())
        return;
    QDBusConnection::sessionBus().disconnect(QString(), m_listening, RequestInterface,
                                             QStringLiteral("Response"), this,
                                             SLOT(onResponse(uint, QVariantMap)));
    m_listening.clear();
}

void PortalScreenshot::fail(const QString &message)
{
    if (!isBusy())
        return;
    m_timer.stop();
    stopListening();
    m_requestPath.clear();
    emit failed(message);
}

void PortalScreenshot::onResponse(uint code, const QVariantMap &results)
{
    if (!isBusy())
        return;
    if (code == 1) {
        fail(QStringLiteral("the screenshot was refused at the desktop"));
        return;
    }
    if (code != 0) {
        fail(QStringLiteral("the desktop portal's back end could not take the screenshot"));
        return;
    }
    const QString uri = results.value(QStringLiteral("uri")).toString();
    const std::optional<QString> path = localFileOf(uri);
    if (!path) {
        fail(QStringLiteral("the desktop portal named no local screenshot file (%1)")
                 .arg(uri.isEmpty() ? QStringLiteral("no uri") : uri));
        return;
    }
    // Only a plain file is read: a pipe or a device could hold the reader forever. The
    // file is the user's (GNOME keeps it in Pictures) and stays where it is.
    QImage image;
    if (QFileInfo(*path).isFile()) {
        QImageReader reader(*path);
        reader.setAutoTransform(false);
        image = reader.read();
    }
    if (image.isNull()) {
        fail(QStringLiteral("the screenshot file %1 could not be read").arg(*path));
        return;
    }
    m_timer.stop();
    stopListening();
    m_requestPath.clear();
    FrozenDesktop desktop;
    desktop.areas = screenAreasInPicture(image.size(), true);
    desktop.image = std::move(image);
    emit taken(desktop);
}
