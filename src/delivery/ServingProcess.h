#pragma once

#include <optional>

// `colvane --pick --copy` returns to its caller once it has printed the value, while a process
// of its own keeps the value on the clipboard until another program takes it, as xclip and
// wl-copy do. The command forks before it opens the display: a child forked after would share
// the parent's display connection and lack Qt's threads. The parent only waits until the
// child ends or detaches.
namespace ServingProcess {

// In the parent: the command's exit status once the child has ended (its status) or detached
// (0). In the child, or where no child can be made: nothing, and the command goes on.
std::optional<int> split();

// In the child, once the caller has what it waits for: it leaves the caller's terminal and
// streams (a session of its own, the standard streams on /dev/null) and lets the parent
// return. Nothing in a process that did not split.
void detach();

} // namespace ServingProcess
