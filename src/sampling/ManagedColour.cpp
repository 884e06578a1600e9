#include "ManagedColour.h"

#include "colour/ProfileConversion.h"
#include "platform/DisplayProfiles.h"

ManagedColour::ManagedColour(DisplayProfiles &profiles) : m_profiles(profiles) {}

ManagedColour::~ManagedColour() = default;

ManagedColour::Result ManagedColour::convert(QPoint devicePoint, COLORREF device)
{
    const QByteArray profile = m_profiles.profileAt(devicePoint);
    if (profile.isEmpty())
        return {device, Outcome::NoProfile};
    // A conversion costs milliseconds to make; the same profile comes back as shared bytes.
    if (!m_conversion || !profile.isSharedWith(m_bytes)) {
        // Holding these bytes keeps their buffer alive, so a shared buffer means the same profile,
        // not a reused address.
        m_bytes = profile;
        m_conversion = std::make_unique<ProfileConversion>(profile);
    }
    if (!m_conversion->isValid())
        return {device, Outcome::BadProfile};
    const ProfileConversion::Result result = m_conversion->convert(device);
    return {result.srgb, result.clipped ? Outcome::Clipped : Outcome::Converted};
}

QString ManagedColour::profileError() const
{
    return m_conversion ? m_conversion->errorString() : QString();
}
