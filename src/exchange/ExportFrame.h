#pragma once

#include <QString>

class IniSettings;

// The text before and after a template's rows in an export, as the last export had it.
struct ExportFrame
{
    QString header, footer;

    bool operator==(const ExportFrame &) const = default;
};

// In the settings file each is one line: a line break as "\n", a backslash as "\\".
ExportFrame readExportFrame(const IniSettings &settings);
// False when the file could not be written; the settings' errorString() says why.
bool writeExportFrame(IniSettings &settings, const ExportFrame &frame);
