#include "LcmsLibrary.h"

#include "core/Logging.h"

#include <QLibrary>

#include <optional>

namespace {

template <typename Function> bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<LcmsLibrary> load()
{
    // Loaded for good: profiles and transforms made through it live until the program ends.
    QLibrary library(QStringLiteral("lcms2"), 2);
    LcmsLibrary l{};
    const bool all = resolve(library, "cmsCreateContext", l.createContext) &&
                     resolve(library, "cmsDeleteContext", l.deleteContext) &&
                     resolve(library, "cmsGetContextUserData", l.getContextUserData) &&
                     resolve(library, "cmsSetLogErrorHandlerTHR", l.setLogErrorHandler) &&
                     resolve(library, "cmsOpenProfileFromMemTHR", l.openProfileFromMem) &&
                     resolve(library, "cmsCloseProfile", l.closeProfile) &&
                     resolve(library, "cmsGetColorSpace", l.getColorSpace) &&
                     resolve(library, "cmsGetProfileInfo", l.getProfileInfo) &&
                     resolve(library, "cmsCreate_sRGBProfileTHR", l.createSrgbProfile) &&
                     resolve(library, "cmsCreateLab4ProfileTHR", l.createLab4Profile) &&
                     resolve(library, "cmsD50_xyY", l.d50) &&
                     resolve(library, "cmsCreateTransformTHR", l.createTransform) &&
                     resolve(library, "cmsDeleteTransform", l.deleteTransform) &&
                     resolve(library, "cmsDoTransform", l.doTransform);
    if (!all) {
        qCWarning(lcApp, "LittleCMS not loaded: %s", qPrintable(library.errorString()));
        return std::nullopt;
    }
    return l;
}

} // namespace

const LcmsLibrary *lcmsLibrary()
{
    static const std::optional<LcmsLibrary> library = load();
    return library ? &*library : nullptr;
}
