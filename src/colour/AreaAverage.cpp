#include "AreaAverage.h"

#include <algorithm>

std::optional<COLORREF> AreaAverage(const Rgb32Pixels &image, int x, int y, int size)
{
    Q_ASSERT(size >= 1 && size % 2 == 1);
    const int radius = std::max(size, 1) / 2;
    // qint64 throughout: a square leaving the image far out must not overflow its bounds.
    const qint64 left = std::max<qint64>(qint64(x) - radius, 0);
    const qint64 right = std::min<qint64>(qint64(x) + radius, qint64(image.width) - 1);
    const qint64 top = std::max<qint64>(qint64(y) - radius, 0);
    const qint64 bottom = std::min<qint64>(qint64(y) + radius, qint64(image.height) - 1);
    if (image.bits == nullptr || left > right || top > bottom)
        return std::nullopt;

    quint64 red = 0, green = 0, blue = 0;
    for (qint64 row = top; row <= bottom; ++row) {
        const auto *line = reinterpret_cast<const quint32 *>(image.bits + row * image.bytesPerLine);
        for (qint64 column = left; column <= right; ++column) {
            const quint32 pixel = line[column];
            red += (pixel >> 16) & 0xFF;
            green += (pixel >> 8) & 0xFF;
            blue += pixel & 0xFF;
        }
    }
    const quint64 count = quint64((right - left + 1) * (bottom - top + 1));
    // sum / count + 1/2, rounded down, in integers: exact where floating point may tie wrongly.
    const auto average = [count](quint64 sum) { return int((2 * sum + count) / (2 * count)); };
    return RGB(average(red), average(green), average(blue));
}
