#include "StreamFrames.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr quint32 Opaque = 0xff000000u;

// Byte offsets of red, green and blue within a pixel.
struct Offsets
{
    int r, g, b;
};

Offsets offsetsOf(StreamPixelFormat format)
{
    switch (format) {
    case StreamPixelFormat::BGRx:
    case StreamPixelFormat::BGRA:
        return {2, 1, 0};
    case StreamPixelFormat::RGBx:
    case StreamPixelFormat::RGBA:
        return {0, 1, 2};
    case StreamPixelFormat::xRGB:
    case StreamPixelFormat::ARGB:
        return {1, 2, 3};
    case StreamPixelFormat::xBGR:
    case StreamPixelFormat::ABGR:
        return {3, 2, 1};
    default:
        return {2, 1, 0};
    }
}

// Whether a row of the frame is already RGB32 but for the alpha byte.
bool isNativeRgb32(StreamPixelFormat format)
{
    // 0xffRRGGBB lies in memory as B, G, R, alpha on a little-endian machine and as alpha, R, G, B
    // on a big-endian one.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        return format == StreamPixelFormat::BGRx || format == StreamPixelFormat::BGRA;
    else
        return format == StreamPixelFormat::xRGB || format == StreamPixelFormat::ARGB;
}

bool isTenBit(StreamPixelFormat format)
{
    switch (format) {
    case StreamPixelFormat::xRGB_210LE:
    case StreamPixelFormat::xBGR_210LE:
    case StreamPixelFormat::ARGB_210LE:
    case StreamPixelFormat::ABGR_210LE:
        return true;
    default:
        return false;
    }
}

// Bit offsets of red, green and blue within a 10-bit pixel's word.
Offsets tenBitShiftsOf(StreamPixelFormat format)
{
    if (format == StreamPixelFormat::xBGR_210LE || format == StreamPixelFormat::ABGR_210LE)
        return {0, 10, 20};
    return {20, 10, 0};
}

void convertTenBitRow(const uchar *in, StreamPixelFormat format, int count, quint32 *out)
{
    const Offsets shift = tenBitShiftsOf(format);
    for (int i = 0; i < count; ++i, in += 4) {
        const quint32 word =
            quint32(in[0]) | quint32(in[1]) << 8 | quint32(in[2]) << 16 | quint32(in[3]) << 24;
        const auto channel = [word](int at) { return quint32(eightBitsOf((word >> at) & 0x3ff)); };
        out[i] = Opaque | channel(shift.r) << 16 | channel(shift.g) << 8 | channel(shift.b);
    }
}

void convertRow(const FrameView &frame, int x, int y, int count, quint32 *out)
{
    const uchar *in = frame.data + y * frame.stride + qsizetype(x) * 4;
    if (isTenBit(frame.format)) {
        convertTenBitRow(in, frame.format, count, out);
        return;
    }
    if (isNativeRgb32(frame.format)) {
        std::memcpy(out, in, size_t(count) * 4);
        for (int i = 0; i < count; ++i)
            out[i] |= Opaque;
        return;
    }
    const Offsets o = offsetsOf(frame.format);
    for (int i = 0; i < count; ++i, in += 4)
        out[i] = Opaque | quint32(in[o.r]) << 16 | quint32(in[o.g]) << 8 | in[o.b];
}

} // namespace

int eightBitsOf(int tenBits)
{
    return (tenBits * 255 + 511) / 1023;
}

quint32 FrameView::pixel(int x, int y) const
{
    quint32 value;
    convertRow(*this, x, y, 1, &value);
    return value;
}

void FrameView::copyRow(int y, quint32 *out) const
{
    convertRow(*this, 0, y, width, out);
}

QRect devicePlacement(std::optional<QPoint> logicalPosition, std::optional<QSize> logicalSize,
                      QSize frameSize)
{
    const QPoint position = logicalPosition.value_or(QPoint());
    // Without a usable logical width the position is taken as device pixels already. Otherwise a
    // frame 2880 wide for a logical width of 1920 gives 1.5, and a stream at logical x 1920 starts
    // at device x 2880.
    double scale = 1.0;
    if (logicalSize && logicalSize->width() > 0 && frameSize.width() > 0)
        scale = double(frameSize.width()) / logicalSize->width();
    const QPoint origin(int(std::lround(position.x() * scale)),
                        int(std::lround(position.y() * scale)));
    return {origin, frameSize};
}

std::optional<QPoint> cursorInFrame(bool valid, QPoint position, QSize frameSize)
{
    if (!valid || !QRect(QPoint(), frameSize).contains(position))
        return std::nullopt;
    return position;
}

