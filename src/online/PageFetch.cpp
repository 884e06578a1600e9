/*
 * Finds the page fetch library's entry point, calls it and gives the caller ownership of the
 * object made.
 */
#include "PageFetch.h"
#include "core/PrivateLibrary.h"

std::unique_ptr<PageFetch> loadPageFetch(const QString &programDir, QString *error)
{
    const auto create = reinterpret_cast<CreatePageFetch>(privateLibraryEntry(
        programDir, QStringLiteral("colvane-fetch"), CreatePageFetchName, error));
    return create ? std::unique_ptr<PageFetch>(create()) : nullptr;
}
