#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// How one output's device pixels lie under the compositor's logical coordinates: the output's
// top-left there, how many device pixels a logical pixel spans, and the output's rectangle in
// the program's device coordinates (a picture's pixels, or the root window's on X11).
struct OutputPixels
{
    QPointF logicalOrigin;
    qreal scale = 1;
    QRect device;
};

// The device pixel under a logical position: the position taken to the output's device
// coordinates and floored, as the compositor finds the pixel under its pointer (rounding
// would take the neighbour from half-way on). A position on the right or bottom edge, or past
// it, stays on the output's last pixel.
QPoint devicePixelUnder(QPointF logical, const OutputPixels &output);

// The logical position of a device pixel's middle, which devicePixelUnder takes back to it.
QPointF logicalCentreOf(QPoint device, const OutputPixels &output);

// The scale of an output of this device size that the compositor gives this logical size.
// Compositors scale by multiples of 1/120 (the unit of Wayland's fractional scale) and give an
// output whole logical pixels, rounded or cut (1280 at 1.5 is 853): the multiple of 1/120 that
// gives both logical sides from the device ones, nearest the plain ratio. Where none does, the
// ratio of the widths; 1 for an empty size.
qreal outputScale(QSize device, QSize logical);

// Where a picture shows an output resampled (from its device size to another): the pixel of
// one size whose middle lies nearest the middle of pixel at of the other, the one least
// blended with its neighbours. Either way round; kept inside.
QPoint correspondingPixel(QPoint at, QSize from, QSize to);

// Whether a pixel may show the cursor that a picture of the screen holds, drawn where the
// pointer was: within the largest cursor desktops draw (48 logical pixels) of that point, on
// every side, since where the hotspot lies in the image is the cursor theme's choice.
bool mayShowCursor(QPoint pixel, QPoint pointer, qreal scale);