bool areaDiffers(const FrameView &a, const QRect &aRect, const FrameView &b, const QRect &bRect,
                 const QRect &area)
{
    if (a.isNull() && b.isNull())
        return false;
    // Past this check both frames share placement and layout, so one offset fits both and raw
    // bytes can be compared. The strides may still differ, so each frame steps by its own.
    if (a.isNull() != b.isNull() || aRect != bRect || a.format != b.format)
        return area.intersects(aRect) || area.intersects(bRect);
    const QRect part = area & bRect;
    if (part.isEmpty())
        return false;
    // With the stream at x 1920 and the part starting at 1930, the comparison begins 10 pixels, or
    // 40 bytes, into the row.
    const qsizetype left = qsizetype(part.left() - bRect.left()) * 4;
    const size_t bytes = size_t(part.width()) * 4;
    for (int y = part.top() - bRect.top(); y <= part.bottom() - bRect.top(); ++y) {
        if (std::memcmp(a.data + y * a.stride + left, b.data + y * b.stride + left, bytes) != 0)
            return true;
    }
    return false;
}

void StreamDesktop::reset(
    const QVector<std::pair<std::optional<QPoint>, std::optional<QSize>>> &logical)
{
    m_streams.clear();
    for (const auto &[position, size] : logical) {
        Stream stream;
        stream.logicalPosition = position;
        stream.logicalSize = size;
        m_streams.append(stream);
    }
    m_pointerStream = -1;
}

QRect StreamDesktop::setFrame(int index, const FrameView &frame)
{
    Stream &stream = m_streams[index];
    stream.frame = frame;
    // Worked out again for each frame, because the scale depends on the frame's width. pointer()
    // reads this rectangle, so it moves along.
    stream.rect = devicePlacement(stream.logicalPosition, stream.logicalSize, frame.size());
    return stream.rect;
}

bool StreamDesktop::setCursor(int index, std::optional<QPoint> inFrame)
{
    const std::optional<QPoint> before = pointer();
    m_streams[index].cursor = inFrame;
    // The latest stream to report a position owns the pointer. A stream that reports none clears
    // it only if it is the owner, so when the pointer crosses monitors, a late "not here" from the
    // old one does no harm.
    if (inFrame)
        m_pointerStream = index;
    else if (m_pointerStream == index)
        m_pointerStream = -1;
    return pointer() != before;
}

std::optional<QPoint> StreamDesktop::pointer() const
{
    if (m_pointerStream < 0)
        return std::nullopt;
    const Stream &stream = m_streams.at(m_pointerStream);
    // The cursor is set whenever m_pointerStream names a stream; setCursor() and reset() keep it
    // so.
    return stream.rect.topLeft() + *stream.cursor;
}

bool StreamDesktop::hasFrame() const
{
    return std::any_of(m_streams.cbegin(), m_streams.cend(),
                       [](const Stream &s) { return !s.frame.isNull(); });
}

std::optional<quint32> StreamDesktop::pixel(QPoint at) const
{
    if (!hasFrame())
        return std::nullopt;
    for (const Stream &stream : m_streams) {
        if (!stream.frame.isNull() && stream.rect.contains(at))
            return stream.frame.pixel(at.x() - stream.rect.left(), at.y() - stream.rect.top());
    }
    return Opaque;
}

bool StreamDesktop::copySquare(QPoint centre, int radius, quint32 *dest, qsizetype stride) const
{
    if (!hasFrame())
        return false;
    // Radius 8 around (100, 50) covers x 92 to 107 and y 42 to 57, so the centre pixel is at
    // column 8, row 8 of dest.
    const QRect area(centre - QPoint(radius, radius), QSize(2 * radius, 2 * radius));
    // stride counts bytes, so the row is found through a byte pointer.
    auto row = [&](int y) {
        return reinterpret_cast<quint32 *>(reinterpret_cast<uchar *>(dest) + y * stride);
    };
    // Black first: the streams then paint only the parts they cover, and gaps between monitors
    // stay black.
    for (int y = 0; y < area.height(); ++y)
        std::fill_n(row(y), area.width(), Opaque);
    for (const Stream &stream : m_streams) {
        const QRect part = area & stream.rect;
        if (stream.frame.isNull() || part.isEmpty())
            continue;
        // bottom() is the last row inside the rectangle, hence <=. Desktop coordinates become
        // frame coordinates by subtracting the stream's corner, and dest coordinates by
        // subtracting the square's.
        for (int y = part.top(); y <= part.bottom(); ++y)
            convertRow(stream.frame, part.left() - stream.rect.left(), y - stream.rect.top(),
                       part.width(), row(y - area.top()) + (part.left() - area.left()));
    }
    return true;
}

QVector<QRect> StreamDesktop::monitors() const
{
    QVector<QRect> rects;
    for (const Stream &stream : m_streams) {
        if (!stream.frame.isNull())
            rects.append(stream.rect);
    }
    return rects;
}
