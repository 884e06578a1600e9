#include "CommandLine.h"

#include <QCoreApplication>

CommandLineRequest ParseCommandLine(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--")
            break;
        if (argument == u"--help" || argument == u"-h" || argument == u"-?")
            return CommandLineRequest::Help;
        if (argument == u"--version" || argument == u"-v")
            return CommandLineRequest::Version;
        if (argument == u"--pick")
            return CommandLineRequest::Pick;
        if (argument == u"--history")
            return CommandLineRequest::History;
        if (argument == u"--import" || argument.startsWith(u"--import="))
            return CommandLineRequest::Import;
    }
    return CommandLineRequest::Run;
}

namespace {

// The value of `option VALUE` or `option=VALUE`.
std::optional<QString> OptionValue(const QStringList &arguments, const QString &option)
{
    const QString joined = option + u'=';
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--")
            break;
        if (argument == option)
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (argument.startsWith(joined))
            return argument.mid(joined.size());
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> FormatOption(const QStringList &arguments)
{
    return OptionValue(arguments, QStringLiteral("--format"));
}

std::optional<QString> ImportOption(const QStringList &arguments)
{
    return OptionValue(arguments, QStringLiteral("--import"));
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
               "                 add the colours of a colour file (.kvc) to the\n"
               "                 history, on top; a running copy shows them at once\n"
               "      --format NAME\n"
               "                 with --pick or --history, print the values in this\n"
               "                 format instead; --format help lists the names\n"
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
    return version.isEmpty() ? QStringLiteral("colvane\n")
                             : QStringLiteral("colvane %1\n").arg(version);
}
