#pragma once

#include "PaletteEntry.h"

#include <QByteArray>

// ":root { --colour-1-steelblue: #4682b4; }", one property a line.
QByteArray EncodeCssProperties(const QVector<PaletteEntry> &entries);
// "$colour-1-steelblue: #4682b4;", one variable a line.
QByteArray EncodeScssVariables(const QVector<PaletteEntry> &entries);
