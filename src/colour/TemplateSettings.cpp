#include "TemplateSettings.h"

#include "ValueFormats.h"
#include "core/IniSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <map>
#include <variant>

namespace {

const QString Section = QStringLiteral("Templates");

bool isBuiltInName(const QString &name)
{
    // "help" is the list `--format help` prints, not a format it could name.
    if (name.compare(u"help", Qt::CaseInsensitive) == 0)
        return true;
    for (const ValueFormatName &format : ValueFormatNames()) {
        if (name.compare(QLatin1String(format.option), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString quoted(const QString &value)
{
    return u'"' + value + u'"';
}

} // namespace

QString TemplateFault::describe() const
{
    return inText ? QCoreApplication::translate("TemplateSettings", "position %1: %2")
                        .arg(position + 1)
                        .arg(message)
                  : message;
}

std::optional<TemplateFault> templateFault(const TemplateEntry &entry,
                                           const QStringList &takenNames)
{
    if (entry.name.trimmed().isEmpty())
        return TemplateFault{
            false, 0, QCoreApplication::translate("TemplateSettings", "The template has no name")};
    if (isBuiltInName(entry.name))
        return TemplateFault{false, 0,
                             QCoreApplication::translate("TemplateSettings",
                                                         "\"%1\" is the name of a built-in format")
                                 .arg(entry.name)};
    if (takenNames.contains(entry.name))
        return TemplateFault{false, 0,
                             QCoreApplication::translate("TemplateSettings",
                                                         "A template named \"%1\" exists already")
                                 .arg(entry.name)};
    if (entry.text.isEmpty())
        return TemplateFault{
            true, 0, QCoreApplication::translate("TemplateSettings", "The template is empty")};
    const auto compiled = ColourTemplate::compile(entry.text);
    if (const auto *error = std::get_if<ColourTemplate::Error>(&compiled))
        return TemplateFault{true, error->position, error->message};
    return std::nullopt;
}

TemplateFormats compileTemplates(const QList<TemplateEntry> &entries, QStringList *faults)
{
    std::vector<TemplateFormats::Template> usable;
    QStringList taken;
    for (const TemplateEntry &entry : entries) {
        if (const auto fault = templateFault(entry, taken)) {
            if (faults)
                faults->append(QCoreApplication::translate(
                                   "TemplateSettings",
                                   "the template \"%1\" in the settings file is skipped: %2")
                                   .arg(entry.name, fault->describe()));
        } else {
            usable.push_back({entry.name, entry.text,
                              std::get<ColourTemplate>(ColourTemplate::compile(entry.text))});
        }
        taken.append(entry.name);
    }
    return TemplateFormats(std::move(usable));
}

namespace {

// "Name3" or "Text3": which and the number; nothing for another key.
struct NumberedKey
{
    bool isText;
    qulonglong number;
};

std::optional<NumberedKey> numberedKey(const QString &key)
{
    static const QRegularExpression pattern(QStringLiteral("^(name|text)([0-9]{1,9})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(key);
    if (!match.hasMatch())
        return std::nullopt;
    return NumberedKey{match.capturedView(1).compare(u"text", Qt::CaseInsensitive) == 0,
                       match.capturedView(2).toULongLong()};
}

} // namespace

StoredTemplates readTemplates(const IniSettings &settings)
{
    // By number, not by line: a hand-edited file may list them in any order or skip one.
    struct Fields
    {
        std::optional<QString> name, text;
    };
    std::map<qulonglong, Fields> numbered;
    for (const auto &[key, value] : settings.ReadSection(Section)) {
        const std::optional<NumberedKey> which = numberedKey(key);
        if (!which)
            continue;
        Fields &fields = numbered[which->number];
        // The first line of a key counts, as for every key of the file.
        std::optional<QString> &field = which->isText ? fields.text : fields.name;
        if (!field)
            field = value;
    }
    StoredTemplates stored;
    for (const auto &[number, fields] : numbered)
        stored.entries.append({fields.name.value_or(QString()), fields.text.value_or(QString())});
    stored.formats = compileTemplates(stored.entries, &stored.faults);
    return stored;
}

bool writeTemplates(IniSettings &settings, const QList<TemplateEntry> &entries)
{
    IniSettings::Entries lines;
    for (const auto &line : settings.ReadSection(Section)) {
        if (!numberedKey(line.first))
            lines.append(line);
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString number = QString::number(i + 1);
        lines.append({u"Name" + number, quoted(entries.at(i).name)});
        lines.append({u"Text" + number, quoted(entries.at(i).text)});
    }
    return settings.WriteSection(Section, lines);
}
