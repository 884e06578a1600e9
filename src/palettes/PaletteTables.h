#pragma once

#include "core/Colorref.h"

#include <QRect>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

// The four palettes are constant data: nothing is read from the running system.

struct PaletteEntry
{
    QStringView name;
    QStringView value; // "#RRGGBB", possibly followed by characters that are ignored
};

extern const std::array<QStringView, 6> WebSafeSteps;
extern const std::array<PaletteEntry, 16> BasicColorTable;
extern const std::array<PaletteEntry, 140> NamedColorTable;
extern const std::array<PaletteEntry, 28> SystemColorTable;

// "CC" -> 204. Tables hold only valid hex digits, so there is no failure path.
int HexByte(QStringView twoDigits);

// Red from characters 2-3, green 4-5, blue 6-7; anything after character 7 is ignored.
COLORREF ValueTextToColor(QStringView value);

// "颜色名称：<name>,颜色值：<value>"
QString ColorHint(const PaletteEntry &entry);

struct PaletteCell
{
    QRect bounds; // in the coordinates of the palette's panel
    COLORREF color;
    QString hint;
    QString name; // the table's name of the colour; none in the web-safe palette
};

enum class PaletteKind
{
    WebSafe = 0,
    Basic = 1,
    Named = 2,
    System = 3
};

// The cells of one palette in creation order.
std::vector<PaletteCell> PaletteCells(PaletteKind kind);
