#pragma once

#include "core/Colorref.h"

#include <QString>

// WCAG 2 contrast between two colours, and the grade it reaches for text.

enum class ContrastGrade
{
    Fail,
    AALarge, // at least 3: AA for large text only
    AA,      // at least 4.5
    AAA,     // at least 7
};

// WCAG's relative luminance, 0 (black) ... 1 (white).
double RelativeLuminance(COLORREF colour);

// (lighter + 0.05) / (darker + 0.05): 1 ... 21, the same either way round.
double ContrastRatio(COLORREF a, COLORREF b);

// From the unrounded ratio: 4.499 is no AA however its text reads.
ContrastGrade ContrastGradeOf(double ratio);

// "4.48:1", "4.5:1", "21:1": two decimals rounded half up, trailing zeros dropped; a ratio
// just below a grade is cut instead, so that 4.499 reads "4.49:1", never "4.5:1" beside a
// failing grade.
QString ContrastRatioText(double ratio);

// "AAA", "AA", "AA large", "Fail" (translatable).
QString ContrastGradeText(ContrastGrade grade);

// The least contrast at which a text stays readable on its fill (WCAG's grade for large text).
constexpr double ReadableContrast = 3.0;

// The colour a text on fill is drawn in: preferred where it contrasts with fill by at least
// ReadableContrast, else black or white, whichever contrasts more (black on a tie).
COLORREF ReadableTextColour(COLORREF fill, COLORREF preferred);
