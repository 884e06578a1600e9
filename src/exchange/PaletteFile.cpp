#include "PaletteFile.h"

#include "ColourText.h"
#include "GimpPalette.h"
#include "JsonPalette.h"
#include "StyleSheetPalette.h"
#include "SwatchExchange.h"
#include "core/RegularFile.h"
#include "core/ReplaceFile.h"

#include <QCoreApplication>

namespace PaletteFile {

namespace {

QString faultText(const QString &fileName, const PaletteFault &fault)
{
    QString where;
    if (fault.line > 0)
        where = QCoreApplication::translate("PaletteFile", "\"%1\", line %2: %3")
                    .arg(fileName)
                    .arg(fault.line)
                    .arg(fault.message);
    else if (fault.byte >= 0)
        where = QCoreApplication::translate("PaletteFile", "\"%1\", byte %2: %3")
                    .arg(fileName)
                    .arg(fault.byte)
                    .arg(fault.message);
    else
        where =
            QCoreApplication::translate("PaletteFile", "\"%1\": %2").arg(fileName, fault.message);
    if (fault.quote.isEmpty())
        return where;
    return where + QStringLiteral("\n“") + fault.quote + QStringLiteral("”");
}

ImportResult failure(const QString &fileName, const QString &message)
{
    ImportResult result;
    result.error = faultText(fileName, PaletteFault{0, -1, message, {}});
    return result;
}

PaletteRead decodeAny(const QString &fileName, const QByteArray &bytes)
{
    const std::optional<PaletteFormat> named = PaletteFormatOfFileName(fileName);
    QByteArray start = bytes.left(64);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    if (bytes.startsWith("ASEF") || named == PaletteFormat::Ase)
        return DecodeSwatchExchange(bytes);
    if (start.startsWith("GIMP Palette") || named == PaletteFormat::Gpl)
        return DecodeGimpPalette(bytes);
    if (named == PaletteFormat::Json || start.trimmed().startsWith('['))
        return DecodeJsonPalette(bytes);
    // Text has no zero bytes; a binary file would only give colours by chance.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        return ByteFault(zero, QCoreApplication::translate(
                                   "PaletteFile", "this is not a text file, nor a palette file "
                                                  "of a format this program reads"));
    return DecodeColourText(bytes);
}

} // namespace

QByteArray encode(PaletteFormat format, const QVector<COLORREF> &colours,
                  const TemplateFormats &formats, int valueFormat, QStringView title)
{
    switch (format) {
    case PaletteFormat::Gpl:
        return EncodeGimpPalette(NamedEntries(colours), title);
    case PaletteFormat::Ase:
        return EncodeSwatchExchange(NamedEntries(colours));
    case PaletteFormat::Css:
        return EncodeCssProperties(NamedEntries(colours));
    case PaletteFormat::Scss:
        return EncodeScssVariables(NamedEntries(colours));
    case PaletteFormat::Json:
        return EncodeJsonPalette(NamedEntries(colours));
    case PaletteFormat::Text:
        return EncodeValueLines(colours, formats, valueFormat);
    }
    return {};
}

QString write(const QString &fileName, const QByteArray &bytes)
{
    return replaceFile(fileName, bytes);
}

ImportResult decode(const QString &fileName, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return failure(fileName, QCoreApplication::translate("PaletteFile", "the file is empty"));
    const PaletteRead read = decodeAny(fileName, bytes);
    ImportResult result;
    if (read.fault) {
        result.error = faultText(fileName, *read.fault);
        return result;
    }
    result.colours = read.colours.first(std::min<qsizetype>(read.colours.size(), MaxColours));
    result.leftOut = read.colours.size() - result.colours.size();
    result.skipped = read.skipped;
    return result;
}

ImportResult read(const QString &fileName)
{
    const RegularFileRead file = readRegularFile(fileName, MaxBytes);
    switch (file.outcome) {
    case RegularFileRead::Outcome::Read:
        return decode(fileName, file.bytes);
    case RegularFileRead::Outcome::TooLarge:
        return failure(fileName, QCoreApplication::translate(
                                     "PaletteFile", "it is %1; a palette file is at most %2")
                                     .arg(megabytesText(file.size), megabytesText(MaxBytes)));
    case RegularFileRead::Outcome::Missing:
    case RegularFileRead::Outcome::Refused:
    case RegularFileRead::Outcome::Failed:
        break;
    }
    return failure(fileName, file.reason);
}

} // namespace PaletteFile
