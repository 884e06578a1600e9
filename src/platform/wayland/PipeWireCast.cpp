#include "PipeWireCast.h"

#include "core/PrivateLibrary.h"

#include <QLibrary>

std::unique_ptr<PipeWireCast> loadPipeWireCast(CastEvents &events, const QString &programDir,
                                               QString *error)
{
    // Never unloaded: PipeWire's thread and its callbacks live in the library's code.
    QLibrary library;
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!loadPrivateLibrary(library, programDir, QStringLiteral("colvane-pipewire"))) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    const auto create = reinterpret_cast<CreatePipeWireCast>(library.resolve(CreatePipeWireCastName));
    if (!create) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    return std::unique_ptr<PipeWireCast>(create(&events));
}
