#pragma once

#include "core/Colorref.h"

#include <QString>
#include <QStringView>
#include <QVector>

// A colour of an exported palette and the name it goes out with.
struct PaletteEntry
{
    COLORREF colour = 0;
    QString name;
};

// Each colour named as the value box's tool tip names it: its CSS name ("steelblue") or the
// nearest one ("≈ steelblue"), top row first.
QVector<PaletteEntry> NamedEntries(const QVector<COLORREF> &colours);

// The name made an identifier that CSS, SCSS and code all take: "colour-N-" and the name's
// letters and digits in lower case, every other run of characters one hyphen
// ("≈ Steel Blue" as entry 2 is "colour-2-steel-blue"). N, the entry's number from 1,
// keeps the identifiers of a file apart, whatever the names.
QString EntryIdentifier(int number, QStringView name);
