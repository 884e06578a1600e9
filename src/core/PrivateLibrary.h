#pragma once

#include <QFunctionPointer>
#include <QString>

class QLibrary;

// Loads lib<name>.so, one of the program's own libraries: from programDir first (the build
// tree, a copy beside the program), else by name through the program's run path.
bool loadPrivateLibrary(QLibrary &library, const QString &programDir, const QString &name);

// The entry point of one of the program's own libraries, loaded for good: the objects it
// makes run its code until the program ends. Null, with error the loader's reason, when the
// library cannot be loaded or has no such entry.
QFunctionPointer privateLibraryEntry(const QString &programDir, const QString &name,
                                     const char *entry, QString *error);
