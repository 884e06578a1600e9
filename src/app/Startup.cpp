#include "Startup.h"

#include "CommandLine.h"
#include "HistoryCommand.h"
#include "PickCommand.h"
#include "PickService.h"
#include "TFormGetcolor.h"
#include "Translation.h"
#include "capture/FrozenPick.h"
#include "capture/HistoryFile.h"
#include "colour/TemplateSettings.h"
#include "colour/ValueFormats.h"
#include "core/FileVersion.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/DisplayProfiles.h"
#include "platform/FrozenScreenReader.h"
#include "platform/ScreenReader.h"
#include "platform/ScreenSnapshot.h"
#include "platform/SessionType.h"
#include "platform/TerminationSignals.h"
#include "platform/wayland/WaylandBackend.h"
#include "platform/x11/X11Backend.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The one place that names the backends.
std::unique_ptr<DesktopBackend> makeBackend(bool wayland, const StartupHooks &hooks)
{
    if (wayland)
        return std::make_unique<WaylandBackend>();
    return std::make_unique<X11Backend>(X11Backend::Options{hooks.x11EventDriven});
}

std::unique_ptr<ScreenSnapshot> makeSnapshot(bool wayland)
{
    return wayland ? makeWaylandSnapshot() : makeX11Snapshot();
}

// What the window cannot do on this desktop, said once over the status bar.
void tellWhatTheDesktopWithholds(TFormGetcolor &window, DesktopBackend &backend)
{
    if (!backend.capabilities().canPlaceWindow) {
        QString line = TFormGetcolor::waylandHintLine();
        if (QGuiApplication::platformName() != u"wayland") {
            const bool plugin =
                QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                  QStringLiteral("/platforms/libqwayland-generic.so"));
            line =
                (plugin ? QCoreApplication::translate("Startup",
                                                      "This window runs through XWayland. %1")
                        : QCoreApplication::translate(
                              "Startup", "qt6-wayland is not installed: this window runs through "
                                         "XWayland. %1"))
                    .arg(line);
        }
        window.showHint(line, TFormGetcolor::waylandHintDetails());
    } else if (!backend.screen().canReadScreen()) {
        QMessageBox::warning(&window, ApplicationTitle(),
                             QCoreApplication::translate(
                                 "Startup",
                                 "无法读取屏幕：取色需要 X11 会话。在 Wayland 会话中只能看到 "
                                 "X 程序的窗口，其余像素将显示为黑色。"));
    }
}

// The user's templates for --pick, read once: each unusable one is said once.
TemplateFormats pickTemplates()
{
    const StoredTemplates stored = readTemplates(IniSettings(IniSettings::defaultFilePath()));
    for (const QString &fault : stored.faults)
        printUserMessage(fault);
    return stored.formats;
}

// False when standard output took not all of it (said on standard error).
bool printFormatNames(const TemplateFormats &templates)
{
    QByteArray lines;
    for (const ValueFormatName &name : ValueFormatNames())
        lines += QByteArray(name.option).leftJustified(8) + "  " + name.boxText + '\n';
    for (int i = 0; i < templates.count(); ++i) {
        const TemplateFormats::Template &t = templates.at(i);
        // Joined, not by arg(): a name may hold "%2" of its own.
        lines += (t.name.leftJustified(8) + u"  " + t.text + u'\n').toLocal8Bit();
    }
    return writeAll(stdout, lines);
}

// `--format NAME`: the format it names, or else the exit status: 0 once `help` listed the
// names (1 when they could not be written), 2 for a name that is none.
struct FormatChoice
{
    std::optional<int> format;
    int exitStatus = 0;
};

FormatChoice chooseFormat(const QString &name, const TemplateFormats &templates)
{
    if (name == u"help")
        return {std::nullopt, printFormatNames(templates) ? 0 : 1};
    if (const std::optional<int> format = templates.formatOfName(name))
        return {format};
    printUserMessage(QCoreApplication::translate(
                         "Startup", "unknown format \"%1\" (colvane --format help lists the names)")
                         .arg(name));
    return {std::nullopt, 2};
}

