#include "LcmsTransform.h"
#include "LcmsLibrary.h"

namespace {

// Beyond half an 8-bit step outside 0 ... 1 the clamp changes the 8-bit value; less than that
// is rounding noise of the profiles' fixed-point numbers (white comes out at 1.00001), not a
// colour outside sRGB.
int toEight(float value, bool &clipped)
{
    const double scaled = double(value) * 255.0;
    if (!(scaled >= -0.5)) { // NaN too
        clipped = true;
        return 0;
    }
    if (scaled >= 255.5) {
        clipped = true;
        return 255;
    }
    return int(scaled + 0.5);
}

} // namespace

LcmsTransform::~LcmsTransform()
{
    // Only what the library made is here to free: it is loaded then.
    if (transform)
        lcmsLibrary()->deleteTransform(transform);
    if (context)
        lcmsLibrary()->deleteContext(context);
}

COLORREF LcmsTransform::toSrgb(const void *input, bool &clipped) const
{
    float out[3];
    lcmsLibrary()->doTransform(transform, input, out, 1);
    const int red = toEight(out[0], clipped);
    const int green = toEight(out[1], clipped);
    const int blue = toEight(out[2], clipped);
    return RGB(red, green, blue);
}
