#pragma once

#include "core/Colorref.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <memory>

class DisplayProfiles;
class ProfileConversion;

// A value read off the screen, taken to the sRGB colour it shows through the profile of the
// monitor it was read on. The conversion is made again only when that profile's bytes change.
class ManagedColour
{
public:
    enum class Outcome
    {
        Converted,
        Clipped,    // outside sRGB: the nearest sRGB value
        NoProfile,  // the monitor announces none: the device value
        BadProfile, // the announced profile cannot be used: the device value
    };
    struct Result
    {
        COLORREF colour = 0;
        Outcome outcome = Outcome::NoProfile;
    };

    explicit ManagedColour(DisplayProfiles &profiles);
    ~ManagedColour();

    Result convert(QPoint devicePoint, COLORREF device);
    // Why the last profile cannot be used, after BadProfile.
    QString profileError() const;

private:
    DisplayProfiles &m_profiles;
    QByteArray m_bytes;
    std::unique_ptr<ProfileConversion> m_conversion;
};
