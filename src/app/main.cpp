/*
 * Turns the command line into one of three outcomes: a text on standard output, a single pick, or
 * the main window with its event loop. The session type, read once, decides which readers, watcher
 * and hot key Backend builds, and DesktopServices hands them to the window as plain pointers.
 * Backend and link opener are therefore declared before the window, so that they are destroyed
 * after it. FormCreate has to return before the termination signals, pick service and test probe
 * are attached and the window is shown.
 */
#include "CommandLine.h"
#include "PickCommand.h"
#include "PickService.h"
#include "TFormGetcolor.h"
#include "TestProbe.h"
#include "capture/FrozenPick.h"
#include "core/FileVersion.h"
#include "core/IniSettings.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/FrozenScreenReader.h"
#include "platform/ReaderSnapshot.h"
#include "platform/SessionType.h"
#include "platform/TerminationSignals.h"
#include "platform/wayland/PortalGlobalHotkey.h"
#include "platform/wayland/PortalLiveScreen.h"
#include "platform/wayland/PortalScreenshot.h"
#include "platform/x11/XcbGlobalHotkey.h"
#include "platform/x11/XcbScreenReader.h"
#include "platform/x11/XcbScreenWatcher.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Index 0 is read by the notifier in the event loop, index 1 is written by the signal handler.
// Global because a signal handler takes no context argument.
int readCountsPipe[2] = {-1, -1};

// For the benchmarks: SIGUSR1 prints the screen reads since the last print.
void printReadCountsOnSignal(XcbScreenReader &screen)
{
    // Without the pair no handler is installed, so the handler never writes to a descriptor of -1.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, readCountsPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(readCountsPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [&screen] {
        char byte;
        // Takes one byte per activation. Two quick signals leave two bytes, so the notifier fires
        // again and prints a second line covering only the reads since the first.
        [[maybe_unused]] const ssize_t read = ::read(readCountsPipe[0], &byte, 1);
        const XcbScreenReader::ReadCounts counts = screen.takeReadCounts();
        std::fprintf(stderr, "colvane: screen reads sent %llu used %llu\n",
                     static_cast<unsigned long long>(counts.sent),
                     static_cast<unsigned long long>(counts.used));
    });
    struct sigaction action = {};
    // The handler only calls write(), which is allowed inside a signal handler; fprintf and the
    // counters are not, so they wait for the event loop.
    action.sa_handler = [](int) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(readCountsPipe[1], &byte, 1);
    };
    sigemptyset(&action.sa_mask);
    // System calls interrupted by SIGUSR1 are restarted instead of failing with EINTR, so asking
    // for counts does not disturb the run being measured.
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
}

} // namespace

namespace {

// Copies the arguments while argv is still whole: QApplication later removes the options it
// recognises itself.
QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The desktop as this session gives it: on Wayland the portal's pictures, and the live
// screen while a screen share runs; on X11 the live screen, frozen only while a pick runs.
struct Backend
{
    explicit Backend(bool wayland)
    {
        if (wayland) {
            // Comes first because the watcher pointer and the frozen reader are both taken from
            // it. On this path live stays null, which main() tests before it uses the X11 reader.
            liveScreen = std::make_unique<PortalLiveScreen>();
            watcher = &liveScreen->watcher();
            frozen = std::make_unique<FrozenScreenReader>(&liveScreen->reader());
            snapshot = std::make_unique<PortalScreenshot>();
            hotkey = std::make_unique<PortalGlobalHotkey>();
            return;
        }
        live = std::make_unique<XcbScreenReader>();
        // COLVANE_SAMPLER=poll keeps the per-frame tick of earlier versions, the reference
        // the benchmarks measure the watcher against.
        if (qEnvironmentVariable("COLVANE_SAMPLER") != QLatin1String("poll")) {
            // The watcher is handed on even when it is not event driven; only the damage link to
            // the reader depends on that.
            xcbWatcher = std::make_unique<XcbScreenWatcher>();
            watcher = xcbWatcher.get();
            if (xcbWatcher->isEventDriven())
                live->repairBeforeReads(xcbWatcher->damage());
        }
        frozen = std::make_unique<FrozenScreenReader>(live.get());
        snapshot = std::make_unique<ReaderSnapshot>(*live);
        hotkey = std::make_unique<XcbGlobalHotkey>();
    }

    // Members are destroyed in reverse order, so frozen and snapshot, which refer to live or
    // liveScreen, go before the reader they use.
    std::unique_ptr<XcbScreenReader> live;
    std::unique_ptr<PortalLiveScreen> liveScreen;
    std::unique_ptr<XcbScreenWatcher> xcbWatcher;
    ScreenWatcher *watcher = nullptr; // null: the sampler looks every frame
    std::unique_ptr<FrozenScreenReader> frozen;
    std::unique_ptr<ScreenSnapshot> snapshot;
    std::unique_ptr<GlobalHotkey> hotkey;
};

} // namespace

