#include "PaletteRead.h"

QString QuoteOf(QStringView text)
{
    QString quote = text.toString();
    if (quote.size() > QuoteLength) {
        qsizetype keep = QuoteLength - 1;
        // Not half of a character outside the BMP.
        if (quote.at(keep - 1).isHighSurrogate())
            --keep;
        quote = quote.first(keep) + QStringLiteral("…");
    }
    for (QChar &c : quote) {
        if (c.unicode() < 0x20)
            c = u' ';
    }
    return quote;
}

PaletteRead LineFault(qsizetype line, QStringView text, const QString &message)
{
    PaletteRead read;
    read.fault = PaletteFault{line, -1, message, QuoteOf(text)};
    return read;
}

PaletteRead ByteFault(qsizetype byte, const QString &message)
{
    PaletteRead read;
    read.fault = PaletteFault{0, byte, message, {}};
    return read;
}

QStringList TextLines(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(u'\n');
    // The break after the last line opens no line of its own.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

std::optional<COLORREF> HexColour(QStringView digits)
{
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    int value[8] = {};
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const char16_t c = digits[i].unicode();
        if (c >= u'0' && c <= u'9')
            value[i] = c - u'0';
        else if (c >= u'a' && c <= u'f')
            value[i] = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            value[i] = c - u'A' + 10;
        else
            return std::nullopt;
    }
    if (digits.size() == 3)
        return RGB(value[0] * 17, value[1] * 17, value[2] * 17);
    return RGB(value[0] * 16 + value[1], value[2] * 16 + value[3], value[4] * 16 + value[5]);
}
