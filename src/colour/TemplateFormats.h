#pragma once

#include "ColourTemplate.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

// The value formats as the format box lists them: the built-in ones, then the user's
// templates, template i at index FormatCount + i. Copies share one compiled list, so every
// part that writes value texts holds its own copy.
class TemplateFormats
{
public:
    struct Template
    {
        QString name;
        QString text;
        ColourTemplate compiled;
    };

    TemplateFormats() = default;
    explicit TemplateFormats(std::vector<Template> templates);

    int count() const { return m_templates ? int(m_templates->size()) : 0; }
    const Template &at(int i) const { return (*m_templates)[size_t(i)]; }

    // Whether the index names a format, built-in or template.
    bool isFormat(int format) const;
    // The template behind a format index; empty for a built-in or no format.
    QString templateName(int format) const;
    // The colour's text in a format; empty for an index that names none.
    QString valueText(COLORREF colour, int format) const;
    // `--format NAME`: a built-in, ignoring case, or else a template by its exact name.
    std::optional<int> formatOfName(QStringView name) const;
    // The format to select at start-up from the stored index and the name of the template
    // selected then: the template by its name wherever it moved, the first format when it
    // is gone. Without a name the index stands as stored, even for no item.
    int restoredIndex(int storedIndex, const QString &storedTemplate) const;

private:
    std::shared_ptr<const std::vector<Template>> m_templates;
};
