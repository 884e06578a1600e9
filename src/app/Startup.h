#pragma once

#include <functional>

class DesktopBackend;
class TFormGetcolor;
struct DesktopServices;

// The program from its command line to its exit, shared by the shipped program and the
// tests' probed build, which looks in through these hooks; the shipped program sets none.
struct StartupHooks
{
    // The X11 backend samples on its watcher's events; false looks every display frame.
    bool x11EventDriven = true;
    // Before the main window exists: the services it will get.
    std::function<void(DesktopServices &)> services;
    // Once the main window is shown.
    std::function<void(TFormGetcolor &, DesktopBackend &)> shown;
};

int colvaneMain(int argc, char *argv[], const StartupHooks &hooks = {});
