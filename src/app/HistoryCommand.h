#pragma once

#include "colour/TemplateFormats.h"

#include <QString>

#include <cstdio>
#include <optional>

// `colvane --history`, `--import FILE` and `--export FILE`: the kept history without a
// window. Each returns the exit status; a failure says why on standard error.
struct HistoryCommandSetup
{
    QString settingsPath;
    QString historyPath;
};

// The kept list on out, newest first, one value text a line in format: 0 when all of it was
// written (an empty history writes nothing), 1 when the history is not kept or cannot be
// read, or out takes no more.
int printHistory(const HistoryCommandSetup &setup, const TemplateFormats &formats, int format,
                 std::FILE *out);

// `--export FILE [--template NAME]`: the palette FILE's extension names, a .txt one value
// text a line in valueFormat; with a template, its rows between the stored header and footer
// of the window's export, whatever the extension.
struct HistoryExport
{
    QString fileName;
    std::optional<QString> templateName;
    int valueFormat = 0;
};

// The kept list, top row first, written to the file in one piece: 0 when written, 1 when the
// history is not kept or cannot be read or the file cannot be written (it stays as it was),
// 2 for an extension of no palette format or a template the user has none of.
int exportHistory(const HistoryCommandSetup &setup, const TemplateFormats &formats,
                  const HistoryExport &request);

// Writes all of bytes to out and flushes it; false, said on standard error, when out took
// less (a full disk, a closed pipe): a script must not take a cut-short list for the whole.
bool writeAll(std::FILE *out, const QByteArray &bytes);

// The colours of fileName (a colour file or a palette file of another program) on top of
// the kept list, in their file's order: 0 when added, 1 when the history is not kept or the
// file cannot be read (the history stays as it was), 2 without a file name. A running copy
// sees the file change and shows them.
int importIntoHistory(const HistoryCommandSetup &setup, const QString &fileName);
