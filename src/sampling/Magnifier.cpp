#include "Magnifier.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Magnifier {

QImage stretch(const QImage &square, QSize size)
{
    if (square.isNull() || size.isEmpty())
        return {};
    const QImage source = square.format() == QImage::Format_RGB32
                              ? square
                              : square.convertToFormat(QImage::Format_RGB32);
    const int w = size.width(), h = size.height();
    const qint64 sw = source.width(), sh = source.height();
    QImage out(size, QImage::Format_RGB32);
    std::vector<int> column(static_cast<size_t>(w));
    for (int dx = 0; dx < w; ++dx)
        column[size_t(dx)] = int(dx * sw / w);
    int previous = -1;
    for (int dy = 0; dy < h; ++dy) {
        const int sy = int(dy * sh / h);
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(dy));
        if (sy == previous) {
            std::memcpy(dst, out.constScanLine(dy - 1), size_t(w) * sizeof(QRgb));
            continue;
        }
        const auto *src = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
        for (int dx = 0; dx < w; ++dx)
            dst[dx] = src[column[size_t(dx)]];
        previous = sy;
    }
    return out;
}

void drawCrosshair(QImage &image)
{
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    const QRgb red = qRgb(255, 0, 0);
    const int w = image.width(), h = image.height();
    auto *row = reinterpret_cast<QRgb *>(image.scanLine(h / 2));
    std::fill(row, row + w, red);
    for (int y = 0; y < h; ++y)
        reinterpret_cast<QRgb *>(image.scanLine(y))[w / 2] = red;
}

QImage render(const QImage &square, QSize size)
{
    QImage image = stretch(square, size);
    drawCrosshair(image);
    return image;
}

} // namespace Magnifier
