#include "Magnifier.h"

#include <QVarLengthArray>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstring>

namespace Magnifier {

namespace {

#if defined(__x86_64__) || defined(__i386__)
// Four built pixels come from at most four neighbouring source pixels: one load of those and
// one byte shuffle make the four, where one at a time takes a load and a store each.
struct Mask
{
    alignas(16) quint32 lanes[4];
};
struct Quads
{
    QVarLengthArray<int, 64> bases;
    QVarLengthArray<Mask, 64> masks;
};

bool canShuffle()
{
    static const bool can = __builtin_cpu_supports("ssse3");
    return can;
}

// The quads of a row from its start, as long as their pixels come from within the row.
Quads quadsFor(const int *from, int w, qint64 sw)
{
    Quads quads;
    if (!canShuffle())
        return quads;
    for (int dx = 0; dx + 4 <= w; dx += 4) {
        const int base = from[dx];
        if (base + 4 > sw || from[dx + 3] - base > 3)
            break;
        // The bytes of each built pixel: those of its source pixel within the four loaded.
        Mask mask;
        for (int i = 0; i < 4; ++i)
            mask.lanes[i] = 0x03020100u + 0x04040404u * quint32(from[dx + i] - base);
        quads.bases.append(base);
        quads.masks.append(mask);
    }
    return quads;
}

__attribute__((target("ssse3"))) void buildQuads(QRgb *dst, const QRgb *src, const Quads &quads)
{
    const int *const bases = quads.bases.constData();
    const Mask *const masks = quads.masks.constData();
    for (qsizetype q = 0, count = quads.bases.size(); q < count; ++q, dst += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + bases[q]));
        _mm_storeu_si128(
            reinterpret_cast<__m128i *>(dst),
            _mm_shuffle_epi8(four, _mm_load_si128(reinterpret_cast<const __m128i *>(&masks[q]))));
    }
}
#endif

// The pixels of a built row from dx on, one at a time.
void buildPixels(QRgb *dst, const QRgb *src, const int *from, int dx, int w)
{
    // Four at a time: the loop's own count and test are most of a pixel's cost otherwise.
    for (; dx + 4 <= w; dx += 4) {
        dst[dx] = src[from[dx]];
        dst[dx + 1] = src[from[dx + 1]];
        dst[dx + 2] = src[from[dx + 2]];
        dst[dx + 3] = src[from[dx + 3]];
    }
    for (; dx < w; ++dx)
        dst[dx] = src[from[dx]];
}

} // namespace

QImage stretch(const QImage &square, QSize size)
{
    QImage out;
    stretchInto(out, square, size);
    return out;
}

void stretchInto(QImage &out, const QImage &square, QSize size)
{
    if (square.isNull() || size.isEmpty()) {
        out = QImage();
        return;
    }
    const QImage source = square.format() == QImage::Format_RGB32
                              ? square
                              : square.convertToFormat(QImage::Format_RGB32);
    const int w = size.width(), h = size.height();
    const qint64 sw = source.width(), sh = source.height();
    // Its pixels all written below: only one that another image shares is made anew.
    if (out.size() != size || out.format() != QImage::Format_RGB32 || !out.isDetached())
        out = QImage(size, QImage::Format_RGB32);
    // Taken once: scanLine() checks for sharing on every call.
    uchar *const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<QRgb *>(outBits + y * outStride); };
    QVarLengthArray<int, 256> column(w);
    for (int dx = 0; dx < w; ++dx)
        column[dx] = int(dx * sw / w);
#if defined(__x86_64__) || defined(__i386__)
    const Quads quads = quadsFor(column.constData(), w, sw);
    const int shuffled = int(4 * quads.bases.size());
#else
    const int shuffled = 0;
#endif
    int previous = -1;
    for (int dy = 0; dy < h; ++dy) {
        const int sy = int(dy * sh / h);
        QRgb *dst = row(dy);
        if (sy == previous) {
            std::memcpy(dst, row(dy - 1), size_t(w) * sizeof(QRgb));
            continue;
        }
        const auto *src = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
#if defined(__x86_64__) || defined(__i386__)
        if (shuffled > 0)
            buildQuads(dst, src, quads);
#endif
        buildPixels(dst, src, column.constData(), shuffled, w);
        previous = sy;
    }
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
    // The edge after the sample, less one, is the last column inside it. For a side of 43, a
    // sample of 3 and w 125, left is 20 * 125 / 43 = 58 and right is 23 * 125 / 43 - 1 = 65.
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
    QImage image;
    renderInto(image, square, size, sampleSize);
    return image;
}

void renderInto(QImage &image, const QImage &square, QSize size, int sampleSize)
{
    stretchInto(image, square, size);
    drawCrosshair(image);
    drawSampleBox(image, square.width(), sampleSize);
}

} // namespace Magnifier
