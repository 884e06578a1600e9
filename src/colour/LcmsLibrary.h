#pragma once

#include <lcms2.h>

// LittleCMS, loaded by the first conversion that needs it: a session that neither manages
// colour nor reads a swatch file's Lab colours maps none of it, nor binds its imports at
// start (the library binds all of them at load).
struct LcmsLibrary
{
    decltype(&cmsCreateContext) createContext;
    decltype(&cmsDeleteContext) deleteContext;
    decltype(&cmsGetContextUserData) getContextUserData;
    decltype(&cmsSetLogErrorHandlerTHR) setLogErrorHandler;
    decltype(&cmsOpenProfileFromMemTHR) openProfileFromMem;
    decltype(&cmsCloseProfile) closeProfile;
    decltype(&cmsGetColorSpace) getColorSpace;
    decltype(&cmsGetProfileInfo) getProfileInfo;
    decltype(&cmsCreate_sRGBProfileTHR) createSrgbProfile;
    decltype(&cmsCreateLab4ProfileTHR) createLab4Profile;
    decltype(&cmsD50_xyY) d50;
    decltype(&cmsCreateTransformTHR) createTransform;
    decltype(&cmsDeleteTransform) deleteTransform;
    decltype(&cmsDoTransform) doTransform;
};

// The library's entry points, or null when it cannot be loaded (said once in the log).
const LcmsLibrary *lcmsLibrary();
