#pragma once

#include "core/Colorref.h"

#include <QString>

// The value formats a colour is shown in (the six of the designed window, then the CSS
// forms), and the colour-space arithmetic behind the two cylindrical ones of the six.
// Every conversion starts from the RGB text "R,G,B".

// The index of the chosen item of combox_rgb; -1 when no item is selected.
enum ValueFormat : int
{
    FormatNone = -1,
    FormatRGB = 0,
    FormatHTML = 1,
    FormatHSLWin = 2,
    FormatHEX = 3,
    FormatDelphi = 4,
    FormatHSV = 5,
    // After the six: the CSS Color 4 forms and plain channels.
    FormatCssHex = 6, // #rrggbb
    FormatCssRgb = 7, // rgb(r g b)
    FormatCssHsl = 8, // hsl(h s% l%)
    FormatOklch = 9,  // oklch(L% C H)
    FormatLab = 10,   // lab(L a b), D50
    FormatFloat = 11, // r, g, b in 0 ... 1
    FormatCount = 12
};

// The scale the three HSL fractions are multiplied to.
constexpr int HSLRange = 240;

struct RGBParts
{
    int red = 0, green = 0, blue = 0;
};

struct HSVValues
{
    double h = 0, s = 0, v = 0; // h in degrees, NaN when s == 0
};

struct HSLValues
{
    double h = 0, s = 0, l = 0; // fractions 0 ... 1
};

struct HSLInts
{
    int h = 0, s = 0, l = 0; // 0 ... HSLRange
};

QString ColorToRGBText(COLORREF colour);

// A part that is no decimal integer throws std::invalid_argument with the text
// "'<part>' is not a valid integer value".
RGBParts SplitRGBText(const QString &rgbText);

// Each of these gives an empty text for an empty input.
QString RGBTextToHTML(const QString &rgbText);
QString RGBTextToHSLWin(const QString &rgbText);
QString RGBTextToHEX(const QString &rgbText);
QString RGBTextToDelphi(const QString &rgbText);
QString RGBTextToHSV(const QString &rgbText);

QString ColorToHTML(COLORREF colour);
QString ColorToHSLWin(COLORREF colour);
QString ColorToHEX(COLORREF colour);
QString ColorToDelphi(COLORREF colour);
QString ColorToHSV(COLORREF colour);

HSVValues RGBToHSV(double r, double g, double b);
HSLValues ColorToHSL(COLORREF colour);
HSLInts ColorToHSLRange(COLORREF colour);

// The text of the colour in the format; empty for FormatNone or an unknown index.
QString ColorToValueText(COLORREF colour, int format);

// The same from an RGB text: what the sampler and the drag compose.
QString RGBTextToValueText(const QString &rgbText, int format);
