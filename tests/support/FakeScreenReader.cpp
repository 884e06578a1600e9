/*
 * Answers pixel and square reads from one stored picture through at(), which gives black wherever
 * no monitor lies. Each read method first counts the call, then gives an empty result when the
 * screen is unreadable or set to fail, so refused reads are counted too. setDesktop() resets the
 * monitor list, so setMonitors() has to come after it.
 */
#include "FakeScreenReader.h"

FakeScreenReader::FakeScreenReader(const QImage &desktop, const QVector<QRect> &monitors)
{
    setDesktop(desktop);
    if (!monitors.isEmpty())
        m_monitors = monitors;
}

void FakeScreenReader::setDesktop(const QImage &desktop)
{
    m_desktop = desktop.convertToFormat(QImage::Format_RGB32);
    m_monitors = {m_desktop.rect()};
}

void FakeScreenReader::setMonitors(const QVector<QRect> &monitors)
{
    m_monitors = monitors;
}

std::optional<QPoint> FakeScreenReader::pointerPosition()
{
    ++m_pointerReads;
    if (!m_readable || m_failing)
        return std::nullopt;
    return m_pointer;
}

// Pixel by pixel on purpose: the reference the real reader's clipping is checked against.
QRgb FakeScreenReader::at(int x, int y) const
{
    const QPoint p(x, y);
    if (!m_desktop.rect().contains(p))
        return qRgb(0, 0, 0);
    for (const QRect &m : m_monitors) {
        if (m.contains(p))
            return m_desktop.pixel(p);
    }
    return qRgb(0, 0, 0);
}

std::optional<QRgb> FakeScreenReader::pixel(QPoint p)
{
    ++m_pixelReads;
    if (!m_readable || m_failing)
        return std::nullopt;
    return at(p.x(), p.y());
}

QImage FakeScreenReader::square(QPoint centre, int radius)
{
    ++m_squareReads;
    if (!m_readable || m_failing || radius <= 0)
        return {};
    QImage out(2 * radius, 2 * radius, QImage::Format_RGB32);
    // With centre (10, 10) and radius 2 this covers 8 to 11 on both axes, and the centre lands at
    // index (2, 2).
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, at(centre.x() - radius + x, centre.y() - radius + y));
    }
    return out;
}
