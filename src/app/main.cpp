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

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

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
    XcbGlobalHotkey hotkey;
    DesktopLinkOpener links;
    DesktopServices services;
    services.screen = &screen;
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