// --history and --import: the kept history, without a display.
int runHistoryRequest(int argc, char *argv[], CommandLineRequest request, UiLanguage language)
{
    QCoreApplication core(argc, argv);
    installTranslators(core, language);
    const QStringList arguments = argumentList(argc, argv);
    const HistoryCommandSetup setup{IniSettings::defaultFilePath(), HistoryFile::defaultPath()};
    if (request == CommandLineRequest::Import)
        return importIntoHistory(setup, ImportOption(arguments).value_or(QString()));
    const TemplateFormats templates = pickTemplates();
    int format = storedPickFormat(setup.settingsPath, templates);
    if (const std::optional<QString> name = FormatOption(arguments)) {
        const FormatChoice choice = chooseFormat(*name, templates);
        if (!choice.format)
            return choice.exitStatus;
        format = *choice.format;
    }
    return printHistory(setup, templates, format, stdout);
}

} // namespace

int colvaneMain(int argc, char *argv[], const StartupHooks &hooks)
{
    const UiLanguage language = systemUiLanguage();
    // Answered before QApplication, which would need a display.
    const CommandLineRequest request = ParseCommandLine(argumentList(argc, argv));
    switch (request) {
    case CommandLineRequest::Help: {
        QCoreApplication core(argc, argv);
        installTranslators(core, language);
        std::fputs(HelpText(QStringLiteral("colvane")).toLocal8Bit().constData(), stdout);
        return 0;
    }
    case CommandLineRequest::Version:
        std::fputs(VersionText(FileVersionText()).toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineRequest::History:
    case CommandLineRequest::Import:
        return runHistoryRequest(argc, argv, request, language);
    case CommandLineRequest::Run:
    case CommandLineRequest::Pick:
        break;
    }
    // A format for --pick is checked, and listed, before any window.
    const std::optional<QString> formatName = FormatOption(argumentList(argc, argv));
    std::optional<int> format;
    std::optional<TemplateFormats> templates;
    if (formatName) {
        // The templates' faults are said in the user's language too.
        QCoreApplication core(argc, argv);
        installTranslators(core, language);
        templates = pickTemplates();
        const FormatChoice choice = chooseFormat(*formatName, *templates);
        if (!choice.format)
            return choice.exitStatus;
        format = choice.format;
    }

    if (!isWaylandSession())
        X11Backend::prepareApplication();
    QApplication app(argc, argv);
    installTranslators(app, language);
    QApplication::setApplicationName(QStringLiteral("colvane"));
    QApplication::setApplicationVersion(FileVersionText());
    // The desktop entry's name: the Wayland app ID, and the program's name to the portals.
    QGuiApplication::setDesktopFileName(ApplicationId());

    const bool wayland = isWaylandSession();
    if (request == CommandLineRequest::Pick) {
        if (PickService::askRunningCopy())
            return 0;
        // Only a picture of the screen: no hot key, no watcher, no live screen.
        const std::unique_ptr<ScreenSnapshot> snapshot = makeSnapshot(wayland);
        FrozenScreenReader reader;
        // Without a hot key to ask, keys are told apart by Qt's names of them.
        if (!templates)
            templates = pickTemplates();
        PickCommandSetup setup{IniSettings::defaultFilePath(), {}, *templates, format, {}};
        setup.makeProfiles = wayland ? makeWaylandDisplayProfiles : makeX11DisplayProfiles;
        return runPickCommand(*snapshot, reader, setup);
    }

    const std::unique_ptr<DesktopBackend> backend = makeBackend(wayland, hooks);
    DesktopLinkOpener links;
    DesktopServices services{*backend, links};
    services.companionDir = QCoreApplication::applicationDirPath();
    services.settingsPath = IniSettings::defaultFilePath();
    services.historyPath = HistoryFile::defaultPath();
    services.noticeBaseAddress = QStringLiteral("http://") + NoticeHost();
    if (hooks.services)
        hooks.services(services);

    TFormGetcolor window(services);
    switch (window.FormCreate()) {
    case TFormGetcolor::StartResult::Terminate:
        printUserMessage(QCoreApplication::translate(
            "Startup", "cannot load the companion library libKVline.so"));
        return 1;
    case TFormGetcolor::StartResult::Inert:
    case TFormGetcolor::StartResult::Running:
        break;
    }

    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &window,
                     &QWidget::close);
    // `colvane --pick` asks this copy to pick.
    PickService pickService([&window] {
        if (FrozenPick *pick = window.frozenPick())
            pick->start();
    });
    window.show();
    if (hooks.shown)
        hooks.shown(window, *backend);
    tellWhatTheDesktopWithholds(window, *backend);
    return QApplication::exec();
}
