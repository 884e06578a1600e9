#pragma once

#include "colour/TemplateSettings.h"

#include <QObject>

class IniSettings;
class QMenu;
class QWidget;
class TFormTemplates;

// The user's format templates: read from the settings file at start-up, edited in their
// dialog from 设置, and handed out as formats after the built-in ones.
class TemplateEditor : public QObject
{
    Q_OBJECT
public:
    // The menu its item goes into, after the items already there.
    struct Widgets
    {
        QMenu *N1;
    };

    TemplateEditor(const Widgets &widgets, QWidget *window, QObject *parent = nullptr);

    // Reads the stored templates; each unusable one is told once through message.
    void load(IniSettings *settings);
    const TemplateFormats &formats() const { return m_formats; }

    // TFormGetcolor: 设置 → the templates item.
    void MTemplatesClick();
    TFormTemplates *dialog();

signals:
    void formatsChanged(const TemplateFormats &formats);
    // An unusable template of the settings file, in one line.
    void message(const QString &line);

private:
    void apply(const QList<TemplateEntry> &entries);

    QWidget *m_window;
    IniSettings *m_settings = nullptr;
    TFormTemplates *m_dialog = nullptr;
    QList<TemplateEntry> m_entries;
    TemplateFormats m_formats;
};
