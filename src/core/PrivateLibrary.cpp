/*
 * Loads the program's own libraries and resolves entry points in them.
 */
#include "PrivateLibrary.h"

#include <QDir>
#include <QLibrary>

bool loadPrivateLibrary(QLibrary &library, const QString &programDir, const QString &name)
{
    library.setFileName(QDir(programDir).filePath(QStringLiteral("lib%1.so").arg(name)));
    if (library.load())
        return true;
    library.setFileName(name);
    return library.load();
}

QFunctionPointer privateLibraryEntry(const QString &programDir, const QString &name,
                                     const char *entry, QString *error)
{
    QLibrary library;
    // Keeps the library mapped beyond this local object, so the returned pointer stays valid.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    QFunctionPointer found = nullptr;
    if (loadPrivateLibrary(library, programDir, name))
        found = library.resolve(entry);
    // When both loads fail, this describes the second attempt, the one by name.
    if (!found && error)
        *error = library.errorString();
    return found;
}
