#pragma once

#include "core/Colorref.h"

#include <optional>

// The average colour of a small square of device pixels. It reads the pixels through a plain
// view so that it stays in the QtCore library: QImage::constBits() and bytesPerLine() of a
// Format_RGB32 or Format_ARGB32 image give one.

struct Rgb32Pixels
{
    const uchar *bits = nullptr; // rows of 32-bit 0xAARRGGBB words in the machine's order
    qsizetype bytesPerLine = 0;
    int width = 0;
    int height = 0;
};

// The average of the size × size square centred on (x, y), size odd (1, 3, … 15): each channel's
// integer sum divided by the number of pixels, rounded half up. Only pixels inside the image
// count, so a square at an edge or corner averages fewer. Alpha is ignored. Nothing when
// no pixel of the square is inside the image.
std::optional<COLORREF> AreaAverage(const Rgb32Pixels &image, int x, int y, int size);
