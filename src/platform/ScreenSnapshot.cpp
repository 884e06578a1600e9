/*
 * Gives each Qt screen, by name, the rectangle it fills in a desktop picture.
 */
#include "ScreenSnapshot.h"

#include <QGuiApplication>
#include <QScreen>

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
        // Both edges are rounded, rather than the width, so that neighbours stay flush: at a scale
        // of 1.5, a screen ending at logical 1001 and one starting there both get qRound(1501.5) =
        // 1502. QRect takes an inclusive bottom-right corner, hence the pixel taken off below.
        const QPoint topLeft(qRound(g.x() * sx), qRound(g.y() * sy));
        const QPoint end(qRound((g.x() + g.width()) * sx), qRound((g.y() + g.height()) * sy));
        areas.insert(screen->name(), QRect(topLeft, end - QPoint(1, 1)));
    }
    return areas;
}
