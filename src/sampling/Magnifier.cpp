#include "Magnifier.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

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
    // Taken once: scanLine() checks for sharing on every call.
    uchar *const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<QRgb *>(outBits + y * outStride); };
    QVarLengthArray<int, 256> column(w);
    for (int dx = 0; dx < w; ++dx)
        column[dx] = int(dx * sw / w);
    int previous = -1;
    for (int dy = 0; dy < h; ++dy) {
        const int sy = int(dy * sh / h);
        QRgb *dst = row(dy);
        if (sy == previous) {
            std::memcpy(dst, row(dy - 1), size_t(w) * sizeof(QRgb));
            continue;
        }
        const auto *src = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
        const int *const from = column.constData();
        int dx = 0;
        // Four at a time: the loop's own count and test are most of a pixel's cost otherwise.
        for (; dx + 4 <= w; dx += 4) {
            dst[dx] = src[from[dx]];
            dst[dx + 1] = src[from[dx + 1]];
            dst[dx + 2] = src[from[dx + 2]];
            dst[dx + 3] = src[from[dx + 3]];
        }
        for (; dx < w; ++dx)
            dst[dx] = src[from[dx]];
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
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto *middle = reinterpret_cast<QRgb *>(bits + (h / 2) * stride);
    std::fill(middle, middle + w, red);
    for (int y = 0; y < h; ++y)
        reinterpret_cast<QRgb *>(bits + y * stride)[w / 2] = red;
}

void drawSampleBox(QImage &image, int squareSide, int sampleSize)
{
    if (image.isNull() || squareSide <= 0 || sampleSize <= 1)
        return;
    const QRgb red = qRgb(255, 0, 0);
    const int w = image.width(), h = image.height();
    const int centre = squareSide / 2, k = sampleSize / 2;
    // The same mapping as the stretch: square pixel i covers [i * w / side, (i + 1) * w / side).
    const auto edge = [squareSide](int i, int length) {
        return int(qint64(std::clamp(i, 0, squareSide)) * length / squareSide);
    };
    const int left = edge(centre - k, w), right = edge(centre + k + 1, w) - 1;
    const int top = edge(centre - k, h), bottom = edge(centre + k + 1, h) - 1;
    for (int x = left; x <= right; ++x) {
        reinterpret_cast<QRgb *>(image.scanLine(top))[x] = red;
        reinterpret_cast<QRgb *>(image.scanLine(bottom))[x] = red;
    }
    for (int y = top; y <= bottom; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        row[left] = red;
        row[right] = red;
    }
}

QImage render(const QImage &square, QSize size, int sampleSize)
{
    QImage image = stretch(square, size);
    drawCrosshair(image);
    drawSampleBox(image, square.width(), sampleSize);
    return image;
}

} // namespace Magnifier
