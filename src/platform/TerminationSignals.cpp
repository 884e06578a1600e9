#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

int signalPipe[2] = {-1, -1};
// A terminal closing sends SIGHUP, a logout may; under nohup it stays ignored.
constexpr int Terminating[] = {SIGTERM, SIGINT, SIGHUP};
bool installed[std::size(Terminating)] = {};

void onSignal(int)
{
    // Only async-signal-safe work here: wake the event loop.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        emit terminationRequested();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(Terminating); ++i) {
        struct sigaction before = {};
        sigaction(Terminating[i], nullptr, &before);
        installed[i] = Terminating[i] != SIGHUP || before.sa_handler != SIG_IGN;
        if (installed[i])
            sigaction(Terminating[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals()
{
    for (size_t i = 0; i < std::size(Terminating); ++i) {
        if (std::exchange(installed[i], false))
            std::signal(Terminating[i], SIG_DFL);
    }
    // The handler is gone: nothing writes to the pair any more. The notifier, our child,
    // still watches one end until QObject deletes it, so it goes first.
    qDeleteAll(findChildren<QSocketNotifier *>());
    for (int &end : signalPipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}
