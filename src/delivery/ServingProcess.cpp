#include "ServingProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's end of the pipe the parent waits on; -1 elsewhere.
int g_toParent = -1;

// The parent blocks here: it has no display and no event loop to keep going.
std::optional<int> waitForChild(pid_t child, int fromChild)
{
    char detached = 0;
    ssize_t n;
    do
        n = read(fromChild, &detached, 1);
    while (n < 0 && errno == EINTR);
    close(fromChild);
    if (n == 1)
        return 0;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

namespace ServingProcess {

std::optional<int> split()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    std::fflush(nullptr); // or both would write what is buffered
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return std::nullopt;
    }
    if (child > 0) {
        close(ends[1]);
        return waitForChild(child, ends[0]);
    }
    close(ends[0]);
    g_toParent = ends[1];
    // Until it detaches the child is the command: a caller that ends it ends both.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(1);
    return std::nullopt;
}

void detach()
{
    if (g_toParent < 0)
        return;
    prctl(PR_SET_PDEATHSIG, 0);
    std::fflush(nullptr);
    const int nothing = open("/dev/null", O_RDWR);
    if (nothing >= 0) {
        for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(nothing, stream);
        if (nothing > STDERR_FILENO)
            close(nothing);
    }
    setsid();
    const char detached = 'd';
    while (write(g_toParent, &detached, 1) < 0 && errno == EINTR) {
    }
    close(g_toParent);
    g_toParent = -1;
}

} // namespace ServingProcess
