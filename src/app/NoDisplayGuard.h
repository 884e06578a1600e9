#pragma once

#include "core/LanguageChoice.h"

// Around the construction of the application: Qt ends a start that finds no display to open
// with a fatal message and a core dump. Within the guard that fatal message is said as one
// line of ours instead, and the program exits with 1; what else Qt says meanwhile is held and
// passed on once the display is open. Asking the display beforehand would cost a connection
// of its own at every start.
class NoDisplayGuard
{
public:
    explicit NoDisplayGuard(UiLanguage language);
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;

    // The display is open: the held messages go on, and messages take their usual way.
    void release();
};
