#include "CommandLine.h"
#include "TFormGetcolor.h"
#include "TestProbe.h"
#include "core/FileVersion.h"
#include "core/IniSettings.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/SessionType.h"
#include "platform/TerminationSignals.h"
#include "platform/x11/XcbGlobalHotkey.h"
#include "platform/x11/XcbScreenReader.h"
#include "platform/x11/XcbScreenWatcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int readCountsPipe[2] = {-1, -1};

// For the benchmarks: SIGUSR1 prints the screen reads since the last print.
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

namespace {

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered before QApplication, which would need a display.
    switch (ParseCommandLine(argumentList(argc, argv))) {
    case CommandLineRequest::Help:
        std::fputs(HelpText(QStringLiteral("colvane")).toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineRequest::Version:
        std::fputs(VersionText(FileVersionText()).toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineRequest::Run:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("colvane"));
    QApplication::setApplicationVersion(FileVersionText());

    XcbScreenReader screen;
    if (qEnvironmentVariableIsSet("COLVANE_READ_COUNTS"))
        printReadCountsOnSignal(screen);
    // COLVANE_SAMPLER=poll keeps the per-frame tick of earlier versions, the reference the
    // benchmarks measure the watcher against.
    std::unique_ptr<XcbScreenWatcher> watcher;
    if (qEnvironmentVariable("COLVANE_SAMPLER") != QLatin1String("poll")) {
        watcher = std::make_unique<XcbScreenWatcher>();
        if (watcher->isEventDriven())
            screen.repairBeforeReads(watcher->damage());
    }
    XcbGlobalHotkey hotkey;
    DesktopLinkOpener links;
    DesktopServices services;
    services.screen = &screen;
    services.watcher = watcher.get();
    services.hotkey = &hotkey;
    services.links = &links;
    services.companionDir = QCoreApplication::applicationDirPath();
    services.settingsPath = IniSettings::defaultFilePath();
    services.noticeBaseAddress = QStringLiteral("http://") + NoticeHost();
    // End-to-end tests and the soak point the notice page at a server of their own and
    // may shorten its interval.
    if (qEnvironmentVariableIsSet("COLVANE_TEST_PROBE")) {
        if (qEnvironmentVariableIsSet("COLVANE_TEST_NOTICE_BASE"))
            services.noticeBaseAddress = qEnvironmentVariable("COLVANE_TEST_NOTICE_BASE");
        services.noticeInterval = qEnvironmentVariableIntValue("COLVANE_TEST_NOTICE_INTERVAL");
    }

    TFormGetcolor window(services);
    switch (window.FormCreate()) {
    case TFormGetcolor::StartResult::Terminate:
        std::fprintf(stderr, "colvane: cannot load the companion library libKVline.so\n");
        return 1;
    case TFormGetcolor::StartResult::Inert:
    case TFormGetcolor::StartResult::Running:
        break;
    }

    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &window,
                     &QWidget::close);
    TestProbe::attachIfRequested(window);
    window.show();
    if (isWaylandSession() || !screen.canReadScreen())
        QMessageBox::warning(
            &window, ApplicationTitle(),
            QStringLiteral(
                "无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 X 程序的窗口，"
                "其余像素将显示为黑色。\n\n"
                "The screen cannot be read: colour picking needs an X11 session. "
                "Under Wayland only the windows of X programs are visible."));
    return QApplication::exec();
}
