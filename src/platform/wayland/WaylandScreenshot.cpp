#include "WaylandScreenshot.h"

#include "core/Logging.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QImage imageOf(const OutputCopy &copy)
{
    const FrameView frame = copy.frame();
    QImage image(frame.size(), QImage::Format_RGB32);
    for (int y = 0; y < frame.height; ++y)
        frame.copyRow(y, reinterpret_cast<quint32 *>(image.scanLine(y)));
    return image;
}

} // namespace

WaylandScreenshot::WaylandScreenshot(QObject *parent, const QString &libraryDir)
    : ScreenSnapshot(parent), m_copy(*this, libraryDir)
{
    connect(&m_portal, &ScreenSnapshot::taken, this, [this](FrozenDesktop desktop) {
        m_busy = false;
        for (auto area = desktop.areas.cbegin(); area != desktop.areas.cend(); ++area) {
            const QSize own = m_deviceSizes.value(area.key());
            if (!own.isEmpty() && own != area->size())
                desktop.deviceSizes.insert(area.key(), own);
        }
        emit taken(desktop);
    });
    connect(&m_portal, &ScreenSnapshot::failed, this, [this](const QString &message) {
        m_busy = false;
        emit failed(message);
    });
    connect(&m_portal, &ScreenSnapshot::waiting, this, &ScreenSnapshot::waiting);
}

WaylandScreenshot::~WaylandScreenshot() = default;

void WaylandScreenshot::take()
{
    if (m_busy)
        return;
    m_busy = true;
    QString error;
    ScreenCopy *copy = m_copy.get(&error);
    // The portal still takes the picture; the log says why the compositor was not asked.
    if (!copy && !error.isEmpty()) {
        qCWarning(lcPick, "%s", qUtf8Printable(error));
        error.clear();
    }
    if (!copy || !copy->start(ScreenCopy::Asked::Pictures, &error)) {
        if (!error.isEmpty())
            qCInfo(lcPick, "%s", qUtf8Printable(error));
        takeThroughPortal();
    }
}

void WaylandScreenshot::screenCopied(const ScreenCopyResult &result)
{
    qCDebug(lcPick, "the compositor's copy arrived");
    if (!result.error.isEmpty())
        qCInfo(lcPick, "%s", qUtf8Printable(result.error));
    m_deviceSizes.clear();
    QHash<QString, const OutputCopy *> byName;
    for (const OutputCopy &output : result.outputs) {
        if (!output.name.isEmpty() && !output.modeSize.isEmpty())
            m_deviceSizes.insert(output.name, output.shownSize());
        byName.insert(output.name, &output);
    }
    // Every screen copied, none of them turned: else the portal, which knows turned screens.
    QVector<ScreenPicture> pictures;
    for (QScreen *screen : QGuiApplication::screens()) {
        const OutputCopy *copy = byName.value(screen->name());
        if (!copy || !copy->hasPicture() || copy->transform != 0) {
            takeThroughPortal();
            return;
        }
        pictures.append({screen->name(), screen->geometry(), imageOf(*copy)});
    }
    const FrozenDesktop desktop = desktopOfScreens(pictures);
    if (desktop.image.isNull()) {
        takeThroughPortal();
        return;
    }
    qCDebug(lcPick, "the compositor's copy converted");
    m_busy = false;
    emit taken(desktop);
}

void WaylandScreenshot::takeThroughPortal()
{
    m_portal.take();
}
