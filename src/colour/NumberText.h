#pragma once

#include <QString>

// Decimal texts of the colour values: one rounding for every format that shows them.

// The largest number of decimals a value is shown with.
constexpr int MaxDecimals = 6;

// Appends value rounded half away from zero to `decimals` places (0 ... MaxDecimals), all
// places written ("0.500"); a value that rounds to zero has no sign.
void AppendFixed(QString &out, double value, int decimals);

// The same with trailing zeros and a bare point dropped ("0.5", "50").
void AppendTrimmed(QString &out, double value, int decimals);

// A hue in degrees as it is to be shown at `decimals` places: one that rounds to 360 is 0,
// the same angle, so that a text never reads 360 next to a 0 of a neighbouring colour.
double HueForText(double degrees, int decimals);
