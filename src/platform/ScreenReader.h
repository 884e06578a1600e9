#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QVector>
#include <optional>

// Read access to what the screen shows, in device pixels of the whole virtual desktop
// (root-window coordinates on X11), independent of any Qt scale factor.
class ScreenReader
{
public:
    virtual ~ScreenReader() = default;

    // False when this session's screen cannot be read (for example Wayland without X access).
    virtual bool canReadScreen() const = 0;

    // The pointer position in device pixels, or nothing when the server cannot tell.
    virtual std::optional<QPoint> pointerPosition() = 0;

    // The colour of one device pixel; black outside every monitor.
    virtual std::optional<QRgb> pixel(QPoint at) = 0;

    // The square of side 2 * radius whose top-left corner is at centre - (radius, radius),
    // taken unchanged where it leaves the screen: what lies outside every monitor reads
    // as black, and the centre pixel stays at (radius, radius). Format RGB32.
    // A null image when the server refused.
    virtual QImage square(QPoint centre, int radius) = 0;

    // The monitors' rectangles in device pixels: the parts of the desktop a monitor shows.
    virtual QVector<QRect> monitors() = 0;

    // Whether pointerPosition() may already ask for the area last read, so that reading
    // it again costs no round trip of its own. That pays while the pointer stays put and
    // wastes a read when it has moved; a caller that knows which is coming says so.
    virtual void setReadAhead(bool on) { (void)on; }
};
