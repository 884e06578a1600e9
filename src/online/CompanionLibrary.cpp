#include "CompanionLibrary.h"
#include "core/PrivateLibrary.h"

#include <QLibrary>

CompanionResult checkCompanionLibrary(const QString &programDir)
{
    QLibrary library;
    if (!loadPrivateLibrary(library, programDir, QStringLiteral("KVline")))
        return CompanionResult::Missing;
    // Read as a byte: the contract is "non-zero means online", and a foreign build may
    // return any non-zero value, which a C++ bool must not hold.
    using ComputerIsOnline = unsigned char (*)();
    const auto ask = reinterpret_cast<ComputerIsOnline>(library.resolve("ComputerIsOnline"));
    CompanionResult result = CompanionResult::ExportMissing;
    if (ask)
        result = ask() != 0 ? CompanionResult::Online : CompanionResult::Offline;
    library.unload();
    return result;
}
