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
    }
    return CommandLineRequest::Run;
}

std::optional<QString> FormatOption(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--")
            break;
        if (argument == u"--format")
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (argument.startsWith(u"--format="))
            return argument.mid(9);
    }
    return std::nullopt;
}

PickDelivery DeliveryOptions(const QStringList &arguments)
{
    PickDelivery delivery;
    for (qsizetype i = 1; i < arguments.size() && arguments.at(i) != u"--"; ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--format")
            ++i; // a format's name, whatever it looks like
        delivery.copy = delivery.copy || argument == u"--copy";
        delivery.notify = delivery.notify || argument == u"--notify";
    }
    return delivery;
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
               "      --format NAME\n"
               "                 with --pick, print the value in this format instead;\n"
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
               "(~/.config/Colvane.ini).\n"
               "See colvane(1).\n")
        .arg(programName);
}

QString VersionText(const QString &version)
{
    return version.isEmpty() ? QStringLiteral("colvane\n")
                             : QStringLiteral("colvane %1\n").arg(version);
}
