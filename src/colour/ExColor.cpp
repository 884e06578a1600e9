#include "ExColor.h"
#include "CssColor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

QString hex2(int v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

int toInteger(const QString &part)
{
    bool ok = false;
    const int value = part.toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' is not a valid integer value").arg(part).toStdString());
    return value;
}

int roundToInt(double v)
{
    return int(std::lround(v));
}

} // namespace

QString ColorToRGBText(COLORREF colour)
{
    return QString::number(GetRValue(colour)) % QLatin1Char(',') %
           QString::number(GetGValue(colour)) % QLatin1Char(',') %
           QString::number(GetBValue(colour));
}

RGBParts SplitRGBText(const QString &rgbText)
{
    const qsizetype p = rgbText.indexOf(QLatin1Char(','));
    const qsizetype q = rgbText.lastIndexOf(QLatin1Char(','));
    if (p < 0)
        return {toInteger(rgbText), toInteger(QString()), toInteger(QString())};
    RGBParts parts;
    parts.red = toInteger(rgbText.left(p));
    parts.green = toInteger(p < q ? rgbText.mid(p + 1, q - p - 1) : QString());
    parts.blue = toInteger(rgbText.mid(q + 1));
    return parts;
}

QString RGBTextToHTML(const QString &rgbText)
{
    if (rgbText.isEmpty())
        return {};
    const RGBParts c = SplitRGBText(rgbText);
    return QLatin1Char('#') % hex2(c.red) % hex2(c.green) % hex2(c.blue);
}

QString RGBTextToHEX(const QString &rgbText)
{
    if (rgbText.isEmpty())
        return {};
    const RGBParts c = SplitRGBText(rgbText);
    return QLatin1String("0x") % hex2(c.blue) % hex2(c.green) % hex2(c.red);
}

QString RGBTextToDelphi(const QString &rgbText)
{
    if (rgbText.isEmpty())
        return {};
    const RGBParts c = SplitRGBText(rgbText);
    return QLatin1String("$00") % hex2(c.blue) % hex2(c.green) % hex2(c.red);
}

QString RGBTextToHSLWin(const QString &rgbText)
{
    if (rgbText.isEmpty())
        return {};
    const RGBParts c = SplitRGBText(rgbText);
    const HSLInts hsl = ColorToHSLRange(COLORREF(c.red + 256 * c.green + 65536 * c.blue));
    return QString::number(hsl.h) % QLatin1Char(',') % QString::number(hsl.s) % QLatin1Char(',') %
           QString::number(hsl.l);
}

QString RGBTextToHSV(const QString &rgbText)
{
    if (rgbText.isEmpty())
        return {};
    const RGBParts c = SplitRGBText(rgbText);
    const HSVValues hsv = RGBToHSV(c.red / 255.0, c.green / 255.0, c.blue / 255.0);
    const double h = std::isnan(hsv.h) ? 0.0 : hsv.h;
    return QString::number(roundToInt(h)) % QLatin1Char(',') %
           QString::number(roundToInt(100 * hsv.s)) % QLatin1Char('%') %
           QString::number(roundToInt(100 * hsv.v)) % QLatin1Char('%');
}

QString ColorToHTML(COLORREF colour)
{
    return RGBTextToHTML(ColorToRGBText(colour));
}

QString ColorToHSLWin(COLORREF colour)
{
    return RGBTextToHSLWin(ColorToRGBText(colour));
}

QString ColorToHEX(COLORREF colour)
{
    return RGBTextToHEX(ColorToRGBText(colour));
}

QString ColorToDelphi(COLORREF colour)
{
    return RGBTextToDelphi(ColorToRGBText(colour));
}

QString ColorToHSV(COLORREF colour)
{
    return RGBTextToHSV(ColorToRGBText(colour));
}

HSVValues RGBToHSV(double r, double g, double b)
{
    HSVValues out;
    const double v = std::max({r, g, b});
    const double m = std::min({r, g, b});
    const double d = v - m;
    out.v = v;
    out.s = v != 0 ? d / v : 0;
    if (out.s == 0) {
        out.h = std::nan("");
        return out;
    }
    if (r == v)
        out.h = 60 * (g - b) / d;
    else if (g == v)
        out.h = 120 + 60 * (b - r) / d;
    else
        out.h = 240 + 60 * (r - g) / d;
    if (out.h < 0)
        out.h += 360;
    return out;
}

HSLValues ColorToHSL(COLORREF colour)
{
    const double R = GetRValue(colour) / 255.0;
    const double G = GetGValue(colour) / 255.0;
    const double B = GetBValue(colour) / 255.0;
    const double max = std::max({R, G, B});
    const double min = std::min({R, G, B});
    HSLValues out;
    out.l = (max + min) / 2;
    if (max == min)
        return out;
    const double d = max - min;
    out.s = out.l < 0.5 ? d / (max + min) : d / (2 - max - min);
    // Red is tested first, so a yellow (red and green both at the maximum) takes its formula.
    if (R == max)
        out.h = (G - B) / d;
    else if (G == max)
        out.h = 2 + (B - R) / d;
    else
        out.h = 4 + (R - G) / d;
    out.h /= 6;
    if (out.h < 0)
        out.h += 1;
    return out;
}

HSLInts ColorToHSLRange(COLORREF colour)
{
    const HSLValues hsl = ColorToHSL(colour);
    return {roundToInt(hsl.h * HSLRange), roundToInt(hsl.s * HSLRange),
            roundToInt(hsl.l * HSLRange)};
}

QString ColorToValueText(COLORREF colour, int format)
{
    return RGBTextToValueText(ColorToRGBText(colour), format);
}

QString RGBTextToValueText(const QString &rgbText, int format)
{
    switch (format) {
    case FormatRGB:
        return rgbText;
    case FormatHTML:
        return RGBTextToHTML(rgbText);
    case FormatHSLWin:
        return RGBTextToHSLWin(rgbText);
    case FormatHEX:
        return RGBTextToHEX(rgbText);
    case FormatDelphi:
        return RGBTextToDelphi(rgbText);
    case FormatHSV:
        return RGBTextToHSV(rgbText);
    default:
        break;
    }
    if (format < FormatCssHex || format >= FormatCount || rgbText.isEmpty())
        return {};
    const RGBParts parts = SplitRGBText(rgbText);
    const COLORREF colour = RGB(parts.red, parts.green, parts.blue);
    switch (format) {
    case FormatCssHex:
        return CssHexText(colour);
    case FormatCssRgb:
        return CssRgbText(colour);
    case FormatCssHsl:
        return CssHslText(colour);
    case FormatOklch:
        return CssOklchText(colour);
    case FormatLab:
        return CssLabText(colour);
    default:
        return FloatRgbText(colour);
    }
}