int main(int argc, char *argv[])
{
    // Answered before QApplication, which would need a display.
    const CommandLineRequest request = ParseCommandLine(argumentList(argc, argv));
    switch (request) {
    case CommandLineRequest::Help:
        std::fputs(HelpText(QStringLiteral("colvane")).toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineRequest::Version:
        std::fputs(VersionText(FileVersionText()).toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineRequest::Run:
    case CommandLineRequest::Pick:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("colvane"));
    QApplication::setApplicationVersion(FileVersionText());

    const bool wayland = isWaylandSession();
    if (request == CommandLineRequest::Pick) {
        // Asked before a backend is built: when a running copy takes the request, this process
        // ends with 0 and opens no screen reader or hot key of its own.
        if (PickService::askRunningCopy())
            return 0;
        Backend backend(wayland);
        // The pick's own reader: nothing of the live screen shows through it.
        FrozenScreenReader reader;
        // The hot key object serves here only to turn native scan codes into key symbols.
        return runPickCommand(*backend.snapshot, reader, IniSettings::defaultFilePath(),
                              [&hotkey = *backend.hotkey](quint32 nativeScanCode) {
                                  return hotkey.keySymbols(nativeScanCode);
                              });
    }

    Backend backend(wayland);
    // live is null on Wayland, so COLVANE_READ_COUNTS has an effect only on X11.
    if (backend.live && qEnvironmentVariableIsSet("COLVANE_READ_COUNTS"))
        printReadCountsOnSignal(*backend.live);
    DesktopLinkOpener links;
    DesktopServices services;
    services.screen = backend.frozen.get();
    services.watcher = backend.watcher;
    // Null on X11, where no PortalLiveScreen is created.
    services.live = backend.liveScreen.get();
    services.frozen = backend.frozen.get();
    services.snapshot = backend.snapshot.get();
    services.waylandSession = wayland;
    services.hotkey = backend.hotkey.get();
    services.links = &links;
    services.companionDir = QCoreApplication::applicationDirPath();
    services.settingsPath = IniSettings::defaultFilePath();
    services.noticeBaseAddress = QStringLiteral("http://") + NoticeHost();
    // End-to-end tests and the soak point the notice page at a server of their own and
    // may shorten its interval.
    if (qEnvironmentVariableIsSet("COLVANE_TEST_PROBE")) {
        if (qEnvironmentVariableIsSet("COLVANE_TEST_NOTICE_BASE"))
            services.noticeBaseAddress = qEnvironmentVariable("COLVANE_TEST_NOTICE_BASE");
        // Gives 0 when the variable is unset or not a number, and 0 keeps the standard interval.
        services.noticeInterval = qEnvironmentVariableIntValue("COLVANE_TEST_NOTICE_INTERVAL");
    }

    TFormGetcolor window(services);
    // Terminate leaves before the event loop with exit code 1. Inert still shows the window, just
    // as Running does.
    switch (window.FormCreate()) {
    case TFormGetcolor::StartResult::Terminate:
        std::fprintf(stderr, "colvane: cannot load the companion library libKVline.so\n");
        return 1;
    case TFormGetcolor::StartResult::Inert:
    case TFormGetcolor::StartResult::Running:
        break;
    }

    TerminationSignals terminationSignals;
    // A termination signal closes the window the way a user would, so closeEvent runs instead of
    // the process dying at once.
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &window,
                     &QWidget::close);
    // `colvane --pick` asks this copy to pick.
    PickService pickService([&window] {
        // Without a frozen pick the request is dropped silently.
        if (FrozenPick *pick = window.frozenPick())
            pick->start();
    });
    TestProbe::attachIfRequested(window);
    window.show();
    // The other branch may dereference backend.live, because Backend leaves it null only when
    // wayland is true.
    if (wayland) {
        QString line = TFormGetcolor::waylandHintLine();
        // A Wayland session with another Qt platform means the window goes through XWayland. The
        // plugin file's presence selects which explanation goes before the usual hint.
        if (QGuiApplication::platformName() != u"wayland") {
            const bool plugin =
                QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                  QStringLiteral("/platforms/libqwayland-generic.so"));
            line = (plugin ? QStringLiteral("This window runs through XWayland. ")
                           : QStringLiteral("qt6-wayland is not installed: this window runs "
                                            "through XWayland. ")) +
                   line;
        }
        window.showHint(line, TFormGetcolor::waylandHintDetails());
    } else if (!backend.live->canReadScreen()) {
        QMessageBox::warning(
            &window, ApplicationTitle(),
            QStringLiteral(
                "无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，"
                "其余像素将显示为黑色。\n\n"
                "The screen cannot be read: colour picking needs an X11 session. "
                "Under Wayland only the windows of X programs are visible."));
    }
    return QApplication::exec();
}
