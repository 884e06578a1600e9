#include "TemplateEditor.h"

#include "TFormTemplates.h"
#include "core/IniSettings.h"

#include <QAction>
#include <QMenu>

// The dialog is a child of the main window and goes with it.
TemplateEditor::TemplateEditor(const Widgets &widgets, QWidget *window, QObject *parent)
    : QObject(parent), m_dialog(new TFormTemplates(window))
{
    QAction *item = widgets.N1->addAction(tr("Format Templates..."));
    item->setObjectName(QStringLiteral("MTemplates"));
    connect(item, &QAction::triggered, this, &TemplateEditor::MTemplatesClick);
    connect(m_dialog, &TFormTemplates::templatesChosen, this, &TemplateEditor::apply);
}

void TemplateEditor::load(IniSettings *settings)
{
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
    m_dialog->setEntries(m_entries);
    m_dialog->exec();
}

void TemplateEditor::apply(const QList<TemplateEntry> &entries)
{
    m_entries = entries;
    m_formats = compileTemplates(entries);
    emit formatsChanged(m_formats);
}
