#pragma once

#include "core/Colorref.h"

#include <QImage>
#include <QPoint>

#include <optional>

class ScreenReader;

// The value of one sample: the pixel at a point, or the average of the size × size square of
// device pixels around it (size 3 or 5). Only the pixels of the monitor that holds the point
// count, so a square at a screen's edge averages fewer.

// The sample size a stored setting means: 3 or 5, and one pixel for anything else.
constexpr int usableSampleSize(int stored)
{
    return stored == 3 || stored == 5 ? stored : 1;
}

// From a square already read around at (ScreenReader::square(at, radius), radius > size / 2):
// the live sampler reads one square for both the magnifier and the value. The monitors are
// asked of screen only for an average.
std::optional<COLORREF> SampleOfSquare(const QImage &square, QPoint at, int radius, int size,
                                       ScreenReader &screen);

// Reads what the sample needs and no more: one pixel, or the smallest square that holds it.
std::optional<COLORREF> SampleScreen(ScreenReader &reader, QPoint at, int size);
