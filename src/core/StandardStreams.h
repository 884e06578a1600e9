#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

// Opens each of descriptors 0, 1 and 2 that the program was started without on /dev/null.
// Left closed, the next file or connection the program opens takes the number, and what is
// written to standard output goes into it: the X connection, for one.
void reserveStandardDescriptors();

// Writes text to the stream (standard output unless told) and flushes it. False when not all
// of it arrived (a full device, an output that failed).
bool writeStandardOutput(const QByteArray &text, std::FILE *stream = stdout);

// The line that says a write to standard output failed, in the user's language, with the
// system's reason for the last write that failed.
QString standardOutputFault();
