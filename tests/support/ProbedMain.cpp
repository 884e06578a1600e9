// The program as the end-to-end tests, the soak and the benchmarks run it: the shipped
// start-up with the test probe and the test's environment looked at, which the shipped
// program never does.
//   COLVANE_TEST_PROBE=<file>            the main window's JSON snapshot (TestProbe)
//   COLVANE_TEST_SHOWN=<file>            each coordinates shown, timed (ShownValueLog)
//   COLVANE_TEST_NOTICE_BASE=<address>   the notice page from a local server
//   COLVANE_TEST_NOTICE_INTERVAL=<ms>    a shorter notice interval
//   COLVANE_SAMPLER=poll                 the per-frame look, the benchmarks' reference
//   COLVANE_READ_COUNTS=1                SIGUSR1 prints the screen reads since the last one
#include "ShownValueLog.h"
#include "TestProbe.h"
#include "app/Startup.h"
#include "app/TFormGetcolor.h"
#include "platform/DesktopBackend.h"
#include "platform/x11/X11Backend.h"
#include "platform/x11/XcbScreenReader.h"
#include "ui_TFormGetcolor.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int readCountsPipe[2] = {-1, -1};

void printReadCountsOnSignal(XcbScreenReader &screen)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, readCountsPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(readCountsPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [&screen] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(readCountsPipe[0], &byte, 1);
        const XcbScreenReader::ReadCounts counts = screen.takeReadCounts();
        std::fprintf(stderr, "colvane: screen reads sent %llu used %llu\n",
                     static_cast<unsigned long long>(counts.sent),
                     static_cast<unsigned long long>(counts.used));
    });
    struct sigaction action = {};
    action.sa_handler = [](int) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(readCountsPipe[1], &byte, 1);
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    StartupHooks hooks;
    hooks.x11EventDriven = qEnvironmentVariable("COLVANE_SAMPLER") != QLatin1String("poll");
    hooks.services = [](DesktopServices &services) {
        if (qEnvironmentVariableIsSet("COLVANE_TEST_NOTICE_BASE"))
            services.noticeBaseAddress = qEnvironmentVariable("COLVANE_TEST_NOTICE_BASE");
        services.noticeInterval = qEnvironmentVariableIntValue("COLVANE_TEST_NOTICE_INTERVAL");
    };
    hooks.shown = [](TFormGetcolor &window, DesktopBackend &backend) {
        TestProbe::attachIfRequested(window);
        ShownValueLog::attachIfRequested(*window.form().lab_xy, backend.watcher());
        auto *x11 = dynamic_cast<X11Backend *>(&backend);
        if (x11 && qEnvironmentVariableIsSet("COLVANE_READ_COUNTS"))
            printReadCountsOnSignal(x11->liveReader());
    };
    return colvaneMain(argc, argv, hooks);
}
