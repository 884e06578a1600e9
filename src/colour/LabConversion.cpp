#include "LabConversion.h"
#include "LcmsLibrary.h"
#include "LcmsTransform.h"

#include <cmath>

// The Lab to sRGB transform and its context.
struct LabConversion::Private : LcmsTransform
{
};

LabConversion::LabConversion() : d(std::make_unique<Private>())
{
    const LcmsLibrary *lcms = lcmsLibrary();
    if (!lcms)
        return;
    d->context = lcms->createContext(nullptr, nullptr);
    if (!d->context)
        return;
    cmsHPROFILE lab = lcms->createLab4Profile(d->context, lcms->d50());
    cmsHPROFILE srgb = lcms->createSrgbProfile(d->context);
    // Float output is not clamped, so the clipped flag sees a colour outside sRGB.
    if (lab && srgb)
        d->transform = lcms->createTransform(d->context, lab, TYPE_Lab_DBL, srgb, TYPE_RGB_FLT,
                                             INTENT_RELATIVE_COLORIMETRIC, 0);
    if (lab)
        lcms->closeProfile(lab);
    if (srgb)
        lcms->closeProfile(srgb);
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
