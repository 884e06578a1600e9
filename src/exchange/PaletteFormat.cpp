#include "PaletteFormat.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr std::array<PaletteFormatInfo, 6> formats{{
    {PaletteFormat::Gpl, "gpl", QT_TRANSLATE_NOOP("PaletteFormat", "GIMP palette")},
    {PaletteFormat::Ase, "ase", QT_TRANSLATE_NOOP("PaletteFormat", "Adobe Swatch Exchange")},
    {PaletteFormat::Css, "css", QT_TRANSLATE_NOOP("PaletteFormat", "CSS custom properties")},
    {PaletteFormat::Scss, "scss", QT_TRANSLATE_NOOP("PaletteFormat", "SCSS variables")},
    {PaletteFormat::Json, "json", QT_TRANSLATE_NOOP("PaletteFormat", "JSON")},
    {PaletteFormat::Text, "txt", QT_TRANSLATE_NOOP("PaletteFormat", "Plain text")},
}};

} // namespace

std::span<const PaletteFormatInfo> PaletteFormats()
{
    return formats;
}

const PaletteFormatInfo &PaletteFormatInfoOf(PaletteFormat format)
{
    return formats.at(size_t(format));
}

std::optional<PaletteFormat> PaletteFormatOfSuffix(QStringView suffix)
{
    if (suffix.startsWith(u'.'))
        suffix = suffix.mid(1);
    for (const PaletteFormatInfo &info : formats) {
        if (suffix.compare(QLatin1String(info.suffix), Qt::CaseInsensitive) == 0)
            return info.format;
    }
    return std::nullopt;
}

std::optional<PaletteFormat> PaletteFormatOfFileName(QStringView fileName)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const QStringView base = fileName.mid(slash + 1);
    const qsizetype dot = base.lastIndexOf(u'.');
    // ".gpl" alone is a hidden file's name, not an extension.
    if (dot <= 0)
        return std::nullopt;
    return PaletteFormatOfSuffix(base.mid(dot + 1));
}

QStringList PaletteFormatNames()
{
    QStringList names;
    for (const PaletteFormatInfo &info : formats)
        names << QLatin1String(info.suffix);
    return names;
}

QString PaletteFilter(PaletteFormat format)
{
    const PaletteFormatInfo &info = PaletteFormatInfoOf(format);
    return QStringLiteral("%1 (*.%2)")
        .arg(QCoreApplication::translate("PaletteFormat", info.title), QLatin1String(info.suffix));
}
