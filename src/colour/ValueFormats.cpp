#include "ValueFormats.h"
#include "ExColor.h"

#include <array>

namespace {

constexpr std::array<ValueFormatName, FormatCount> names{{
    {FormatRGB, "rgb", "RGB"},
    {FormatHTML, "html", "HTML"},
    {FormatHSLWin, "hsl-win", "HSL(Win)"},
    {FormatHEX, "hex", "HEX"},
    {FormatDelphi, "delphi", "Delphi"},
    {FormatHSV, "hsv", "HSV/HSB"},
    {FormatCssHex, "css-hex", "#rrggbb"},
    {FormatCssRgb, "css-rgb", "rgb()"},
    {FormatCssHsl, "css-hsl", "hsl()"},
    {FormatOklch, "oklch", "oklch()"},
    {FormatLab, "lab", "lab()"},
    {FormatFloat, "float", "0–1"},
}};

constexpr bool inIndexOrder()
{
    for (int i = 0; i < int(names.size()); ++i) {
        if (names[size_t(i)].index != i)
            return false;
    }
    return true;
}
static_assert(inIndexOrder(), "the box's order is the stored index");

} // namespace

std::span<const ValueFormatName> ValueFormatNames()
{
    return names;
}

std::optional<int> ValueFormatOfOption(QStringView name)
{
    for (const ValueFormatName &format : names) {
        if (name.compare(QLatin1String(format.option), Qt::CaseInsensitive) == 0)
            return format.index;
    }
    return std::nullopt;
}
