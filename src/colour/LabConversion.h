#pragma once

#include "core/Colorref.h"

#include <memory>

// CIE Lab (D50, as ICC profiles and swatch files hold it) to 8-bit sRGB, relative
// colorimetric through LittleCMS. Made once for a whole file of colours; one object serves
// one thread.
class LabConversion
{
public:
    struct Result
    {
        COLORREF srgb = 0;
        // The colour lies outside sRGB: srgb is the clamped, nearest value.
        bool clipped = false;
    };

    LabConversion();
    ~LabConversion();
    LabConversion(const LabConversion &) = delete;
    LabConversion &operator=(const LabConversion &) = delete;

    // l 0 ... 100, a and b about -128 ... 127. A value that is no number gives black, clipped.
    Result convert(double l, double a, double b) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
