#include "CommandLine.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// Qt's options on Linux, the X11 ones among them: with one dash or two, as Qt takes them.
constexpr std::array QtOptionsWithValue{
    "display",         "geometry",           "icon",          "name",
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "title",         "visual"};
constexpr std::array QtFlags{"dograb", "nograb", "reverse", "sync", "testability", "widgetcount"};
// Those Qt also takes as -name=value.
constexpr std::array QtJoinedOptions{"style", "stylesheet", "qmljsdebugger"};

bool among(const auto &names, const QString &name)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char *known) { return name == QLatin1String(known); });
}

// The option's name without its dashes, or an empty text for an argument that is no option.
QString qtOptionName(const QString &argument)
{
    if (!argument.startsWith(u'-') || argument.size() < 2)
        return {};
    return argument.mid(argument.startsWith(u"--") ? 2 : 1);
}

ParsedCommandLine refused(const char *text, const QString &argument)
{
    ParsedCommandLine line;
    line.request = CommandLineRequest::Refused;
    line.faultText = text;
    line.faultArgument = argument;
    return line;
}

constexpr char UnknownOption[] =
    QT_TRANSLATE_NOOP("CommandLine", "unknown option \"%1\" (see colvane --help)");
constexpr char MissingValue[] =
    QT_TRANSLATE_NOOP("CommandLine", "option \"%1\" needs a value (see colvane --help)");
constexpr char UnexpectedArgument[] =
    QT_TRANSLATE_NOOP("CommandLine", "unexpected argument \"%1\" (see colvane --help)");

} // namespace

QString ParsedCommandLine::fault() const
{
    return faultText ? QCoreApplication::translate("CommandLine", faultText).arg(faultArgument)
                     : QString();
}

ParsedCommandLine ParseCommandLine(const QStringList &arguments)
{
    ParsedCommandLine line;
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool hasNext = i + 1 < arguments.size();
        if (!options || !argument.startsWith(u'-') || argument == u"-") {
            return refused(UnexpectedArgument, argument);
        } else if (argument == u"--") {
            options = false;
        } else if (argument == u"--help" || argument == u"-h" || argument == u"-?") {
            line.request = CommandLineRequest::Help;
            return line;
        } else if (argument == u"--version" || argument == u"-v") {
            line.request = CommandLineRequest::Version;
            return line;
        } else if (argument == u"--pick") {
            line.request = CommandLineRequest::Pick;
        } else if (argument == u"--history") {
            line.request = CommandLineRequest::History;
        } else if (argument == u"--import" || argument == u"--import=") {
            if (argument == u"--import=" || !hasNext)
                return refused(MissingValue, QStringLiteral("--import"));
            line.request = CommandLineRequest::Import;
            line.importFile = arguments.at(++i);
        } else if (argument.startsWith(u"--import=")) {
            line.request = CommandLineRequest::Import;
            line.importFile = argument.mid(9);
        } else if (argument == u"--export" || argument == u"--export=") {
            if (argument == u"--export=" || !hasNext)
                return refused(MissingValue, QStringLiteral("--export"));
            line.request = CommandLineRequest::Export;
            line.exportFile = arguments.at(++i);
        } else if (argument.startsWith(u"--export=")) {
            line.request = CommandLineRequest::Export;
            line.exportFile = argument.mid(9);
        } else if (argument == u"--template" || argument == u"--template=") {
            if (argument == u"--template=" || !hasNext)
                return refused(MissingValue, QStringLiteral("--template"));
            line.templateName = arguments.at(++i);
        } else if (argument.startsWith(u"--template=")) {
            line.templateName = argument.mid(11);
        } else if (argument == u"--copy") {
            line.delivery.copy = true;
        } else if (argument == u"--notify") {
            line.delivery.notify = true;
        } else if (argument == u"--format" || argument == u"--format=") {
            if (argument == u"--format=" || !hasNext)
                return refused(MissingValue, QStringLiteral("--format"));
            line.format = arguments.at(++i);
        } else if (argument.startsWith(u"--format=")) {
            line.format = argument.mid(9);
        } else if (const QString name = qtOptionName(argument); among(QtOptionsWithValue, name)) {
            if (!hasNext)
                return refused(MissingValue, argument);
            const QString &value = arguments.at(++i);
            if (name == u"platform")
                line.platform = value;
            else if (name == u"display")
                line.display = value;
        } else if (!among(QtFlags, name) && !among(QtJoinedOptions, name.section(u'=', 0, 0))) {
            return refused(UnknownOption, argument);
        }
    }
    return line;
}

QString HelpText(const QString &programName)
{
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: %1 [OPTION]\n"
               "Screen colour picker: shows the colour under the mouse pointer and\n"
               "captures it with a hot key (Alt+C unless changed) or a swatch drag.\n"
               "\n"
               "      --pick     pick one colour from the frozen screen: a running copy\n"
               "                 is asked to pick (exit 0); with none, click a pixel\n"
               "                 and its value text, in the stored format, is printed\n"
               "                 (exit 0); Escape or a right click cancels (exit 1)\n"
               "      --history  print the kept colour history, newest first, one\n"
               "                 value text a line in the stored format\n"
               "      --import FILE\n"
               "                 add the colours of a colour file (.kvc) or a palette\n"
               "                 (.gpl, .ase, .json, any text with #rrggbb or rgb())\n"
               "                 to the history, on top; a running copy shows them at once\n"
               "      --export FILE\n"
               "                 write the kept history, top row first, as the palette\n"
               "                 its extension names: .gpl, .ase, .css, .scss, .json\n"
               "                 or .txt (one value text a line, in the stored format)\n"
               "      --template NAME\n"
               "                 with --export, write a row of this format template for\n"
               "                 each colour, between the last export's header and footer\n"
               "      --format NAME\n"
               "                 with --pick or --history, print the values in this\n"
               "                 format instead, and with --export write .txt in it;\n"
               "                 --format help lists the names\n"
               "      --copy     with --pick, put the value on the clipboard as well; it\n"
               "                 stays there after the command returns, until another\n"
               "                 program takes the clipboard\n"
               "      --notify   with --pick, show the value and a swatch of the colour\n"
               "                 in a desktop notification\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and exit\n"
               "\n"
               "Settings are kept in $XDG_CONFIG_HOME/Colvane.ini "
               "(~/.config/Colvane.ini),\n"
               "the history in $XDG_DATA_HOME/Colvane/history.kvc "
               "(~/.local/share/Colvane/).\n"
               "See colvane(1).\n")
        .arg(programName);
}

QString VersionText(const QString &version)
{
    // An empty version drops the space along with the number.
    return version.isEmpty() ? QStringLiteral("colvane\n")
                             : QStringLiteral("colvane %1\n").arg(version);
}
