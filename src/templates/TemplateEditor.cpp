#include "TemplateEditor.h"

#include "TFormTemplates.h"
#include "core/IniSettings.h"

#include <QAction>
#include <QMenu>

// The dialog is a child of the main window and goes with it.
TemplateEditor::TemplateEditor(const Widgets &widgets, QWidget *window, QObject *parent)
    : QObject(parent), m_window(window)
{
    QAction *item = widgets.N1->addAction(tr("Format Templates..."));
    item->setObjectName(QStringLiteral("MTemplates"));
    connect(item, &QAction::triggered, this, &TemplateEditor::MTemplatesClick);
}

void TemplateEditor::load(IniSettings *settings)
{
    m_settings = settings;
    if (m_dialog)
        m_dialog->setSettings(settings);
    StoredTemplates stored = readTemplates(*settings);
    m_entries = stored.entries;
    m_formats = stored.formats;
    for (const QString &fault : std::as_const(stored.faults))
        emit message(fault);
    emit formatsChanged(m_formats);
}

void TemplateEditor::MTemplatesClick()
{
    dialog()->setEntries(m_entries);
    m_dialog->exec();
}

// Made when first opened, after the window's first frame.
TFormTemplates *TemplateEditor::dialog()
{
    if (m_dialog)
        return m_dialog;
    m_dialog = new TFormTemplates(m_window);
    if (m_settings)
        m_dialog->setSettings(m_settings);
    connect(m_dialog, &TFormTemplates::templatesChosen, this, &TemplateEditor::apply);
    return m_dialog;
}

void TemplateEditor::apply(const QList<TemplateEntry> &entries)
{
    m_entries = entries;
    m_formats = compileTemplates(entries);
    emit formatsChanged(m_formats);
}
