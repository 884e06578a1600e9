#include "ReaderSnapshot.h"

#include "ScreenReader.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

ReaderSnapshot::ReaderSnapshot(ScreenReader &screen, QObject *parent)
    : ScreenSnapshot(parent), m_screen(screen)
{
}

FrozenDesktop ReaderSnapshot::read(ScreenReader &screen)
{
    FrozenDesktop desktop;
    QRect bounds;
    const QVector<QRect> monitors = screen.monitors();
    for (const QRect &monitor : monitors)
        bounds |= monitor;
    if (bounds.isEmpty())
        return desktop;
    QImage image(bounds.right() + 1, bounds.bottom() + 1, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &monitor : monitors) {
        // A square as large as the monitor's longer side, placed on its top-left corner.
        const int radius = (std::max(monitor.width(), monitor.height()) + 1) / 2;
        const QImage part = screen.square(monitor.topLeft() + QPoint(radius, radius), radius);
        if (part.isNull())
            return desktop; // a refused read is no picture, not a black one
        painter.drawImage(monitor.topLeft(), part, QRect(QPoint(0, 0), monitor.size()));
    }
    painter.end();
    desktop.image = image;
    desktop.areas = screenAreasOfMonitors(monitors);
    desktop.pointer = screen.pointerPosition();
    return desktop;
}

void ReaderSnapshot::take()
{
    // Answers from the event loop, as every snapshot does.
    QTimer::singleShot(0, this, [this] {
        FrozenDesktop desktop = read(m_screen);
        if (desktop.image.isNull())
            emit failed(
                QCoreApplication::translate("ReaderSnapshot", "the screen could not be read"));
        else
            emit taken(desktop);
    });
}
