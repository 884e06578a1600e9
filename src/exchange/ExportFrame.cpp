#include "ExportFrame.h"

#include "core/IniSettings.h"

namespace {

QString storedText(const QString &text)
{
    QString stored = text;
    stored.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
    return stored;
}

QString textOfStored(QStringView stored)
{
    QString text;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] == u'\\' && i + 1 < stored.size()) {
            ++i;
            text += stored[i] == u'n' ? QChar(u'\n') : stored[i];
        } else {
            text += stored[i];
        }
    }
    return text;
}

} // namespace

ExportFrame readExportFrame(const IniSettings &settings)
{
    return {textOfStored(settings.ReadString(SettingsKeys::ExportHeader)),
            textOfStored(settings.ReadString(SettingsKeys::ExportFooter))};
}

bool writeExportFrame(IniSettings &settings, const ExportFrame &frame)
{
    return settings.WriteString(SettingsKeys::ExportHeader, storedText(frame.header)) &&
           settings.WriteString(SettingsKeys::ExportFooter, storedText(frame.footer));
}
