#pragma once

#include <QString>

// The user's XDG base directories. A variable counts only when it holds an absolute path, as
// the XDG rule says: a relative one would put the files in whatever folder the program was
// started from.
namespace XdgBaseDirs {

// $XDG_CONFIG_HOME, else ~/.config.
QString configHome();
// $XDG_DATA_HOME, else ~/.local/share.
QString dataHome();

} // namespace XdgBaseDirs
