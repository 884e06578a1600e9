/*
 * Answers reads from a frozen picture while it holds one, and otherwise passes them to the live
 * reader if there is one. freeze and thaw switch between the two; a non-null image is what counts
 * as frozen, so freezing a null image leaves the live reader in charge.
 */
#include "FrozenScreenReader.h"

#include <QPainter>

void FrozenScreenReader::freeze(FrozenDesktop desktop)
{
    // One format, so that every read is a plain pixel copy.
    if (desktop.image.format() != QImage::Format_RGB32)
        desktop.image = desktop.image.convertToFormat(QImage::Format_RGB32);
    m_desktop = std::move(desktop);
    // The picture's own pointer stays in desktop(); pointerPosition gives nothing until setPointer
    // is called.
    m_pointer.reset();
}

void FrozenScreenReader::thaw()
{
    m_desktop = FrozenDesktop();
    m_pointer.reset();
}

bool FrozenScreenReader::canReadScreen() const
{
    return isFrozen() || (m_live && m_live->canReadScreen());
}

std::optional<QPoint> FrozenScreenReader::pointerPosition()
{
    if (isFrozen())
        return m_pointer;
    return m_live ? m_live->pointerPosition() : std::nullopt;
}

std::optional<QRgb> FrozenScreenReader::pixel(QPoint at)
{
    if (!isFrozen())
        return m_live ? m_live->pixel(at) : std::nullopt;
    // Outside the picture lies outside every monitor: black, as the live readers say.
    if (!m_desktop.image.rect().contains(at))
        return qRgb(0, 0, 0);
    return m_desktop.image.pixel(at) | 0xFF000000u;
}

QImage FrozenScreenReader::square(QPoint centre, int radius)
{
    if (!isFrozen())
        return m_live ? m_live->square(centre, radius) : QImage();
    if (radius <= 0)
        return {};
    // The side is even, so centre lands just right of and below the middle: radius 3 at (1, 1)
    // covers -2 to 3 both ways.
    const QRect wanted(centre - QPoint(radius, radius), QSize(2 * radius, 2 * radius));
    QImage out(wanted.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    const QRect inside = wanted.intersected(m_desktop.image.rect());
    if (!inside.isEmpty()) {
        QPainter painter(&out);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // In that example the picture is drawn at (2, 2), and the two rows and columns before it
        // stay black.
        painter.drawImage(inside.topLeft() - wanted.topLeft(), m_desktop.image, inside);
    }
    return out;
}

QVector<QRect> FrozenScreenReader::monitors()
{
    if (!isFrozen())
        return m_live ? m_live->monitors() : QVector<QRect>();
    QVector<QRect> rects;
    for (const QRect &area : std::as_const(m_desktop.areas))
        rects.append(area);
    return rects;
}

void FrozenScreenReader::setReadAhead(bool on)
{
    // Passed on even while frozen, so the live reader has the latest setting after thaw.
    if (m_live)
        m_live->setReadAhead(on);
}
