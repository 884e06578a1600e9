#include "ColorFile.h"

#include "core/RegularFile.h"
#include "core/ReplaceFile.h"

#include <QCoreApplication>

#include <algorithm>

namespace ColorFile {

namespace {

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

char16_t at(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

// A byte of a line as the character it stands for where it matters: every non-ASCII byte
// fails as every non-ASCII character does.
char16_t at(QByteArrayView text, qsizetype i)
{
    return char16_t(uchar(text[i]));
}

// parseInteger over the text of the file or of the bytes of its line, which spares a string
// for each of a large file's lines.
template <typename View> std::optional<qint32> parsed(View text)
{
    qsizetype i = 0;
    while (i < text.size() && (at(text, i) == u' ' || at(text, i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (at(text, i) == u'+' || at(text, i) == u'-'))
        negative = at(text, i++) == u'-';

    int base = 10;
    if (i < text.size() && (at(text, i) == u'$' || at(text, i) == u'x' || at(text, i) == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && at(text, i) == u'0' &&
               (at(text, i + 1) == u'x' || at(text, i + 1) == u'X')) {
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
        const int digit = hexDigit(at(text, i));
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + quint64(digit);
        if (value > limit)
            return std::nullopt;
    }
    const quint32 bits = negative ? quint32(0) - quint32(value) : quint32(value);
    return qint32(bits);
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

// At most the first characters of a bad line: a minified text opened by mistake is one line
// of megabytes, which the error box laid out whole for many seconds.
QString excerpt(QByteArrayView line)
{
    constexpr qsizetype Shown = 80;
    // At most four bytes a character: enough of them for one more than is shown.
    const QString text = QString::fromUtf8(line.first(std::min(line.size(), (Shown + 1) * 4)));
    if (text.size() <= Shown)
        return text;
    const qsizetype cut = text.at(Shown - 1).isHighSurrogate() ? Shown - 1 : Shown;
    return text.left(cut) + u'…';
}

QString badLine(const QString &fileName, qsizetype number, QByteArrayView line)
{
    return cannotOpen(fileName, QCoreApplication::translate("ColorFile", "Line %1: %2")
                                    .arg(QString::number(number), notAnInteger(excerpt(line))));
}

// A line as its conversion to text took it: without a byte order mark at its start.
QByteArrayView withoutByteOrderMark(QByteArrayView line)
{
    return line.startsWith("\xEF\xBB\xBF") ? line.sliced(3) : line;
}

} // namespace

std::optional<qint32> parseInteger(QStringView text)
{
    return parsed(text);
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

ReadResult decode(const QByteArray &bytes, const QString &fileName)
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
        const QByteArrayView line(bytes.constData() + start, end - start);
        const std::optional<qint32> value = parsed(withoutByteOrderMark(line));
        if (!value)
            return ReadResult{{}, 0, badLine(fileName, lineCount + 1, line)};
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
    const RegularFileRead file = readRegularFile(fileName, MaxFileBytes);
    switch (file.outcome) {
    case RegularFileRead::Outcome::Read:
        return decode(file.bytes, fileName);
    case RegularFileRead::Outcome::TooLarge:
        return ReadResult{
            {},
            0,
            cannotOpen(fileName,
                       QCoreApplication::translate("ColorFile", "It is %1; a colour file is at "
                                                                "most %2")
                           .arg(megabytesText(file.size), megabytesText(MaxFileBytes)))};
    case RegularFileRead::Outcome::Missing:
    case RegularFileRead::Outcome::Refused:
    case RegularFileRead::Outcome::Failed:
        break;
    }
    return ReadResult{{}, 0, cannotOpen(fileName, file.reason)};
}

QString write(const QString &fileName, const QVector<COLORREF> &colours)
{
    return replaceFile(fileName, encode(colours));
}

} // namespace ColorFile
