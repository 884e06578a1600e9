#include "PageFetch.h"
#include "core/PrivateLibrary.h"

#include <QLibrary>

std::unique_ptr<PageFetch> loadPageFetch(const QString &programDir, QString *error)
{
    // Never unloaded: the page fetch's code must outlive every object it made.
    QLibrary library;
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!loadPrivateLibrary(library, programDir, QStringLiteral("colvane-fetch"))) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    const auto create = reinterpret_cast<CreatePageFetch>(library.resolve(CreatePageFetchName));
    if (!create) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    return std::unique_ptr<PageFetch>(create());
}
