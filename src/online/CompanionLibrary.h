#pragma once

#include <QString>

enum class CompanionResult
{
    Missing,       // not found or not loadable
    ExportMissing, // loaded, but without ComputerIsOnline
    Offline,
    Online,
};

// Loads libKVline.so from programDir, else by name through the usual library search;
// asks ComputerIsOnline once and unloads the library again.
CompanionResult checkCompanionLibrary(const QString &programDir);
