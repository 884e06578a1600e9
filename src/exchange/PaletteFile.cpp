#include "PaletteFile.h"

#include "ColourText.h"
#include "GimpPalette.h"
#include "JsonPalette.h"
#include "StyleSheetPalette.h"
#include "SwatchExchange.h"
#include "core/ReplaceFile.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PaletteFile {

namespace {

QString tooLarge()
{
    return QCoreApplication::translate("PaletteFile",
                                       "the file is larger than %1 MB, the most a palette "
                                       "file may be")
        .arg(MaxBytes / (1024 * 1024));
}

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
    // Opened without waiting, so that a pipe's name cannot hold the window until a writer
    // comes; only a regular file is read on.
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failure(fileName, qt_error_string(errno));
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failure(fileName,
                       QCoreApplication::translate("PaletteFile", "this is not a regular file"));
    }
    if (info.st_size > MaxBytes) {
        ::close(fd);
        return failure(fileName, tooLarge());
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failure(fileName, file.errorString());
    }
    // The file may have grown since it was measured: no more than the limit and a byte is read.
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return failure(fileName, file.errorString());
    if (bytes.size() > MaxBytes)
        return failure(fileName, tooLarge());
    return decode(fileName, bytes);
}

} // namespace PaletteFile
