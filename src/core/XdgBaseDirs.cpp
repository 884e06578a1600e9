#include "XdgBaseDirs.h"

#include <QDir>

namespace XdgBaseDirs {

namespace {

QString absoluteOr(const char *variable, const QString &inHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + u'/' + inHome;
}

} // namespace

QString configHome()
{
    return absoluteOr("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString dataHome()
{
    return absoluteOr("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

} // namespace XdgBaseDirs
