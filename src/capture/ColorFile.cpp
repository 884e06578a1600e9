#include "ColorFile.h"

#include "core/ReplaceFile.h"

#include <QCoreApplication>
#include <QFile>

namespace ColorFile {

namespace {

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

QString cannotOpen(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("ColorFile", "Cannot open file \"%1\". %2")
        .arg(fileName, reason);
}

QString notAnInteger(QStringView line)
{
    return QCoreApplication::translate("ColorFile", "'%1' is not a valid integer value").arg(line);
}

} // namespace

std::optional<qint32> parseInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    int base = 10;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' &&
               (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size())
        return std::nullopt;

    // Decimal stays within the signed range; hexadecimal may spell all 32 bits, so
    // "$FFFFFFFF" is -1 like its decimal twin.
    const quint64 limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + quint64(digit);
        if (value > limit)
            return std::nullopt;
    }
    const quint32 bits = negative ? quint32(0) - quint32(value) : quint32(value);
    return qint32(bits);
}

QByteArray encode(const QVector<COLORREF> &colours)
{
    QByteArray bytes;
    for (COLORREF colour : colours) {
        bytes += QByteArray::number(colour & 0xFFFFFF);
        bytes += "\r\n";
    }
    return bytes;
}

ReadResult decode(const QByteArray &bytes)
{
    ReadResult result;
    qsizetype lineCount = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        if (end > start && bytes.at(end - 1) == '\r')
            --end;
        const QString line = QString::fromUtf8(bytes.constData() + start, end - start);
        const std::optional<qint32> value = parseInteger(line);
        if (!value)
            return ReadResult{{}, 0, notAnInteger(line)};
        if (lineCount < MaxColours)
            result.colours.append(COLORREF(*value) & 0xFFFFFF);
        ++lineCount;
        start = next;
    }
    result.leftOut = lineCount - result.colours.size();
    return result;
}

ReadResult read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult{{}, 0, cannotOpen(fileName, file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadResult{{}, 0, cannotOpen(fileName, file.errorString())};
    return decode(bytes);
}

QString write(const QString &fileName, const QVector<COLORREF> &colours)
{
    return replaceFile(fileName, encode(colours));
}

} // namespace ColorFile
