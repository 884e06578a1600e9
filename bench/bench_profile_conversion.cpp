// The cost a sample pays for its conversion from the monitor's profile to sRGB, beside a
// plain copy of the value. Needs no X display.
#include "colour/ProfileConversion.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <vector>

namespace {

// More colours than the conversion remembers, so that each one goes through the transform.
constexpr size_t Colours = 1 << 16;

QByteArray save(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(size, '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// A wide-gamut monitor: P3 primaries, D65 white, the sRGB curve.
QByteArray displayP3()
{
    const cmsCIExyY d65 = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {
        {0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
    const cmsFloat64Number params[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve *curve = cmsBuildParametricToneCurve(nullptr, 4, params);
    cmsToneCurve *curves[3] = {curve, curve, curve};
    const QByteArray bytes = save(cmsCreateRGBProfile(&d65, &primaries, curves));
    cmsFreeToneCurve(curve);
    return bytes;
}

const std::vector<COLORREF> &samples()
{
    static const std::vector<COLORREF> colours = [] {
        std::vector<COLORREF> v;
        quint32 seed = 1;
        for (size_t i = 0; i < Colours; ++i) {
            seed = seed * 1664525u + 1013904223u;
            v.push_back(seed >> 8);
        }
        return v;
    }();
    return colours;
}

// The floor: the sampled value taken as it is.
void BM_PlainCopy(benchmark::State &state)
{
    const std::vector<COLORREF> &colours = samples();
    size_t i = 0;
    for (auto _ : state) {
        COLORREF out = colours[i++ % Colours];
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainCopy);

// A still pointer: the same colour sample after sample, answered from the remembered results.
void BM_ConvertStill(benchmark::State &state)
{
    ProfileConversion conversion(displayP3());
    for (auto _ : state) {
        ProfileConversion::Result out = conversion.convert(RGB(200, 150, 100));
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertStill);

// Each sample a new colour, as under a pointer moving over a picture of many colours.
void convertMany(benchmark::State &state, ProfileConversion &conversion)
{
    const std::vector<COLORREF> &colours = samples();
    size_t i = 0;
    for (auto _ : state) {
        ProfileConversion::Result out = conversion.convert(colours[i++ % Colours]);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}

// A moving pointer over a picture of many colours: each sample a new colour.
void BM_ConvertMoving(benchmark::State &state)
{
    ProfileConversion conversion(displayP3());
    convertMany(state, conversion);
}
BENCHMARK(BM_ConvertMoving);

// An sRGB monitor: the conversion knows it changes nothing.
void BM_ConvertSrgbMonitor(benchmark::State &state)
{
    ProfileConversion conversion(save(cmsCreate_sRGBProfile()));
    if (!conversion.isIdentity()) {
        state.SkipWithError("the sRGB profile was not taken for the identity");
        return;
    }
    convertMany(state, conversion);
}
BENCHMARK(BM_ConvertSrgbMonitor);

// Once per profile: reading it, the transform and the check for an sRGB profile.
void BM_MakeConversion(benchmark::State &state)
{
    const QByteArray profile = displayP3();
    for (auto _ : state) {
        ProfileConversion conversion(profile);
        benchmark::DoNotOptimize(conversion);
    }
}
BENCHMARK(BM_MakeConversion)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
