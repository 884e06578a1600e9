#include "PortalScreenshot.h"
#include "PortalRequest.h"
#include "core/Logging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

PortalScreenshot::PortalScreenshot(QObject *parent) : ScreenSnapshot(parent) {}

PortalScreenshot::~PortalScreenshot() = default;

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

bool PortalScreenshot::picturesShowCursor(const QString &currentDesktop)
{
    const QStringList desktops = currentDesktop.split(u':', Qt::SkipEmptyParts);
    return desktops.contains(QStringLiteral("KDE"), Qt::CaseInsensitive);
}

void PortalScreenshot::take()
{
    // The second caller gets no request of its own: the signals of the running one serve both.
    if (isBusy())
        return;
    m_request = new PortalRequest(
        QStringLiteral("Screenshot"), QStringLiteral("Screenshot"),
        {QString() /* no parent window */, QVariantMap{{QStringLiteral("interactive"), false}}},
        this);
    connect(m_request, &PortalRequest::answered, this, &PortalScreenshot::onResponse);
    connect(m_request, &PortalRequest::failed, this, [this](const QDBusError &error) {
        // Cleared before fail(), so that finish() does not schedule a second deletion.
        m_request = nullptr; // it deletes itself
        fail(portalCallError(error, QStringLiteral("Screenshot")));
    });
    connect(m_request, &PortalRequest::waitingForUser, this, [this] {
        emit waiting(QCoreApplication::translate(
            "PortalScreenshot", "waiting for the desktop: if it asks whether Colvane may "
                                "take screenshots, answer there"));
    });
    // Set before send(), since onResponse() and fail() do nothing while m_busy is false.
    m_busy = true;
    m_request->send(m_callTimeoutMs);
}

void PortalScreenshot::fail(const QString &message)
{
    if (!isBusy())
        return;
    // Back to idle before the signal, so that a slot on failed() may call take() again at once.
    finish();
    emit failed(message);
}

void PortalScreenshot::finish()
{
    m_busy = false;
    // A request still out is dropped, and with it any late answer.
    if (m_request)
        m_request->deleteLater();
    m_request = nullptr;
}

void PortalScreenshot::onResponse(uint code, const QVariantMap &results)
{
    if (!isBusy())
        return;
    m_request = nullptr; // it deletes itself
    qCDebug(lcPick, "the portal's screenshot answered");
    if (code == 1) {
        fail(QCoreApplication::translate("PortalScreenshot",
                                         "the screenshot was refused at the desktop"));
        return;
    }
    if (code != 0) {
        fail(QCoreApplication::translate(
            "PortalScreenshot", "the desktop portal's back end could not take the screenshot"));
        return;
    }
    const QString uri = results.value(QStringLiteral("uri")).toString();
    const std::optional<QString> path = localFileOf(uri);
    if (!path) {
        fail(QCoreApplication::translate("PortalScreenshot",
                                         "the desktop portal named no local screenshot file (%1)")
                 .arg(uri.isEmpty() ? QCoreApplication::translate("PortalScreenshot", "no uri")
                                    : uri));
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
        fail(QCoreApplication::translate("PortalScreenshot",
                                         "the screenshot file %1 could not be read")
                 .arg(*path));
        return;
    }
    qCDebug(lcPick, "the portal's screenshot file read");
    finish();
    FrozenDesktop desktop;
    desktop.areas = screenAreasInPicture(image.size());
    desktop.image = std::move(image);
    desktop.showsCursor = picturesShowCursor(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    emit taken(desktop);
}
