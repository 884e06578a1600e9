#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>
#include <QtGlobal>

#include <optional>

// What a screen-cast stream delivers, independent of PipeWire: the frames' pixel layouts, the
// place of each stream on the desktop, and the pointer its cursor metadata shows. Colours are
// 0xffRRGGBB, the layout of QRgb and of an RGB32 image.

// The order of the bytes in memory, x an unused byte; or, for the 10-bit ones, of the fields
// of a little-endian 32-bit word from its top bits down, x two unused bits.
enum class StreamPixelFormat
{
    BGRx,
    BGRA,
    RGBx,
    RGBA,
    xRGB,
    xBGR,
    ARGB,
    ABGR,
    xRGB_210LE,
    xBGR_210LE,
    ARGB_210LE,
    ABGR_210LE
};

// A 10-bit channel in 8 bits, rounded as the X11 reader scales a deeper visual:
// round(v · 255 / 1023).
int eightBitsOf(int tenBits);

// One frame as the stream holds it; stride in bytes, possibly more than width * 4.
struct FrameView
{
    const uchar *data = nullptr;
    int width = 0;
    int height = 0;
    qsizetype stride = 0;
    StreamPixelFormat format = StreamPixelFormat::BGRx;

    bool isNull() const { return !data || width <= 0 || height <= 0; }
    QSize size() const { return {width, height}; }
    // The pixel at (x, y) of the frame, opaque; (x, y) must lie inside.
    quint32 pixel(int x, int y) const;
    // Row y of the frame, opaque, into width values.
    void copyRow(int y, quint32 *out) const;
};

// The device rectangle of a stream on the desktop. The portal tells a stream's position and
// size in logical pixels (either may be missing); the frame has device pixels, so the
// position scales by the frame's width over the logical width.
QRect devicePlacement(std::optional<QPoint> logicalPosition, std::optional<QSize> logicalSize,
                      QSize frameSize);

// The cursor metadata's position (frame pixels) when the pointer is on this stream: a
// position outside the frame, or metadata without a valid position, means it is not.
std::optional<QPoint> cursorInFrame(bool valid, QPoint position, QSize frameSize);

// Whether area (desktop device pixels) reads differently in frame b at placement bRect than
// in frame a at aRect. A frame that moved, resized or changed layout differs throughout.
bool areaDiffers(const FrameView &a, const QRect &aRect, const FrameView &b, const QRect &bRect,
                 const QRect &area);

// The desktop as the streams show it: each stream's latest frame at its device placement,
// and the pointer taken from the stream whose cursor metadata has it.
class StreamDesktop
{
public:
    // The streams in the order the portal named them; forgets frames and pointer.
    void reset(const QVector<std::pair<std::optional<QPoint>, std::optional<QSize>>> &logical);
    int streamCount() const { return int(m_streams.size()); }

    // A null frame clears the stream. Returns the stream's new device rectangle.
    QRect setFrame(int stream, const FrameView &frame);
    const FrameView &frame(int stream) const { return m_streams.at(stream).frame; }
    QRect placement(int stream) const { return m_streams.at(stream).rect; }

    // The stream's cursor metadata: position in frame pixels, or nothing when the pointer is
    // not on it. True when the desktop pointer position changed.
    bool setCursor(int stream, std::optional<QPoint> inFrame);
    std::optional<QPoint> pointer() const;

    bool hasFrame() const;
    // Black outside every stream; nothing before any frame.
    std::optional<quint32> pixel(QPoint at) const;
    // The square of side 2 * radius whose top-left corner is centre - (radius, radius), into
    // dest (RGB32, stride bytes a row); black outside every stream. False before any frame.
    bool copySquare(QPoint centre, int radius, quint32 *dest, qsizetype stride) const;
    // Device rectangles of the streams that have a frame.
    QVector<QRect> monitors() const;

private:
    struct Stream
    {
        std::optional<QPoint> logicalPosition;
        std::optional<QSize> logicalSize;
        FrameView frame;
        QRect rect;
        std::optional<QPoint> cursor; // frame pixels, when the pointer is on this stream
    };
    QVector<Stream> m_streams;
    int m_pointerStream = -1;
};
