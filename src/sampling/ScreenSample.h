#pragma once

#include "core/Colorref.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <optional>

class ScreenReader;

// The value of one sample: the pixel at a point, or the average of the size × size square of
// device pixels around it. Only the pixels of the monitor that holds the point count, so a
// square at a screen's edge averages fewer.

// The sizes there are, one pixel first.
inline constexpr std::array<int, 6> SampleSizes{1, 3, 5, 7, 9, 15};

// The sample size a stored setting means: one of SampleSizes, and one pixel for anything else.
constexpr int usableSampleSize(int stored)
{
    for (const int size : SampleSizes)
        if (size == stored)
            return size;
    return 1;
}

// From a square already read around at (ScreenReader::square(at, radius), radius > size / 2):
// the live sampler reads one square for both the magnifier and the value. The monitors are
// asked of screen only for an average.
std::optional<COLORREF> SampleOfSquare(const QImage &square, QPoint at, int radius, int size,
                                       ScreenReader &screen);

// Reads what the sample needs and no more: one pixel, or the smallest square that holds it.
std::optional<COLORREF> SampleScreen(ScreenReader &reader, QPoint at, int size);
