#include "CssColor.h"

#include "ExColor.h"

#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// The matrices and constants are those of the CSS Color 4 sample conversions, digit for digit,
// so that our texts agree with browsers and CSS tools to the last decimal shown.

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// Linear sRGB to XYZ relative to D65, as exact fractions.
constexpr Matrix linearSrgbToXyzD65 = {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};

// Bradford chromatic adaptation from D65 to D50.
constexpr Matrix bradfordD65ToD50 = {{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};

// The D50 white from its four-figure chromaticities.
constexpr Vector whiteD50 = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// OKLab's matrices, recalculated for the same D65 white as the sRGB matrix above.
constexpr Matrix xyzD65ToLms = {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr Matrix lmsToOklab = {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};

// Below this chroma an OKLCH hue is noise of the arithmetic (a grey comes out near 1e-8).
constexpr double oklchPowerlessChroma = 0.000004;

Vector multiply(const Matrix &m, const Vector &v)
{
    Vector out{};
    for (int row = 0; row < 3; ++row)
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return out;
}

Vector linearRgb(COLORREF colour)
{
    return {SrgbToLinear(GetRValue(colour) / 255.0), SrgbToLinear(GetGValue(colour) / 255.0),
            SrgbToLinear(GetBValue(colour) / 255.0)};
}

double degrees(double y, double x)
{
    const double h = std::atan2(y, x) * 180 / std::numbers::pi;
    return h < 0 ? h + 360 : h;
}

QString hex2(int v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0'));
}

} // namespace

double SrgbToLinear(double channel)
{
    if (channel <= 0.04045)
        return channel / 12.92;
    return std::pow((channel + 0.055) / 1.055, 2.4);
}

Hsl ColorToCssHsl(COLORREF colour)
{
    const HSLValues fractions = ColorToHSL(colour);
    Hsl out;
    out.h = fractions.h * 360;
    if (out.h >= 360)
        out.h -= 360;
    out.s = 100 * fractions.s;
    out.l = 100 * fractions.l;
    return out;
}

Oklab ColorToOklab(COLORREF colour)
{
    Vector lms = multiply(xyzD65ToLms, multiply(linearSrgbToXyzD65, linearRgb(colour)));
    for (double &v : lms)
        v = std::cbrt(v);
    const Vector lab = multiply(lmsToOklab, lms);
    return {lab[0], lab[1], lab[2]};
}

Oklch ColorToOklch(COLORREF colour)
{
    const Oklab lab = ColorToOklab(colour);
    const double c = std::hypot(lab.a, lab.b);
    return {lab.l, c, c <= oklchPowerlessChroma ? 0 : degrees(lab.b, lab.a)};
}

Lab ColorToLab(COLORREF colour)
{
    const Vector xyz = multiply(bradfordD65ToD50, multiply(linearSrgbToXyzD65, linearRgb(colour)));
    constexpr double epsilon = 216.0 / 24389; // 6^3 / 29^3
    constexpr double kappa = 24389.0 / 27;    // 29^3 / 3^3
    Vector f{};
    for (int i = 0; i < 3; ++i) {
        const double v = xyz[i] / whiteD50[i];
        f[i] = v > epsilon ? std::cbrt(v) : (kappa * v + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

QString CssHexText(COLORREF colour)
{
    return QLatin1Char('#') % hex2(GetRValue(colour)) % hex2(GetGValue(colour)) %
           hex2(GetBValue(colour));
}

QString CssRgbText(COLORREF colour)
{
    return QLatin1String("rgb(") % QString::number(GetRValue(colour)) % QLatin1Char(' ') %
           QString::number(GetGValue(colour)) % QLatin1Char(' ') %
           QString::number(GetBValue(colour)) % QLatin1Char(')');
}

QString CssHslText(COLORREF colour)
{
    const Hsl hsl = ColorToCssHsl(colour);
    QString out = QStringLiteral("hsl(");
    AppendTrimmed(out, HueForText(hsl.h, 2), 2);
    out += QLatin1Char(' ');
    AppendTrimmed(out, hsl.s, 2);
    out += QLatin1String("% ");
    AppendTrimmed(out, hsl.l, 2);
    out += QLatin1String("%)");
    return out;
}

QString CssOklchText(COLORREF colour)
{
    const Oklch lch = ColorToOklch(colour);
    QString out = QStringLiteral("oklch(");
    AppendTrimmed(out, 100 * lch.l, 2);
    out += QLatin1String("% ");
    AppendTrimmed(out, lch.c, 4);
    out += QLatin1Char(' ');
    AppendTrimmed(out, HueForText(lch.h, 2), 2);
    out += QLatin1Char(')');
    return out;
}

QString CssLabText(COLORREF colour)
{
    const Lab lab = ColorToLab(colour);
    QString out = QStringLiteral("lab(");
    AppendTrimmed(out, lab.l, 2);
    out += QLatin1Char(' ');
    AppendTrimmed(out, lab.a, 2);
    out += QLatin1Char(' ');
    AppendTrimmed(out, lab.b, 2);
    out += QLatin1Char(')');
    return out;
}

QString FloatRgbText(COLORREF colour)
{
    QString out;
    AppendFixed(out, GetRValue(colour) / 255.0, 3);
    out += QLatin1String(", ");
    AppendFixed(out, GetGValue(colour) / 255.0, 3);
    out += QLatin1String(", ");
    AppendFixed(out, GetBValue(colour) / 255.0, 3);
    return out;
}
