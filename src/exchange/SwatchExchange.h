#pragma once

#include "PaletteEntry.h"
#include "PaletteRead.h"

#include <QByteArray>

// Adobe Swatch Exchange (.ase), big-endian: "ASEF", version 1.0 and the number of blocks,
// then the blocks, each its type (a colour 0x0001, a group's start 0xC001 and end 0xC002)
// and the length of what follows: for a colour its name (UTF-16 code units counted with the
// closing zero, then the units), the model ("RGB ", "Gray", "LAB ", "CMYK"), the model's
// channels as 32-bit floats and its kind (global, spot, normal).
QByteArray EncodeSwatchExchange(const QVector<PaletteEntry> &entries);
// RGB and grey colours as they are, Lab ones through LittleCMS (L stored from 0 to 1),
// CMYK ones counted as skipped; groups are read through.
PaletteRead DecodeSwatchExchange(const QByteArray &bytes);
