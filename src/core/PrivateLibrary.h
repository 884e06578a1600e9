#pragma once

#include <QString>

class QLibrary;

// Loads lib<name>.so, one of the program's own libraries: from programDir first (the build
// tree, a copy beside the program), else by name through the program's run path.
bool loadPrivateLibrary(QLibrary &library, const QString &programDir, const QString &name);
