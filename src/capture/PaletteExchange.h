#pragma once

#include "colour/TemplateFormats.h"
#include "core/Colorref.h"
#include "exchange/ExportFrame.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class ColorList;
class IniSettings;
class QAction;
class QMenu;
class QWidget;

// 文件 → 导出… and 导入…: the list in the palette files of other programs, and their
// colours into the list.
class PaletteExchange : public QObject
{
    Q_OBJECT
public:
    // The items go into 文件 before 关闭.
    struct Widgets
    {
        QMenu *N5;
        QAction *N7;
    };

    PaletteExchange(const Widgets &widgets, const ColorList &list, QWidget *window,
                    QObject *parent = nullptr);

    // Where the header and footer of a template's export are kept; none keeps them for
    // the session.
    void setSettings(IniSettings *settings);
    // The value format of a plain-text export and the templates the file dialog offers.
    void setFormatIndex(int index);
    void setTemplateFormats(const TemplateFormats &formats);

    // TFormGetcolor: 文件 → 导出….
    void MexportClick();
    // TFormGetcolor: 文件 → 导入….
    void MimportClick();

    // The file dialog's filters: the palette formats in their order, then one for each
    // template.
    QStringList exportFilters() const;

    // A chosen file and the index of the filter chosen with it.
    struct ExportTarget
    {
        QString fileName;
        int filter = 0;
    };
    using Frame = ExportFrame;

    // The dialogs, replaceable so tests run without modal windows. Nothing, or an empty
    // name, means the user cancelled.
    std::function<std::optional<ExportTarget>()> askExportTarget;
    std::function<QString()> askImportName;
    std::function<std::optional<Frame>(const QString &templateName, const Frame &last)> askFrame;
    std::function<void(const QString &text)> showError;
    std::function<void(const QString &text)> showInformation;

signals:
    // An import's colours in file order, to go on top of the list.
    void rowsImported(const QVector<COLORREF> &colours);
    // The header and footer could not be kept in the settings file.
    void writeFailed(const QString &error);

private:
    std::optional<ExportTarget> runExportDialog() const;
    QString runImportDialog() const;
    std::optional<Frame> runFrameDialog(const QString &templateName, const Frame &last) const;
    std::optional<QByteArray> exportBytes(const ExportTarget &target);
    Frame storedFrame() const;
    void storeFrame(const Frame &frame);
    QString importNotes(qsizetype taken, qsizetype leftOut, qsizetype skipped) const;

    const ColorList &m_list;
    QWidget *m_window;
    IniSettings *m_settings = nullptr;
    Frame m_frame;
    TemplateFormats m_formats;
    int m_formatIndex = 0;
};
