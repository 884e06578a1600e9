#include "HistoryCommand.h"

#include "capture/HistoryFile.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/StandardStreams.h"
#include "exchange/ColourText.h"
#include "exchange/ExportFrame.h"
#include "exchange/PaletteFile.h"

#include <QCoreApplication>
#include <QFileInfo>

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

// The kept list, top row first; nothing, said, when it is not kept or cannot be read.
std::optional<QVector<COLORREF>> keptColours(const HistoryCommandSetup &setup)
{
    if (!isKept(setup))
        return std::nullopt;
    const HistoryFile::Contents history = HistoryFile::read(setup.historyPath);
    if (!history.usable()) {
        // Set aside by the window, which starts anew: here it is only read.
        printUserMessage(QCoreApplication::translate("HistoryCommand",
                                                     "the colour history %1 cannot be read: %2")
                             .arg(setup.historyPath, history.fault));
        return std::nullopt;
    }
    return history.colours;
}

// What an export writes: a template's rows whatever the name, else the palette the name's
// extension says.
struct ExportChoice
{
    const TemplateFormats::Template *rows = nullptr;
    PaletteFormat format = PaletteFormat::Text;
};

std::optional<ExportChoice> exportChoice(const TemplateFormats &formats,
                                         const HistoryExport &request)
{
    if (request.templateName) {
        for (int i = 0; i < formats.count(); ++i) {
            if (formats.at(i).name == *request.templateName)
                return ExportChoice{&formats.at(i), PaletteFormat::Text};
        }
        printUserMessage(
            QCoreApplication::translate(
                "HistoryCommand", "unknown template \"%1\" (colvane --format help lists the names)")
                .arg(*request.templateName));
        return std::nullopt;
    }
    if (const std::optional<PaletteFormat> format = PaletteFormatOfFileName(request.fileName))
        return ExportChoice{nullptr, *format};
    QStringList extensions = PaletteFormatNames();
    for (QString &extension : extensions)
        extension.prepend(u'.');
    printUserMessage(QCoreApplication::translate(
                         "HistoryCommand",
                         "the extension of \"%1\" names no palette format (%2; or --template NAME)")
                         .arg(request.fileName, extensions.join(QStringLiteral(", "))));
    return std::nullopt;
}

QByteArray exportBytes(const HistoryCommandSetup &setup, const TemplateFormats &formats,
                       const HistoryExport &request, const ExportChoice &choice,
                       const QVector<COLORREF> &colours)
{
    if (choice.rows) {
        const ExportFrame frame = readExportFrame(IniSettings(setup.settingsPath));
        return EncodeTemplateRows(colours, choice.rows->compiled, frame.header, frame.footer);
    }
    return PaletteFile::encode(choice.format, colours, formats, request.valueFormat,
                               QFileInfo(request.fileName).completeBaseName());
}

// The colours of an import that the history does not take, each kind in a line.
void sayWhatIsNotAdded(const PaletteFile::ImportResult &imported)
{
    if (imported.leftOut > 0)
        printUserMessage(QCoreApplication::translate(
                             "HistoryCommand",
                             "the history holds at most %1 colours: the first %1 colours of the "
                             "file are added, the other %2 are not")
                             .arg(ColorFile::MaxColours)
                             .arg(imported.leftOut));
    if (imported.skipped > 0)
        printUserMessage(QCoreApplication::translate(
                             "HistoryCommand", "%1 CMYK colours are skipped: without the printer's "
                                               "profile they have no screen colour")
                             .arg(imported.skipped));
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
    const std::optional<QVector<COLORREF>> colours = keptColours(setup);
    if (!colours)
        return 1;
    QByteArray lines;
    for (COLORREF colour : *colours)
        lines += (formats.valueText(colour, format) + u'\n').toUtf8();
    return writeAll(out, lines) ? 0 : 1;
}

int exportHistory(const HistoryCommandSetup &setup, const TemplateFormats &formats,
                  const HistoryExport &request)
{
    // A mistyped command is answered before anything is read.
    const std::optional<ExportChoice> choice = exportChoice(formats, request);
    if (!choice)
        return 2;
    const std::optional<QVector<COLORREF>> colours = keptColours(setup);
    if (!colours)
        return 1;
    const QByteArray bytes = exportBytes(setup, formats, request, *choice, *colours);
    if (const QString reason = PaletteFile::write(request.fileName, bytes); !reason.isEmpty()) {
        printUserMessage(QCoreApplication::translate("HistoryCommand", "cannot write \"%1\": %2")
                             .arg(request.fileName, reason));
        return 1;
    }
    return 0;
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
    const PaletteFile::ImportResult imported = HistoryFile::readImport(fileName);
    if (!imported.ok()) {
        printUserMessage(imported.error);
        return 1;
    }
    sayWhatIsNotAdded(imported);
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
