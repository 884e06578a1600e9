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
