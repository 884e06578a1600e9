#pragma once

#include "TemplateFormats.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class IniSettings;

// A template as the user wrote it and the settings file keeps it, usable or not.
struct TemplateEntry
{
    QString name;
    QString text;

    bool operator==(const TemplateEntry &) const = default;
};

// Why an entry cannot be a format: in its name or at a position of its text.
struct TemplateFault
{
    bool inText = false;
    qsizetype position = 0; // in the text, 0-based
    QString message;

    // "position N: message" for the text (N counted from 1), the message alone for the name.
    QString describe() const;
};

// The fault of an entry whose name must differ from the taken ones (exactly) and from the
// built-in formats' names (ignoring case, as --format reads them); nothing when it is usable.
std::optional<TemplateFault> templateFault(const TemplateEntry &entry,
                                           const QStringList &takenNames);

// The templates of the settings file, in its [Templates] section as numbered pairs,
// each value quoted so that spaces at its ends survive:
//   Name1="Android"
//   Text1="Color(0xFF{RR}{GG}{BB})"
struct StoredTemplates
{
    QList<TemplateEntry> entries; // all of them, in order, the unusable ones too
    QStringList faults;           // one line for each unusable entry
    TemplateFormats formats;      // the usable entries
};

StoredTemplates readTemplates(const IniSettings &settings);
// Replaces the stored templates with these, in this order, in one write of the file; the
// section's other keys stay. False when the file could not be written.
bool writeTemplates(IniSettings &settings, const QList<TemplateEntry> &entries);
// The usable entries as formats; the first entry of a name takes it.
TemplateFormats compileTemplates(const QList<TemplateEntry> &entries,
                                 QStringList *faults = nullptr);
