#include "LabConversion.h"
#include "LcmsTransform.h"

#include <cmath>

// The Lab to sRGB transform and its context.
struct LabConversion::Private : LcmsTransform
{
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
    Result result;
    result.srgb = d->toSrgb(&in, result.clipped);
    return result;
}
