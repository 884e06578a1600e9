#pragma once

#include "core/Colorref.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVector>
#include <optional>

// The colour file: one unsigned decimal colour per line, top row first, CR LF after
// every line. Reading is lenient about line ends and integer syntax but strict about
// content: one bad line rejects the whole file, so a caller never sees half a list.
namespace ColorFile {

inline constexpr int MaxColours = 100;
// A hundred colours take a kilobyte; a thousand times that leaves room for long lists made by
// hand, and anything larger is refused before it is read.
inline constexpr qint64 MaxFileBytes = 1024 * 1024;

struct ReadResult
{
    QVector<COLORREF> colours; // top row first, at most MaxColours
    qsizetype leftOut = 0;     // lines beyond MaxColours, read and checked but not taken
    QString error;             // empty on success; the text for the user otherwise

    bool ok() const { return error.isEmpty(); }
};

// One integer as the file's readers have always accepted it: leading blanks, an
// optional sign, decimal digits or hexadecimal digits after "$", "x", "X", "0x" or
// "0X", nothing after. The result is the 32-bit value; callers keep its low 24 bits.
std::optional<qint32> parseInteger(QStringView text);

QByteArray encode(const QVector<COLORREF> &colours);
// The bytes of the file fileName names in its errors; a bad line is quoted by its number and
// at most its first 80 characters.
ReadResult decode(const QByteArray &bytes, const QString &fileName);

// Only a plain file, of at most MaxFileBytes: a named pipe, a device or a folder is refused
// without waiting for it or reading it.
ReadResult read(const QString &fileName);

// Writes beside the target and renames over it only when complete, so a failure
// leaves any old file untouched. Returns the system's reason on failure, else empty.
QString write(const QString &fileName, const QVector<COLORREF> &colours);

} // namespace ColorFile
