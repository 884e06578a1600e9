#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Files the program reads whole and replaces whole (the settings, the colour files) are plain
// files. A named pipe would block the window in open(), a device could be endless, and
// replacing either (as root, a device node) would put a plain file in its place.
struct RegularFileRead
{
    enum class Outcome
    {
        Read,
        Missing,  // nothing there: no file, or a symbolic link to nothing
        Refused,  // there, but not a plain file: reason says what it is
        TooLarge, // a plain file of size bytes, more than the caller's limit
        Failed    // the system's reason
    };

    Outcome outcome = Outcome::Failed;
    QByteArray bytes;
    QString reason; // for Missing, Refused and Failed
    qint64 size = 0;

    bool ok() const { return outcome == Outcome::Read; }
};

// The file at path, through any symbolic links, when it is a plain file of at most maxBytes.
// Anything else is never opened, or opened without waiting for a writer and let go at once.
RegularFileRead readRegularFile(const QString &path, qint64 maxBytes);

// Why the file at path may not be replaced; empty when nothing is there yet or it is a
// plain file (through any symbolic links).
QString notReplaceableReason(const QString &path);

// A size for the user: "3.2 MB" (MiB, as file managers count them here).
QString megabytesText(qint64 bytes);
