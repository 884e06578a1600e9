#include "HistoryCommand.h"

#include "capture/HistoryFile.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/StandardStreams.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

bool isKept(const HistoryCommandSetup &setup)
{
    if (IniSettings(setup.settingsPath).ReadBool(SettingsKeys::KeepHistory))
        return true;
    printUserMessage(QCoreApplication::translate(
        "HistoryCommand", "no colour history is kept (设置 → 保存取色历史 is off)"));
    return false;
}

} // namespace

bool writeAll(std::FILE *out, const QByteArray &bytes)
{
    if (writeStandardOutput(bytes, out))
        return true;
    printUserMessage(standardOutputFault());
    return false;
}

int printHistory(const HistoryCommandSetup &setup, const TemplateFormats &formats, int format,
                 std::FILE *out)
{
    if (!isKept(setup))
        return 1;
    const HistoryFile::Contents history = HistoryFile::read(setup.historyPath);
    if (!history.usable()) {
        // Set aside by the window, which starts anew: here it is only read.
        printUserMessage(QCoreApplication::translate("HistoryCommand",
                                                     "the colour history %1 cannot be read: %2")
                             .arg(setup.historyPath, history.fault));
        return 1;
    }
    QByteArray lines;
    for (COLORREF colour : history.colours)
        lines += (formats.valueText(colour, format) + u'\n').toUtf8();
    return writeAll(out, lines) ? 0 : 1;
}

int importIntoHistory(const HistoryCommandSetup &setup, const QString &fileName)
{
    if (fileName.isEmpty()) {
        printUserMessage(QCoreApplication::translate("HistoryCommand",
                                                     "--import needs the name of a colour file"));
        return 2;
    }
    if (!isKept(setup))
        return 1;
    // Read whole before the history is touched: a bad line adds nothing.
    const ColorFile::ReadResult imported = HistoryFile::readImport(fileName);
    if (!imported.ok()) {
        printUserMessage(imported.error);
        return 1;
    }
    if (imported.leftOut > 0)
        printUserMessage(QCoreApplication::translate(
                             "HistoryCommand",
                             "the history holds at most %1 colours: the first %1 lines of the "
                             "file are added, the other %2 are not")
                             .arg(ColorFile::MaxColours)
                             .arg(imported.leftOut));
    const HistoryFile::Lock lock(setup.historyPath);
    const HistoryFile::Contents history = HistoryFile::read(setup.historyPath);
    if (!history.usable()) {
        const HistoryFile::SetAside aside = HistoryFile::setAside(setup.historyPath);
        printUserMessage(HistoryFile::setAsideText(history.fault, aside));
        if (aside.name.isEmpty())
            return 1; // never written over
    }
    const QByteArray bytes =
        ColorFile::encode(HistoryFile::withImported(imported.colours, history.colours));
    if (const QString reason = HistoryFile::write(setup.historyPath, bytes); !reason.isEmpty()) {
        printUserMessage(QCoreApplication::translate("HistoryCommand",
                                                     "the colour history %1 cannot be written: %2")
                             .arg(setup.historyPath, reason));
        return 1;
    }
    return 0;
}
