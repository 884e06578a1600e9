#pragma once

#include "core/Colorref.h"

#include <QByteArray>
#include <QString>

#include <memory>

// On a calibrated or wide-gamut monitor the screen holds the values sent to the panel after
// colour management, not the colours programs drew. This takes such a device value back to
// sRGB through the monitor's ICC profile, relative colorimetric.
//
// The transform is made once, with the object; convert() is meant for every sample and
// keeps recent results. One object serves one thread.
class ProfileConversion
{
public:
    struct Result
    {
        COLORREF srgb = 0;
        // The colour lies outside sRGB: a channel fell below 0 or above 1 by more than half
        // an 8-bit step, so srgb is the clamped, nearest value and not the colour itself.
        bool clipped = false;
    };

    // Bytes of an ICC profile of an RGB colour space, as a display announces them. Empty or
    // unusable bytes make an invalid conversion.
    explicit ProfileConversion(const QByteArray &iccProfile = {});
    ~ProfileConversion();
    ProfileConversion(ProfileConversion &&) noexcept;
    ProfileConversion &operator=(ProfileConversion &&) noexcept;

    bool isValid() const;
    // The profile's own description (its English one if it has several); empty when invalid
    // or when the profile has none.
    QString description() const;
    // Why the profile cannot be used, in one line; empty when valid.
    QString errorString() const;
    // The profile gives every 8-bit value back unchanged (an sRGB profile): convert() copies.
    bool isIdentity() const;

    // Bits 24-31 of device are ignored and 0 in the result. An invalid conversion gives
    // the device value back, not clipped.
    Result convert(COLORREF device);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
