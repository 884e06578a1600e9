#include "ScreenSnapshot.h"

#include "core/OutputPixels.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

QHash<QString, QRect> screenAreasInPicture(QSize pictureSize)
{
    QHash<QString, QRect> areas;
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return areas;
    QRect layout;
    for (QScreen *screen : screens)
        layout |= screen->geometry();
    if (layout.isEmpty() || pictureSize.isEmpty())
        return areas;
    const qreal sx = qreal(pictureSize.width()) / layout.width();
    const qreal sy = qreal(pictureSize.height()) / layout.height();
    for (QScreen *screen : screens) {
        const QRect g = screen->geometry().translated(-layout.topLeft());
        const QPoint topLeft(qRound(g.x() * sx), qRound(g.y() * sy));
        const QPoint end(qRound((g.x() + g.width()) * sx), qRound((g.y() + g.height()) * sy));
        areas.insert(screen->name(), QRect(topLeft, end - QPoint(1, 1)));
    }
    return areas;
}

QHash<QString, QRect> screenAreasOfMonitors(const QVector<QRect> &monitors)
{
    QHash<QString, QRect> areas;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const auto monitor = std::find_if(monitors.cbegin(), monitors.cend(), [&](const QRect &m) {
            return m.topLeft() == g.topLeft();
        });
        areas.insert(
            screen->name(),
            monitor != monitors.cend()
                ? *monitor
                : QRect(g.topLeft(), (QSizeF(g.size()) * screen->devicePixelRatio()).toSize()));
    }
    return areas;
}

QHash<QString, QRect> deviceAreasOfScreens(const QVector<ScreenPlace> &screens)
{
    QHash<QString, QRect> areas;
    QRect layout;
    qreal largest = 0;
    for (const ScreenPlace &screen : screens) {
        layout |= screen.logical;
        largest = std::max(largest, outputScale(screen.device, screen.logical.size()));
    }
    if (layout.isEmpty())
        return areas;
    for (const ScreenPlace &screen : screens) {
        // Up: a screen of 853 logical pixels at 1.5 holds 1280 device ones, not 1279.5.
        const QPointF offset = QPointF(screen.logical.topLeft() - layout.topLeft()) * largest;
        const QPoint origin(int(std::ceil(offset.x() - 1e-6)), int(std::ceil(offset.y() - 1e-6)));
        areas.insert(screen.name, QRect(origin, screen.device));
    }
    return areas;
}

FrozenDesktop desktopOfScreens(const QVector<ScreenPicture> &screens)
{
    FrozenDesktop desktop;
    QVector<ScreenPlace> places;
    for (const ScreenPicture &screen : screens)
        places.append({screen.name, screen.logical, screen.image.size()});
    desktop.areas = deviceAreasOfScreens(places);
    if (desktop.areas.isEmpty())
        return desktop;
    QRect bounds;
    for (const QRect &area : std::as_const(desktop.areas))
        bounds |= area;
    desktop.image = QImage(QSize(bounds.right() + 1, bounds.bottom() + 1), QImage::Format_RGB32);
    desktop.image.fill(Qt::black);
    QPainter painter(&desktop.image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const ScreenPicture &screen : screens)
        painter.drawImage(desktop.areas.value(screen.name).topLeft(), screen.image);
    return desktop;
}
