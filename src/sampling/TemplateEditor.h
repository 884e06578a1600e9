#pragma once

#include "TemplateSettings.h"

#include <QObject>

class IniSettings;
class QAction;
class QWidget;
class TFormTemplates;

// The user's format templates: read from the settings file at start-up, edited in their
// dialog from 设置, and handed out as formats after the built-in ones.
class TemplateEditor : public QObject
{
    Q_OBJECT
public:
    // The widgets the template editor alone writes: its menu item.
    struct Widgets
    {
        QAction *MTemplates;
    };

    TemplateEditor(const Widgets &widgets, QWidget *window, QObject *parent = nullptr);

    // Reads the stored templates; each unusable one is told once through message.
    void load(IniSettings *settings);
    const TemplateFormats &formats() const { return m_formats; }

    // TFormGetcolor: 设置 → the templates item.
    void MTemplatesClick();
    TFormTemplates *dialog() const { return m_dialog; }

signals:
    void formatsChanged(const TemplateFormats &formats);
    // An unusable template of the settings file, in one line.
    void message(const QString &line);

private:
    void apply(const QList<TemplateEntry> &entries);

    Widgets m_w;
    TFormTemplates *m_dialog;
    QList<TemplateEntry> m_entries;
    TemplateFormats m_formats;
};
