#include "PageFetch.h"

#include <QDir>
#include <QLibrary>

std::unique_ptr<PageFetch> loadPageFetch(const QString &programDir, QString *error)
{
    // Never unloaded: the page fetch's code must outlive every object it made.
    QLibrary library(QDir(programDir).filePath(QStringLiteral("libcolvane-fetch.so")));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        library.setFileName(QStringLiteral("colvane-fetch"));
        if (!library.load()) {
            if (error)
                *error = library.errorString();
            return nullptr;
        }
    }
    const auto create = reinterpret_cast<CreatePageFetch>(library.resolve(CreatePageFetchName));
    if (!create) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    return std::unique_ptr<PageFetch>(create());
}
