#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The options answered before any window exists, so they work without a display.
// Everything else on the command line is left to Qt (-display, -platform, ...).
enum class CommandLineRequest
{
    Run,
    Help,
    Version,
    Pick,
    History,
    Import
};

// The first of --help (-h, -?), --version (-v), --pick, --history and --import among the
// arguments after the program name; Run when there is none. Nothing after "--" is an option.
CommandLineRequest ParseCommandLine(const QStringList &arguments);

// The NAME of `--format NAME` or `--format=NAME`: nothing without the option, an empty text
// when the name is missing.
std::optional<QString> FormatOption(const QStringList &arguments);
// The FILE of `--import FILE` or `--import=FILE`, the same way.
std::optional<QString> ImportOption(const QStringList &arguments);

// What --help and --version print on standard output.
QString HelpText(const QString &programName);
QString VersionText(const QString &version);
