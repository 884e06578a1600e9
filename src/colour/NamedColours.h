#pragma once

#include "core/Colorref.h"

#include <QString>
#include <optional>
#include <span>

// The CSS named colours and the name nearest to a colour.

struct NamedColour
{
    const char *name; // lower case ASCII
    COLORREF colour;
};

// All 148 names in alphabetical order, both spellings of the greys and the equal pairs
// aqua/cyan and fuchsia/magenta included: 139 colours.
std::span<const NamedColour> CssNamedColours();

// The colour of a name in any case ("SteelBlue"); nothing for a name CSS does not know.
std::optional<COLORREF> NamedColourValue(QStringView name);

struct NearestName
{
    QLatin1String name;
    bool exact = false;  // the colour is the named colour itself
    double distance = 0; // Euclidean in OKLab (deltaE OK)
};

// Of the names of one colour the first in alphabetical order is given: aqua and fuchsia (the
// HTML names) and every "gray" spelling. Two colours at the very same distance go the same way.
NearestName NearestColourName(COLORREF colour);

// "= steelblue" for an exact name, "≈ steelblue" for the nearest.
QString NearestNameText(COLORREF colour);

// What assistive tools say of a colour: its value as shown, then the nearest name
// ("0,134,215 steelblue"); the plain R,G,B value where none is given.
QString SpokenColour(COLORREF colour, const QString &valueText = {});
