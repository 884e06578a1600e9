#pragma once

#include "colour/TemplateSettings.h"

#include <QDialog>
#include <memory>

class IniSettings;
namespace Ui {
class TFormTemplates;
}

// The dialog of the user's format templates: a list of names, the name and text of the
// chosen one, add, replace, remove. A template that would not work is refused with the
// reason, its place in the text marked. An entry that came unusable from the settings file
// is listed as such and stays until removed. OK stores the list and hands it on.
class TFormTemplates : public QDialog
{
    Q_OBJECT
public:
    explicit TFormTemplates(QWidget *parent = nullptr);
    ~TFormTemplates() override;

    // What the dialog shows when it opens; nothing is chosen.
    void setEntries(const QList<TemplateEntry> &entries);
    QList<TemplateEntry> entries() const { return m_entries; }
    // Where OK stores the list; none: nothing written.
    void setSettings(IniSettings *settings) { m_settings = settings; }

    void setVisible(bool visible) override;

    void btn_addClick();
    void btn_replaceClick();
    void btn_removeClick();
    void btn_okClick();
    // A row of the list is chosen: its name and text in the fields.
    void TemplateListChange();

signals:
    // The list is stored by now.
    void templatesChosen(const QList<TemplateEntry> &entries);

private:
    TemplateEntry typedEntry() const;
    QStringList namesBut(int row) const;
    bool refused(const TemplateEntry &entry, const QStringList &takenNames);
    void showFault(const TemplateFault &fault);
    void showExample();
    void fillList(int currentRow);

    std::unique_ptr<Ui::TFormTemplates> ui;
    QList<TemplateEntry> m_entries;
    IniSettings *m_settings = nullptr;
};
