#include "LabConversion.h"

#include <lcms2.h>

#include <cmath>

namespace {

// Beyond half an 8-bit step outside 0 ... 1 the clamp changes the value; less is the
// rounding of the profiles' fixed-point numbers.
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

struct LabConversion::Private
{
    cmsContext context = nullptr;
    cmsHTRANSFORM transform = nullptr;

    ~Private()
    {
        if (transform)
            cmsDeleteTransform(transform);
        if (context)
            cmsDeleteContext(context);
    }
};

LabConversion::LabConversion() : d(std::make_unique<Private>())
{
    d->context = cmsCreateContext(nullptr, nullptr);
    if (!d->context)
        return;
    cmsHPROFILE lab = cmsCreateLab4ProfileTHR(d->context, cmsD50_xyY());
    cmsHPROFILE srgb = cmsCreate_sRGBProfileTHR(d->context);
    // Float output is not clamped, so the clipped flag sees a colour outside sRGB.
    if (lab && srgb)
        d->transform = cmsCreateTransformTHR(d->context, lab, TYPE_Lab_DBL, srgb, TYPE_RGB_FLT,
                                             INTENT_RELATIVE_COLORIMETRIC, 0);
    if (lab)
        cmsCloseProfile(lab);
    if (srgb)
        cmsCloseProfile(srgb);
}

LabConversion::~LabConversion() = default;

LabConversion::Result LabConversion::convert(double l, double a, double b) const
{
    if (!d->transform || !std::isfinite(l) || !std::isfinite(a) || !std::isfinite(b))
        return {0, true};
    const cmsCIELab in{l, a, b};
    float out[3];
    cmsDoTransform(d->transform, &in, out, 1);
    Result result;
    const int red = toEight(out[0], result.clipped);
    const int green = toEight(out[1], result.clipped);
    const int blue = toEight(out[2], result.clipped);
    result.srgb = RGB(red, green, blue);
    return result;
}
