#include "Startup.h"

#include "CommandLine.h"
#include "HistoryCommand.h"
#include "NoDisplayGuard.h"
#include "PickCommand.h"
#include "PickService.h"
#include "SignalShutdown.h"
#include "TFormGetcolor.h"
#include "Translation.h"
#include "capture/HistoryFile.h"
#include "colour/TemplateSettings.h"
#include "colour/ValueFormats.h"
#include "core/FileVersion.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/StandardStreams.h"
#include "delivery/ServingProcess.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/DisplayProfiles.h"
#include "platform/FrozenScreenReader.h"
#include "platform/ScreenReader.h"
#include "platform/ScreenSnapshot.h"
#include "platform/SessionType.h"
#include "platform/wayland/PickApplicationScope.h"
#include "platform/wayland/WaylandBackend.h"
#include "platform/x11/X11Backend.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>

#include <memory>
#include <optional>

namespace {

// Decodes argv in the locale's encoding without an application object, so it works before one
// exists. The program name stays at index 0.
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
    // The two notices exclude each other: a desktop that cannot place windows gets the hint line,
    // and the screen-reading warning is reached only where windows can be placed.
    if (!backend.capabilities().canPlaceWindow) {
        QString line = TFormGetcolor::waylandHintLine();
        // Not on Qt's wayland platform although the window cannot be placed: the plugin file's
        // presence decides which explanation goes in front, and %1 takes the whole hint line.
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

// The format --pick prints in: the user's templates and, by --format, one of the formats.
struct PickFormat
{
    TemplateFormats templates;
    std::optional<int> index;
};

// The user's templates for --pick, read once: each unusable one is said once.
TemplateFormats pickTemplates()
{
    const IniSettings settings(IniSettings::defaultFilePath());
    const StoredTemplates stored = readTemplates(settings);
    // The other reads of the pick find the same file: said once, here.
    if (!settings.readFault().isEmpty())
        printUserMessage(settings.readFault());
    for (const QString &fault : stored.faults)
        printUserMessage(fault);
    return stored.formats;
}

// The names --format takes, built-in ones first, a line each.
QString formatNames(const TemplateFormats &templates)
{
    QString list;
    for (const ValueFormatName &name : ValueFormatNames())
        list += QString::fromUtf8(name.option).leftJustified(8) + u"  " +
                QString::fromUtf8(name.boxText) + u'\n';
    for (int i = 0; i < templates.count(); ++i) {
        const TemplateFormats::Template &t = templates.at(i);
        // Joined, not by arg(): a name may hold "%2" of its own.
        list += t.name.leftJustified(8) + u"  " + t.text + u'\n';
    }
    return list;
}

// A text for standard output, as the command's answer: 0 once written, else 1 with a line.
int answer(const QString &text)
{
    if (writeStandardOutput(text.toLocal8Bit()))
        return 0;
    printUserMessage(standardOutputFault());
    return 1;
}

int unknownFormat(const QString &name)
{
    printUserMessage(QCoreApplication::translate(
                         "Startup", "unknown format \"%1\" (colvane --format help lists the names)")
                         .arg(name));
    return 2;
}

// --history, --import and --export: the kept history, without a display.
int runHistoryRequest(const ParsedCommandLine &line)
{
    const HistoryCommandSetup setup{IniSettings::defaultFilePath(), HistoryFile::defaultPath()};
    if (line.request == CommandLineRequest::Import)
        return importIntoHistory(setup, line.importFile);
    const TemplateFormats templates = pickTemplates();
    int format = storedPickFormat(setup.settingsPath, templates);
    if (line.format) {
        if (*line.format == u"help")
            return answer(formatNames(templates));
        const std::optional<int> named = templates.formatOfName(*line.format);
        if (!named)
            return unknownFormat(*line.format);
        format = *named;
    }
    if (line.request == CommandLineRequest::Export)
        return exportHistory(setup, templates,
                             HistoryExport{line.exportFile, line.templateName, format});
    return printHistory(setup, templates, format, stdout);
}

// What the program answers before QApplication, which needs a display: the exit status,
// or nothing when it goes on. A --format name is checked (or listed) here, into format.
std::optional<int> answerWithoutDisplay(int argc, char *argv[], const ParsedCommandLine &line,
                                        UiLanguage language, std::optional<PickFormat> &format)
{
    const bool window =
        line.request == CommandLineRequest::Run || line.request == CommandLineRequest::Pick;
    // The common start pays for no application of its own.
    if (window && !line.format)
        return std::nullopt;
    QCoreApplication core(argc, argv);
    installTranslators(core, language);
    switch (line.request) {
    case CommandLineRequest::Refused:
        printUserMessage(line.fault());
        return RefusedCommandLineStatus;
    case CommandLineRequest::Help:
        return answer(HelpText(QStringLiteral("colvane")));
    case CommandLineRequest::Version:
        return answer(VersionText(FileVersionText()));
    case CommandLineRequest::History:
    case CommandLineRequest::Import:
    case CommandLineRequest::Export:
        return runHistoryRequest(line);
    case CommandLineRequest::Run:
    case CommandLineRequest::Pick:
        break;
    }
    if (line.format) {
        // The templates' faults are said in the user's language too.
        format = PickFormat{pickTemplates(), std::nullopt};
        if (*line.format == u"help")
            return answer(formatNames(format->templates));
        format->index = format->templates.formatOfName(*line.format);
        if (!format->index)
            return unknownFormat(*line.format);
    }
    return std::nullopt;
}

} // namespace

int colvaneMain(int argc, char *argv[], const StartupHooks &hooks)
{
    // Before anything opens a file or a connection, which would take a missing 0, 1 or 2.
    reserveStandardDescriptors();
    qCDebug(lcApp, "started");
    const UiLanguage language = systemUiLanguage();
    const ParsedCommandLine line = ParseCommandLine(argumentList(argc, argv));
    std::optional<PickFormat> format;
    if (const std::optional<int> status = answerWithoutDisplay(argc, argv, line, language, format))
        return *status;

    // The value stays on the clipboard after the command returns: a process of its own keeps
    // it, split off before the display is opened.
    if (line.request == CommandLineRequest::Pick && line.delivery.copy)
        if (const std::optional<int> status = ServingProcess::split())
            return *status;

    std::optional<PickApplicationScope> pickScope;
    if (isWaylandSession() && line.request == CommandLineRequest::Pick)
        pickScope.emplace();
    NoDisplayGuard noDisplay(language);
    QApplication app(argc, argv);
    noDisplay.release();
    pickScope.reset();
    qCDebug(lcApp, "connected to the display");
    installTranslators(app, language);
    QApplication::setApplicationName(QStringLiteral("colvane"));
    QApplication::setApplicationVersion(FileVersionText());
    // The desktop entry's name: the Wayland app ID, and the program's name to the portals.
    QGuiApplication::setDesktopFileName(ApplicationId());

    const bool wayland = isWaylandSession();
    if (line.request == CommandLineRequest::Pick) {
        if (PickService::askRunningCopy(line.delivery))
            return 0;
        // Only a picture of the screen: no hot key, no watcher, no live screen.
        const std::unique_ptr<ScreenSnapshot> snapshot = makeSnapshot(wayland);
        FrozenScreenReader reader;
        // Without a hot key to ask, keys are told apart by Qt's names of them.
        if (!format)
            format = PickFormat{pickTemplates(), std::nullopt};
        PickCommandSetup setup{IniSettings::defaultFilePath(),
                               {},
                               format->templates,
                               format->index,
                               {},
                               line.delivery};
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

    SignalShutdown shutdown(window);
    // `colvane --pick` asks this copy to pick.
    PickService pickService([&window](const PickDelivery &asked) { window.pickFor(asked); });
    window.show();
    if (hooks.shown)
        hooks.shown(window, *backend);
    tellWhatTheDesktopWithholds(window, *backend);
    return QApplication::exec();
}
