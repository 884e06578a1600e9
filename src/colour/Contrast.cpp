#include "Contrast.h"

#include "CssColor.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// The grades' thresholds in hundredths, the unit of the ratio text.
constexpr int gradeHundredths[] = {300, 450, 700};

} // namespace

double RelativeLuminance(COLORREF colour)
{
    // WCAG's linearisation switches at 0.03928 where sRGB's does at 0.04045; no 8-bit channel
    // (10/255 = 0.0392, 11/255 = 0.0431) lies between the two. The weights are WCAG's own,
    // rounded to four places, not the XYZ matrix row: the difference moves ratios near a grade.
    return 0.2126 * SrgbToLinear(GetRValue(colour) / 255.0) +
           0.7152 * SrgbToLinear(GetGValue(colour) / 255.0) +
           0.0722 * SrgbToLinear(GetBValue(colour) / 255.0);
}

double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ContrastGrade ContrastGradeOf(double ratio)
{
    if (ratio >= 7)
        return ContrastGrade::AAA;
    if (ratio >= 4.5)
        return ContrastGrade::AA;
    if (ratio >= 3)
        return ContrastGrade::AALarge;
    return ContrastGrade::Fail;
}

QString ContrastRatioText(double ratio)
{
    // std::floor(x + 0.5): half up for these positive ratios.
    auto hundredths = qint64(std::floor(ratio * 100 + 0.5));
    for (const int grade : gradeHundredths) {
        if (ratio < grade / 100.0 && hundredths >= grade)
            hundredths = grade - 1;
    }
    QString out;
    AppendTrimmed(out, hundredths / 100.0, 2);
    out += QLatin1String(":1");
    return out;
}

QString ContrastGradeText(ContrastGrade grade)
{
    switch (grade) {
    case ContrastGrade::AAA:
        return QCoreApplication::translate("Contrast", "AAA");
    case ContrastGrade::AA:
        return QCoreApplication::translate("Contrast", "AA");
    case ContrastGrade::AALarge:
        return QCoreApplication::translate("Contrast", "AA large");
    case ContrastGrade::Fail:
        break;
    }
    return QCoreApplication::translate("Contrast", "Fail");
}

COLORREF ReadableTextColour(COLORREF fill, COLORREF preferred)
{
    if (ContrastRatio(fill, preferred) >= ReadableContrast)
        return preferred;
    constexpr COLORREF black = RGB(0, 0, 0);
    constexpr COLORREF white = RGB(255, 255, 255);
    return ContrastRatio(fill, black) >= ContrastRatio(fill, white) ? black : white;
}
