/*
 * Builds a profile in memory and returns it serialised, an empty array meaning it could not be
 * saved. displayP3() and gamma18() choose primaries and a tone curve, rgbProfile() turns them into
 * a named profile, and save() closes its handle, so callers have nothing to free.
 */
#pragma once

// ICC profiles made in the tests with LittleCMS: sRGB from its primaries, Display P3 and a
// gamma 1.8 RGB, as the bytes a monitor's profile property would hold.
#include <QByteArray>

#include <lcms2.h>

namespace SyntheticProfiles {

inline const cmsCIExyY D65 = {0.3127, 0.3290, 1.0};
inline const cmsCIExyYTRIPLE SrgbPrimaries = {
    {0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
inline const cmsCIExyYTRIPLE P3Primaries = {
    {0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};

inline QByteArray save(cmsHPROFILE profile)
{
    // The first call, with no buffer, only reports the size needed; the second fills the buffer.
    cmsUInt32Number size = 0;
    QByteArray bytes;
    if (cmsSaveProfileToMem(profile, nullptr, &size)) {
        bytes.resize(size);
        if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
            bytes.clear();
    }
    cmsCloseProfile(profile);
    return bytes;
}

inline void describe(cmsHPROFILE profile, const wchar_t *description)
{
    cmsMLU *text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetWide(text, "en", "US", description);
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, text);
    cmsMLUfree(text);
}

// Takes the curve.
inline QByteArray rgbProfile(const cmsCIExyYTRIPLE &primaries, cmsToneCurve *curve,
                             const wchar_t *description)
{
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&D65, &primaries, curves);
    // The profile holds its own copy of the curve, so this one is freed, and once only although
    // all three channels share it.
    cmsFreeToneCurve(curve);
    describe(profile, description);
    return save(profile);
}

inline cmsToneCurve *srgbCurve()
{
    // The order is g, a, b, c, d: (a*x + b)^g from d upwards and c*x below, so 1.0 gives 1.0 and
    // 0.04045 gives about 0.00313.
    const cmsFloat64Number params[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(nullptr, 4, params);
}

inline QByteArray displayP3()
{
    return rgbProfile(P3Primaries, srgbCurve(), L"Display P3");
}

inline QByteArray gamma18()
{
    return rgbProfile(SrgbPrimaries, cmsBuildGamma(nullptr, 1.8), L"Gamma 1.8");
}

} // namespace SyntheticProfiles
