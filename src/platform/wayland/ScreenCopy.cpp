#include "ScreenCopy.h"

#include "core/PrivateLibrary.h"

std::unique_ptr<ScreenCopy> loadScreenCopy(ScreenCopyEvents &events, const QString &programDir,
                                           QString *error)
{
    const auto create = reinterpret_cast<CreateScreenCopy>(privateLibraryEntry(
        programDir, QStringLiteral("colvane-screencopy"), CreateScreenCopyName, error));
    return create ? std::unique_ptr<ScreenCopy>(create(&events)) : nullptr;
}
