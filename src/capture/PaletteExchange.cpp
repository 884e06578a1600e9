#include "PaletteExchange.h"

#include "ExportFrameDialog.h"
#include "core/ColorList.h"
#include "core/FileVersion.h"
#include "core/IniSettings.h"
#include "exchange/ColourText.h"
#include "exchange/PaletteFile.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace {

int paletteFormatCount()
{
    return int(PaletteFormats().size());
}

} // namespace

PaletteExchange::PaletteExchange(const Widgets &widgets, const ColorList &list, QWidget *window,
                                 QObject *parent)
    : QObject(parent), m_list(list), m_window(window)
{
    auto *exportItem = new QAction(tr("Export..."), this);
    exportItem->setObjectName(QStringLiteral("Mexport"));
    auto *importItem = new QAction(tr("Import..."), this);
    importItem->setObjectName(QStringLiteral("Mimport"));
    widgets.N5->insertActions(widgets.N7, {exportItem, importItem});
    widgets.N5->insertSeparator(widgets.N7);
    connect(exportItem, &QAction::triggered, this, &PaletteExchange::MexportClick);
    connect(importItem, &QAction::triggered, this, &PaletteExchange::MimportClick);

    askExportTarget = [this] { return runExportDialog(); };
    askImportName = [this] { return runImportDialog(); };
    askFrame = [this](const QString &name, const Frame &last) {
        return runFrameDialog(name, last);
    };
    showError = [this](const QString &text) {
        QMessageBox::critical(m_window, ApplicationTitle(), text);
    };
    showInformation = [this](const QString &text) {
        QMessageBox::information(m_window, ApplicationTitle(), text);
    };
}

void PaletteExchange::setSettings(IniSettings *settings)
{
    m_settings = settings;
}

void PaletteExchange::setFormatIndex(int index)
{
    m_formatIndex = index;
}

void PaletteExchange::setTemplateFormats(const TemplateFormats &formats)
{
    m_formats = formats;
}

QStringList PaletteExchange::exportFilters() const
{
    QStringList filters;
    for (const PaletteFormatInfo &info : PaletteFormats())
        filters << PaletteFilter(info.format);
    for (int i = 0; i < m_formats.count(); ++i)
        filters << tr("Template \"%1\" (*)").arg(m_formats.at(i).name);
    return filters;
}

void PaletteExchange::MexportClick()
{
    const std::optional<ExportTarget> target = askExportTarget();
    if (!target || target->fileName.isEmpty())
        return;
    const std::optional<QByteArray> bytes = exportBytes(*target);
    if (!bytes)
        return;
    const QString reason = PaletteFile::write(target->fileName, *bytes);
    if (!reason.isEmpty())
        showError(tr("Cannot create file \"%1\". %2").arg(target->fileName, reason));
}

// A template's filter writes its rows whatever the name; otherwise a known extension chooses
// the format before the filter does.
std::optional<QByteArray> PaletteExchange::exportBytes(const ExportTarget &target)
{
    const QVector<COLORREF> colours = m_list.coloursTopFirst();
    const int templateIndex = target.filter - paletteFormatCount();
    if (templateIndex >= 0 && templateIndex < m_formats.count()) {
        const TemplateFormats::Template &chosen = m_formats.at(templateIndex);
        const std::optional<Frame> frame = askFrame(chosen.name, storedFrame());
        if (!frame)
            return std::nullopt;
        storeFrame(*frame);
        return EncodeTemplateRows(colours, chosen.compiled, frame->header, frame->footer);
    }
    const PaletteFormat format =
        PaletteFormatOfFileName(target.fileName)
            .value_or(
                PaletteFormats()[std::clamp(target.filter, 0, paletteFormatCount() - 1)].format);
    return PaletteFile::encode(format, colours, m_formats, m_formatIndex,
                               QFileInfo(target.fileName).completeBaseName());
}

PaletteExchange::Frame PaletteExchange::storedFrame() const
{
    return m_settings ? readExportFrame(*m_settings) : m_frame;
}

void PaletteExchange::storeFrame(const Frame &frame)
{
    m_frame = frame;
    if (!m_settings)
        return;
    if (!writeExportFrame(*m_settings, frame))
        emit writeFailed(m_settings->errorString());
}

void PaletteExchange::MimportClick()
{
    const QString fileName = askImportName();
    if (fileName.isEmpty())
        return;
    // The whole file is checked before the list changes: a damaged file costs no row.
    const PaletteFile::ImportResult file = PaletteFile::read(fileName);
    if (!file.ok()) {
        showError(file.error);
        return;
    }
    const QString notes = importNotes(file.colours.size(), file.leftOut, file.skipped);
    if (!file.colours.isEmpty())
        emit rowsImported(file.colours);
    if (file.colours.isEmpty())
        showInformation(tr("\"%1\" holds no colour for the list.").arg(fileName) +
                        (notes.isEmpty() ? QString() : u'\n' + notes));
    else if (!notes.isEmpty())
        showInformation(notes);
}

QString PaletteExchange::importNotes(qsizetype taken, qsizetype leftOut, qsizetype skipped) const
{
    QStringList notes;
    if (leftOut > 0)
        notes << tr("The list holds %1 colours: the first %2 of the file were imported, the "
                    "other %3 left out.")
                     .arg(ColorList::MaxEntries)
                     .arg(taken)
                     .arg(leftOut);
    const qsizetype dropped = m_list.count() + taken - ColorList::MaxEntries;
    if (taken > 0 && dropped > 0)
        notes << tr("%1 rows at the bottom of the list made room for them.")
                     .arg(std::min<qsizetype>(dropped, m_list.count()));
    if (skipped > 0)
        notes << tr("%1 CMYK colours were skipped: without the printer's profile they have no "
                    "screen colour.")
                     .arg(skipped);
    return notes.join(u'\n');
}

std::optional<PaletteExchange::ExportTarget> PaletteExchange::runExportDialog() const
{
    QFileDialog dialog(m_window, tr("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog everywhere: the default suffix follows the chosen filter there.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = exportFilters();
    dialog.setNameFilters(filters);
    const auto suffixFor = [&dialog, &filters](const QString &filter) {
        const int index = int(filters.indexOf(filter));
        dialog.setDefaultSuffix(index >= 0 && index < paletteFormatCount()
                                    ? QLatin1String(PaletteFormats()[index].suffix)
                                    : QLatin1String());
    };
    suffixFor(filters.constFirst());
    connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixFor);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ExportTarget{dialog.selectedFiles().constFirst(),
                        int(filters.indexOf(dialog.selectedNameFilter()))};
}

QString PaletteExchange::runImportDialog() const
{
    QFileDialog dialog(m_window, tr("Import"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(
        {tr("Palette files (*.gpl *.ase *.json *.css *.scss *.txt)"), tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<PaletteExchange::Frame> PaletteExchange::runFrameDialog(const QString &templateName,
                                                                      const Frame &last) const
{
    ExportFrameDialog dialog(m_window);
    dialog.setTemplateName(templateName);
    dialog.setFrame(last.header, last.footer);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Frame{dialog.header(), dialog.footer()};
}
