#pragma once

#include "PaletteEntry.h"
#include "PaletteFormat.h"
#include "PaletteRead.h"
#include "colour/ColourTemplate.h"
#include "colour/TemplateFormats.h"

#include <QByteArray>
#include <QString>

// Palette files as a whole: what a list becomes in each format, and what a file of any of
// them gives the list.
namespace PaletteFile {

// A palette file is read whole; anything larger is no palette of colours for a list.
inline constexpr qint64 MaxBytes = 4 * 1024 * 1024;
inline constexpr int MaxColours = 100;

// The colours, top row first, in a format: the CSS names for the formats that hold names,
// the value format (an index of formats) for plain text, the title in a GIMP palette.
QByteArray encode(PaletteFormat format, const QVector<COLORREF> &colours,
                  const TemplateFormats &formats, int valueFormat, QStringView title);

// Writes beside the file and renames over it only when complete. The system's reason on
// failure, else empty.
QString write(const QString &fileName, const QByteArray &bytes);

struct ImportResult
{
    QVector<COLORREF> colours; // file order, at most MaxColours
    qsizetype leftOut = 0;     // colours beyond MaxColours
    qsizetype skipped = 0;     // colours that have no sRGB value (CMYK)
    QString error;             // empty on success; the whole text for the user otherwise

    bool ok() const { return error.isEmpty(); }
};

// By content first ("ASEF", "GIMP Palette"), then by the name's extension (.ase, .gpl and
// .json must be what they say), else the colours written in the text. Only a plain file
// (or a link to one) of at most MaxBytes is read.
ImportResult read(const QString &fileName);
// The same for bytes read already; fileName names them in a message and gives the extension.
ImportResult decode(const QString &fileName, const QByteArray &bytes);

} // namespace PaletteFile
