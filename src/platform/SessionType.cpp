#include "SessionType.h"

#include <QString>
#include <QtGlobal>

bool isWaylandSession()
{
    // Either variable is enough, and an empty WAYLAND_DISPLAY counts as unset.
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE")
                   .compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}
