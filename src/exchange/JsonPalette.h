#pragma once

#include "PaletteEntry.h"
#include "PaletteRead.h"

#include <QByteArray>

// An array of one object a line: {"hex": "#4682b4", "r": 70, "g": 130, "b": 180,
// "name": "steelblue"}.
QByteArray EncodeJsonPalette(const QVector<PaletteEntry> &entries);
// Such an array: each object's "hex" ("#rgb" or "#rrggbb"), or else its "r", "g" and "b".
PaletteRead DecodeJsonPalette(const QByteArray &bytes);
