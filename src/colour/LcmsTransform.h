#pragma once

#include "core/Colorref.h"

#include <lcms2.h>

// A LittleCMS context and one transform made in it, freed together: the part that the
// conversions to sRGB share. Their transforms give unclamped float RGB, so a colour outside
// sRGB shows as a channel beyond 0 ... 1.
struct LcmsTransform
{
    cmsContext context = nullptr;
    cmsHTRANSFORM transform = nullptr;

    LcmsTransform() = default;
    ~LcmsTransform();
    LcmsTransform(const LcmsTransform &) = delete;
    LcmsTransform &operator=(const LcmsTransform &) = delete;

    // One input pixel through the transform, as 8-bit sRGB; clipped is set when the colour
    // lies outside sRGB (and the value is then the nearest one inside).
    COLORREF toSrgb(const void *input, bool &clipped) const;
};
