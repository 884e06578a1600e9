#pragma once

#include <QImage>

#include <algorithm>

// The magnifier picture: a plain stretch copy of the screen square with a red crosshair.
namespace Magnifier {

constexpr int Side = 125;

// The radius of the square the magnifier shows: the zoom's own, or wider where the sample's
// square and a pixel on each side would not fit (9× shows 14 pixels, a 15 × 15 sample needs
// 18).
constexpr int radiusFor(int zoomRadius, int sampleSize)
{
    return std::max(zoomRadius, sampleSize / 2 + 2);
}

// A size.width() x size.height() RGB32 image whose pixel (dx, dy) is pixel
// (floor(dx * sw / w), floor(dy * sh / h)) of square (sw x sh): no smoothing, and the
// same mapping as a stretch copy. (QImage::scaled maps its pixels differently.)
QImage stretch(const QImage &square, QSize size = {Side, Side});
// The same into out, whose pixels are reused where no other image shares them.
void stretchInto(QImage &out, const QImage &square, QSize size = {Side, Side});

// Red one-pixel lines across the whole image at row h / 2 and column w / 2.
void drawCrosshair(QImage &image);

// A red frame round the sampleSize x sampleSize pixels at the centre of a square of the given
// side stretched into image: the area a sample averages. Nothing for a size of 1.
void drawSampleBox(QImage &image, int squareSide, int sampleSize);

// Both (and the box): the picture the magnifier shows for a square.
QImage render(const QImage &square, QSize size = {Side, Side}, int sampleSize = 1);
void renderInto(QImage &image, const QImage &square, QSize size = {Side, Side}, int sampleSize = 1);

} // namespace Magnifier
