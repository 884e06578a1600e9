#include "ScreenSnapshot.h"

#include "core/OutputPixels.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

QHash<QString, QRect> screenAreasInPicture(QSize pictureSize, bool logicalLayout)
{
    QHash<QString, QRect> areas;
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return areas;
    if (!logicalLayout) {
        for (QScreen *screen : screens) {
            const QRect g = screen->geometry();
            areas.insert(
                screen->name(),
                QRect(g.topLeft(), (QSizeF(g.size()) * screen->devicePixelRatio()).toSize()));
        }
        return areas;
    }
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

FrozenDesktop desktopOfScreens(const QVector<ScreenPicture> &screens)
{
    FrozenDesktop desktop;
    QRect layout;
    qreal largest = 0;
    for (const ScreenPicture &screen : screens) {
        layout |= screen.logical;
        largest = std::max(largest, outputScale(screen.image.size(), screen.logical.size()));
    }
    if (screens.isEmpty() || layout.isEmpty())
        return desktop;
    QSize size;
    QVector<QPoint> origins;
    for (const ScreenPicture &screen : screens) {
        // Up: a screen of 853 logical pixels at 1.5 holds 1280 device ones, not 1279.5.
        const QPointF offset = QPointF(screen.logical.topLeft() - layout.topLeft()) * largest;
        const QPoint origin(int(std::ceil(offset.x() - 1e-6)), int(std::ceil(offset.y() - 1e-6)));
        origins.append(origin);
        size = size.expandedTo(QSize(origin.x(), origin.y()) + screen.image.size());
        desktop.areas.insert(screen.name, QRect(origin, screen.image.size()));
    }
    desktop.image = QImage(size, QImage::Format_RGB32);
    desktop.image.fill(Qt::black);
    QPainter painter(&desktop.image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (qsizetype i = 0; i < screens.size(); ++i)
        painter.drawImage(origins.at(i), screens.at(i).image);
    return desktop;
}
