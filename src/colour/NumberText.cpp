#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<double, MaxDecimals + 1> powersOfTen = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};

// The rounded value as an integer count of units of the last place, and its sign. Rounding
// the scaled value once and writing the integer's digits avoids the second rounding of a
// floating-point print. Colour values stay far below the clamp.
void appendNumber(QString &out, double value, int decimals, bool trim)
{
    decimals = std::clamp(decimals, 0, MaxDecimals);
    const double magnitude = std::isfinite(value) ? std::abs(value) : 0.0;
    const auto units = qint64(std::min(std::round(magnitude * powersOfTen[decimals]), 1e15));

    char digits[24];
    int length = 0;
    for (qint64 rest = units; rest > 0 || length <= decimals; rest /= 10)
        digits[length++] = char('0' + rest % 10);

    char text[32];
    int n = 0;
    if (value < 0 && units != 0)
        text[n++] = '-';
    for (int i = length - 1; i >= 0; --i) {
        text[n++] = digits[i];
        if (i == decimals && i > 0)
            text[n++] = '.';
    }
    if (trim && decimals > 0) {
        while (text[n - 1] == '0')
            --n;
        if (text[n - 1] == '.')
            --n;
    }
    out.append(QLatin1String(text, n));
}

} // namespace

void AppendFixed(QString &out, double value, int decimals)
{
    appendNumber(out, value, decimals, false);
}

void AppendTrimmed(QString &out, double value, int decimals)
{
    appendNumber(out, value, decimals, true);
}

double HueForText(double degrees, int decimals)
{
    if (!std::isfinite(degrees))
        return 0;
    const double scale = powersOfTen[std::clamp(decimals, 0, MaxDecimals)];
    return std::round(degrees * scale) >= 360 * scale ? 0 : degrees;
}
