/*
 * Finds the library's factory function by its C name and gives the cast it creates to a
 * unique_ptr, which then owns it.
 */
#include "PipeWireCast.h"

#include "core/PrivateLibrary.h"

std::unique_ptr<PipeWireCast> loadPipeWireCast(CastEvents &events, const QString &programDir,
                                               QString *error)
{
    const auto create = reinterpret_cast<CreatePipeWireCast>(privateLibraryEntry(
        programDir, QStringLiteral("colvane-pipewire"), CreatePipeWireCastName, error));
    return create ? std::unique_ptr<PipeWireCast>(create(&events)) : nullptr;
}
