#pragma once

#include "PaletteEntry.h"
#include "PaletteRead.h"

#include <QByteArray>

// The palette file of GIMP, Inkscape and Krita (.gpl): a "GIMP Palette" line, a name, then
// one colour a line as three numbers from 0 to 255 and the colour's name.
QByteArray EncodeGimpPalette(const QVector<PaletteEntry> &entries, QStringView title);
// Takes "Name:", "Columns:" and "Channels: RGB" or "RGBA" (a fourth number, the alpha, is not
// kept) before the colours, and comments and blank lines anywhere.
PaletteRead DecodeGimpPalette(const QByteArray &bytes);
