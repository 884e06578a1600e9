#pragma once

#include "core/Colorref.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <optional>

// Where and why a palette file's bytes are not what their format says.
struct PaletteFault
{
    qsizetype line = 0;  // from 1, in a text file; 0 where the byte tells
    qsizetype byte = -1; // from 0, in a binary file
    QString message;     // translated
    QString quote;       // the text there, at most QuoteLength characters; may be empty
};

// What a reader makes of a whole file: every colour in file order, or its first fault.
struct PaletteRead
{
    QVector<COLORREF> colours;
    // Entries of colours for a printer (CMYK): without the printer's profile they have no
    // sRGB value, so they are left out and counted.
    qsizetype skipped = 0;
    std::optional<PaletteFault> fault;

    bool ok() const { return !fault.has_value(); }
};

inline constexpr qsizetype QuoteLength = 80;

// The text cut to QuoteLength characters, "…" marking a cut; line breaks and tabs as spaces.
QString QuoteOf(QStringView text);

// A fault on a line of text: its number and the line quoted.
PaletteRead LineFault(qsizetype line, QStringView text, const QString &message);
PaletteRead ByteFault(qsizetype byte, const QString &message);

// The colour of hexadecimal digits without their "#": "rgb", "rrggbb" or "rrggbbaa" (the
// alpha is not kept); nothing for other digits or lengths.
std::optional<COLORREF> HexColour(QStringView digits);

// A text file's lines as UTF-8, each without its LF or CR LF, a byte order mark dropped.
QStringList TextLines(const QByteArray &bytes);
