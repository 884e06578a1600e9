#pragma once

#include "core/Colorref.h"

#include <QString>

// The values of an 8-bit sRGB colour in the CSS Color 4 colour spaces, and their CSS texts.
// A hue that CSS would call powerless (a grey) is 0 here: every text is plain numbers, with
// no "none".

struct Hsl
{
    double h = 0, s = 0, l = 0; // h in degrees [0, 360); s and l in percent
};

struct Oklab
{
    double l = 0, a = 0, b = 0; // l 0 ... 1
};

struct Oklch
{
    double l = 0, c = 0, h = 0; // l 0 ... 1; h in degrees [0, 360)
};

// CIE Lab relative to D50, as CSS lab() has it.
struct Lab
{
    double l = 0, a = 0, b = 0; // l 0 ... 100
};

// The sRGB transfer function undone: an encoded channel 0 ... 1 to linear light 0 ... 1.
double SrgbToLinear(double channel);

// Not ExColor's ColorToHSL: degrees and percent, as CSS hsl() takes them.
Hsl ColorToCssHsl(COLORREF colour);
Oklab ColorToOklab(COLORREF colour);
Oklch ColorToOklch(COLORREF colour);
Lab ColorToLab(COLORREF colour);

// "#4682b4"
QString CssHexText(COLORREF colour);
// "rgb(70 130 180)"
QString CssRgbText(COLORREF colour);
// "hsl(207.27 44% 49.02%)": each number to 2 decimals, trailing zeros dropped.
QString CssHslText(COLORREF colour);
// "oklch(58.8% 0.0993 245.74)": lightness in percent to 2 decimals, chroma to 4, hue to 2.
QString CssOklchText(COLORREF colour);
// "lab(51.99 -8.36 -32.83)": each number to 2 decimals.
QString CssLabText(COLORREF colour);
// "0.275, 0.510, 0.706": the channels 0 ... 1 to 3 decimals, all written, as code takes them.
QString FloatRgbText(COLORREF colour);
