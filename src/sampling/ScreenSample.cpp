#include "ScreenSample.h"

#include "colour/AreaAverage.h"
#include "platform/ScreenReader.h"

std::optional<COLORREF> SampleOfSquare(const QImage &square, QPoint at, int radius, int size,
                                       ScreenReader &screen)
{
    if (square.isNull())
        return std::nullopt;
    if (size <= 1) {
        const QRgb p = square.pixel(radius, radius);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    // The square is padded past the screen's edge: only the monitor's pixels exist.
    QRect exists(QPoint(0, 0), square.size());
    for (const QRect &monitor : screen.monitors()) {
        if (monitor.contains(at)) {
            // Moves the monitor into the square's coordinates, where at sits at (radius, radius).
            // With radius 3 and at on the monitor's left edge, the monitor starts at column 3, so
            // columns 0 to 2 drop out.
            exists &= monitor.translated(QPoint(radius, radius) - at);
            break;
        }
    }
    const QImage rgb32 = square.format() == QImage::Format_RGB32
                             ? square
                             : square.convertToFormat(QImage::Format_RGB32);
    const Rgb32Pixels pixels{rgb32.constBits() + exists.top() * rgb32.bytesPerLine() +
                                 exists.left() * 4,
                             rgb32.bytesPerLine(), exists.width(), exists.height()};
    return AreaAverage(pixels, radius - exists.left(), radius - exists.top(), size);
}

std::optional<COLORREF> SampleScreen(ScreenReader &reader, QPoint at, int size)
{
    if (size <= 1) {
        const std::optional<QRgb> p = reader.pixel(at);
        if (!p)
            return std::nullopt;
        return RGB(qRed(*p), qGreen(*p), qBlue(*p));
    }
    const int radius = size / 2 + 1;
    return SampleOfSquare(reader.square(at, radius), at, radius, size, reader);
}
