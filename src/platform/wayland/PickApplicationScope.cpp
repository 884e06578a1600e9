#include "PickApplicationScope.h"

namespace {

const char DesktopVariable[] = "XDG_CURRENT_DESKTOP";

} // namespace

PickApplicationScope::PickApplicationScope()
    : m_hadDesktop(qEnvironmentVariableIsSet(DesktopVariable)), m_desktop(qgetenv(DesktopVariable))
{
    // Qt 6.4 starts the OpenGL driver at the first window only to ask whether windows may
    // have decorations: some 30-50 ms before the frozen screen shows, on software rendering.
    // The overlays have none, and paint without OpenGL. The user's own choice stands.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    // On GNOME and its kin Qt's GTK theme starts GTK, with a display connection and settings
    // of its own: some 60 ms, more than the desktop takes for the screenshot, for overlays
    // that take no more from a theme than the loupe's two colours. Qt chooses the theme by
    // the desktop's name, in the application's construction; a theme the user chose stands.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"))
        qputenv(DesktopVariable, "colvane-pick");
}

PickApplicationScope::~PickApplicationScope()
{
    if (m_hadDesktop)
        qputenv(DesktopVariable, m_desktop);
    else
        qunsetenv(DesktopVariable);
}
