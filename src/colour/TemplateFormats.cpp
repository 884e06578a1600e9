#include "TemplateFormats.h"

#include "ExColor.h"
#include "ValueFormats.h"

TemplateFormats::TemplateFormats(std::vector<Template> templates)
    : m_templates(std::make_shared<const std::vector<Template>>(std::move(templates)))
{
}

bool TemplateFormats::isFormat(int format) const
{
    return format >= FormatRGB && format < FormatCount + count();
}

QString TemplateFormats::templateName(int format) const
{
    return format >= FormatCount && isFormat(format) ? at(format - FormatCount).name : QString();
}

QString TemplateFormats::valueText(COLORREF colour, int format) const
{
    if (format < FormatCount)
        return ColorToValueText(colour, format);
    return isFormat(format) ? at(format - FormatCount).compiled.format(colour) : QString();
}

std::optional<int> TemplateFormats::formatOfName(QStringView name) const
{
    if (const std::optional<int> builtIn = ValueFormatOfOption(name))
        return builtIn;
    for (int i = 0; i < count(); ++i) {
        if (at(i).name == name)
            return FormatCount + i;
    }
    return std::nullopt;
}

int TemplateFormats::restoredIndex(int storedIndex, const QString &storedTemplate) const
{
    if (storedIndex < FormatCount || storedTemplate.isEmpty())
        return storedIndex;
    for (int i = 0; i < count(); ++i) {
        if (at(i).name == storedTemplate)
            return FormatCount + i;
    }
    return FormatRGB;
}
