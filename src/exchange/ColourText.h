#pragma once

#include "PaletteRead.h"
#include "colour/ColourTemplate.h"
#include "colour/TemplateFormats.h"

#include <QByteArray>

// Colours as text: one value a line in a value format, or rows of a user's template between
// a header and a footer; and the colours written in any text, a style sheet as well.

// Each colour's text in the value format, a line each; #rrggbb where the index names none.
QByteArray EncodeValueLines(const QVector<COLORREF> &colours, const TemplateFormats &formats,
                            int format);

// The header, each colour's row and the footer, a line each; an empty header or footer
// adds no line. A line break at the end of either is not doubled.
QByteArray EncodeTemplateRows(const QVector<COLORREF> &colours, const ColourTemplate &row,
                              QStringView header, QStringView footer);

// Every "#rgb", "#rrggbb", "#rrggbbaa" (the alpha not kept) and "rgb()" or "rgba()" in file
// order: commas or spaces between the channels, numbers from 0 to 255 or percentages, an
// alpha after "/" or a fourth comma. A hex word of another length is no colour ("#1234",
// "#header"), nor is an ID selector before "{"; an rgb() that is no colour is a fault.
PaletteRead DecodeColourText(const QByteArray &bytes);
