#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

// The palette files a colour list goes out in, each named by its extension.
enum class PaletteFormat
{
    Gpl,  // GIMP, Inkscape and Krita
    Ase,  // Adobe Swatch Exchange
    Css,  // custom properties
    Scss, // variables
    Json,
    Text, // one value a line, in the chosen value format
};

struct PaletteFormatInfo
{
    PaletteFormat format;
    const char *suffix; // the extension, lower case, and the format's name on a command line
    const char *title;  // the file dialog's filter without its pattern, translated
};

// In the order the file dialog lists them.
std::span<const PaletteFormatInfo> PaletteFormats();
const PaletteFormatInfo &PaletteFormatInfoOf(PaletteFormat format);

// The format of an extension ("gpl", "GPL", ".gpl"); nothing for another.
std::optional<PaletteFormat> PaletteFormatOfSuffix(QStringView suffix);
// The format a file's name ends in ("colours.scss"); nothing for another or none.
std::optional<PaletteFormat> PaletteFormatOfFileName(QStringView fileName);
// "gpl", "ase", ...: what an unknown extension is answered with.
QStringList PaletteFormatNames();

// "GIMP palette (*.gpl)", translated.
QString PaletteFilter(PaletteFormat format);
