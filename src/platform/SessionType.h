#pragma once

// True in a Wayland session: there X11 shows only the windows of X programs, so the
// screen cannot be sampled through it.
bool isWaylandSession();
