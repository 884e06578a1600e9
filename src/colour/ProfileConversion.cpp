#include "ProfileConversion.h"
#include "LcmsLibrary.h"
#include "LcmsTransform.h"

#include <QCoreApplication>

#include <array>
#include <limits>
#include <vector>

namespace {

// A cache slot: the device colour in bits 32-55, a used bit, the clipped flag in bit 24 and
// the sRGB colour in bits 0-23. Zero is an empty slot (black has the used bit).
constexpr quint64 UsedBit = quint64(1) << 31;
constexpr quint64 ClippedBit = quint64(1) << 24;
constexpr int CacheBits = 12;

// Keeps the library's first complaint, as the detail of the reason.
void logError(cmsContext context, cmsUInt32Number, const char *text)
{
    auto *message = static_cast<QString *>(lcmsLibrary()->getContextUserData(context));
    if (message && message->isEmpty() && text)
        *message = QString::fromUtf8(text);
}

QString signatureText(cmsColorSpaceSignature space)
{
    const auto v = quint32(space);
    const char text[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QString::fromLatin1(text, 4).trimmed();
}

QString descriptionOf(const LcmsLibrary &lcms, cmsHPROFILE profile)
{
    const cmsUInt32Number bytes =
        lcms.getProfileInfo(profile, cmsInfoDescription, "en", "US", nullptr, 0);
    if (bytes < sizeof(wchar_t))
        return {};
    std::vector<wchar_t> text(bytes / sizeof(wchar_t));
    lcms.getProfileInfo(profile, cmsInfoDescription, "en", "US", text.data(), bytes);
    QString description = QString::fromWCharArray(text.data(), qsizetype(text.size()));
    const qsizetype end = description.indexOf(QChar(0));
    if (end >= 0)
        description.truncate(end);
    return description.simplified();
}

} // namespace

struct ProfileConversion::Private : LcmsTransform
{
    QString description;
    QString error;
    QString lcmsMessage;
    bool identity = false;
    std::array<quint64, 1 << CacheBits> cache{};

    // The library's words, when it had any, follow ours as a detail.
    void fail(const QString &reason)
    {
        if (lcmsMessage.isEmpty()) {
            error = reason;
            return;
        }
        //: %1 is the reason, %2 the colour management library's own words (English).
        error = QCoreApplication::translate("ProfileConversion", "%1 (%2)")
                    .arg(reason, lcmsMessage.simplified());
    }

    Result transformOne(COLORREF device) const
    {
        const uchar in[3] = {uchar(GetRValue(device)), uchar(GetGValue(device)),
                             uchar(GetBValue(device))};
        Result result;
        result.srgb = toSrgb(in, result.clipped);
        return result;
    }

    bool convertsToItself() const;
};

// The single-channel ramps and the greys at every 8-bit step, and a coarse grid for the
// mixtures: a matrix-and-curves profile that keeps all of these keeps every colour.
bool ProfileConversion::Private::convertsToItself() const
{
    std::vector<COLORREF> probes;
    for (int v = 0; v < 256; ++v)
        probes.insert(probes.end(), {RGB(v, 0, 0), RGB(0, v, 0), RGB(0, 0, v), RGB(v, v, v)});
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 51)
            for (int b = 0; b < 256; b += 51)
                probes.push_back(RGB(r, g, b));
    for (COLORREF c : probes) {
        const Result result = transformOne(c);
        if (result.clipped || result.srgb != c)
            return false;
    }
    return true;
}

ProfileConversion::ProfileConversion(const QByteArray &iccProfile) : d(std::make_unique<Private>())
{
    if (iccProfile.isEmpty()) {
        d->fail(QCoreApplication::translate("ProfileConversion", "No profile data"));
        return;
    }
    // A context of its own carries the library's messages to this object alone.
    const LcmsLibrary *lcms = lcmsLibrary();
    d->context = lcms ? lcms->createContext(nullptr, &d->lcmsMessage) : nullptr;
    if (!d->context) {
        d->fail(QCoreApplication::translate("ProfileConversion",
                                            "The colour management library could not start"));
        return;
    }
    lcms->setLogErrorHandler(d->context, logError);

    cmsHPROFILE device = nullptr;
    if (iccProfile.size() <= qsizetype(std::numeric_limits<cmsUInt32Number>::max()))
        device = lcms->openProfileFromMem(d->context, iccProfile.constData(),
                                          cmsUInt32Number(iccProfile.size()));
    if (!device) {
        d->fail(QCoreApplication::translate("ProfileConversion", "The data is not an ICC profile"));
        return;
    }
    const cmsColorSpaceSignature space = lcms->getColorSpace(device);
    if (space != cmsSigRgbData) {
        d->fail(QCoreApplication::translate("ProfileConversion",
                                            "The profile describes %1 colours, not RGB")
                    .arg(signatureText(space)));
        lcms->closeProfile(device);
        return;
    }
    const QString description = descriptionOf(*lcms, device);
    cmsHPROFILE srgb = lcms->createSrgbProfile(d->context);
    // Float output is not clamped, so the clipped flag sees how far outside sRGB a colour lies.
    d->transform = srgb ? lcms->createTransform(d->context, device, TYPE_RGB_8, srgb, TYPE_RGB_FLT,
                                                INTENT_RELATIVE_COLORIMETRIC, 0)
                        : nullptr;
    if (srgb)
        lcms->closeProfile(srgb);
    lcms->closeProfile(device);
    if (!d->transform) {
        d->fail(QCoreApplication::translate("ProfileConversion",
                                            "The profile cannot be converted to sRGB"));
        return;
    }
    d->description = description;
    d->identity = d->convertsToItself();
}

ProfileConversion::~ProfileConversion() = default;
ProfileConversion::ProfileConversion(ProfileConversion &&) noexcept = default;
ProfileConversion &ProfileConversion::operator=(ProfileConversion &&) noexcept = default;

bool ProfileConversion::isValid() const
{
    return d && d->transform;
}

QString ProfileConversion::description() const
{
    return d ? d->description : QString();
}

QString ProfileConversion::errorString() const
{
    return d ? d->error : QString();
}

bool ProfileConversion::isIdentity() const
{
    return d && d->identity;
}

ProfileConversion::Result ProfileConversion::convert(COLORREF device)
{
    device &= 0xFFFFFF;
    if (!isValid() || d->identity)
        return {device, false};
    // Fibonacci hashing spreads neighbouring colours over the slots.
    quint64 &slot = d->cache[(device * 0x9E3779B1u) >> (32 - CacheBits)];
    if ((slot & UsedBit) && COLORREF(slot >> 32) == device)
        return {COLORREF(slot & 0xFFFFFF), (slot & ClippedBit) != 0};
    const Result result = d->transformOne(device);
    slot = (quint64(device) << 32) | UsedBit | (result.clipped ? ClippedBit : 0) | result.srgb;
    return result;
}
