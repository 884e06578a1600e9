// Start-up figures of a program: time from process start to its first window being mapped
// (median of warm runs, and of cold runs, each after the files the program mapped were
// dropped from the page cache), resident size 3 s after start and the anonymous part of it,
// and whether Mesa's software OpenGL got loaded. Runs on the display in DISPLAY (an Xvfb of
// its own).
//   startup_time PROGRAM [WARM_RUNS] [COLD_RUNS]
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t spawn(const char *program)
{
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return -1;
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Milliseconds until a top-level window is mapped, or -1.
double timeToMap(xcb_connection_t *c, xcb_window_t root, const char *program, pid_t *started)
{
    const auto begin = Clock::now();
    *started = spawn(program);
    if (*started < 0)
        return -1;
    while (Clock::now() - begin < std::chrono::seconds(10)) {
        xcb_generic_event_t *event = xcb_wait_for_event(c);
        if (!event)
            return -1;
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                            reinterpret_cast<xcb_map_notify_event_t *>(event)->event == root;
        free(event);
        if (mapped)
            return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    }
    return -1;
}

// A figure of /proc/PID/status in KiB, by its name with the colon ("VmRSS:").
long statusKiB(pid_t pid, const std::string &name)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name, 0) == 0)
            return std::strtol(line.c_str() + name.size(), nullptr, 10);
    return -1;
}

// The files a running program has mapped: its binary, its libraries, fonts and caches.
std::set<std::string> mappedFiles(pid_t pid)
{
    std::set<std::string> files;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(" (deleted)") == std::string::npos)
            files.insert(line.substr(slash));
    }
    return files;
}

bool loadsLlvm(const std::set<std::string> &files)
{
    return std::any_of(files.begin(), files.end(), [](const std::string &file) {
        return file.find("libLLVM") != std::string::npos;
    });
}

// Pages another process still maps stay; the rest is read from disk again.
void dropFromPageCache(const std::set<std::string> &files)
{
    for (const std::string &file : files) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? -1 : times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [WARM_RUNS] [COLD_RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    const int coldRuns = argc > 3 ? std::atoi(argv[3]) : 3;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X server in DISPLAY\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    std::vector<double> times;
    std::set<std::string> files;
    for (int run = 0; run <= runs; ++run) {
        pid_t pid = 0;
        const double ms = timeToMap(c, root, argv[1], &pid);
        if (run > 0 && ms >= 0) // the first run only warms the caches
            times.push_back(ms);
        if (run == runs) {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            files = mappedFiles(pid);
            std::printf("resident after 3 s: %.1f MB\n", statusKiB(pid, "VmRSS:") / 1024.0);
            // What the program holds itself, apart from the pages of libraries and fonts
            // that every program mapping them shares.
            std::printf("anonymous after 3 s: %.1f MB\n", statusKiB(pid, "RssAnon:") / 1024.0);
            std::printf("software OpenGL (libLLVM) loaded: %s\n", loadsLlvm(files) ? "yes" : "no");
        }
        stop(pid);
    }
    std::vector<double> cold;
    for (int run = 0; run < coldRuns; ++run) {
        dropFromPageCache(files);
        pid_t pid = 0;
        const double ms = timeToMap(c, root, argv[1], &pid);
        if (ms >= 0)
            cold.push_back(ms);
        stop(pid);
    }
    xcb_disconnect(c);
    if (times.empty())
        return 1;
    std::sort(times.begin(), times.end());
    std::printf("start to mapped window, median of %zu warm runs: %.1f ms (min %.1f, max %.1f)\n",
                times.size(), median(times), times.front(), times.back());
    if (!cold.empty())
        std::printf("start to mapped window, median of %zu cold runs: %.1f ms (its %zu mapped "
                    "files dropped from the page cache)\n",
                    cold.size(), median(cold), files.size());
    return 0;
}
