#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The options answered before any window exists, so they work without a display.
// Qt's own options (-display, -platform, -style, ...) are left to Qt.
enum class CommandLineRequest
{
    Run,
    Help,
    Version,
    Pick,
    History,
    Import,
    Export,
    Refused // an option nobody knows, a missing value or an argument the program takes none of
};

// The exit status of a refused command line, as usage faults have it.
inline constexpr int RefusedCommandLineStatus = 2;

// Where --pick puts the value besides standard output: --copy on the clipboard as well,
// --notify in a desktop notification.
struct PickDelivery
{
    bool copy = false;
    bool notify = false;
};

struct ParsedCommandLine
{
    CommandLineRequest request = CommandLineRequest::Run;
    // The NAME of `--format NAME` or `--format=NAME`.
    std::optional<QString> format;
    PickDelivery delivery;
    // The FILE of `--import FILE` or `--import=FILE`.
    QString importFile;
    // The FILE of `--export FILE` and the NAME of `--template NAME`, each also joined by "=".
    QString exportFile;
    std::optional<QString> templateName;
    // Qt's -platform and -display, which say which display the program will need.
    QString platform;
    QString display;
    // With Refused: the one line that names the fault, in the language of the translators
    // installed when it is asked for.
    QString fault() const;
    const char *faultText = nullptr; // untranslated, with %1 for faultArgument
    QString faultArgument;
};

// The arguments after the program name, in order: the first --help (-h, -?) or --version (-v)
// answers at once and ends the reading; a fault before it refuses the whole line. Nothing
// after "--" is an option, and the program takes no other arguments.
ParsedCommandLine ParseCommandLine(const QStringList &arguments);

// What --help and --version print on standard output.
QString HelpText(const QString &programName);
QString VersionText(const QString &version);
