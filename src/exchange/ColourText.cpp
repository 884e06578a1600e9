#include "ColourText.h"

#include "colour/CssColor.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

void appendLine(QString &text, QStringView line)
{
    if (line.isEmpty())
        return;
    text += line;
    if (!line.endsWith(u'\n'))
        text += u'\n';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'-';
}

// A channel of rgb(): a number from 0 to 255, or a percentage of 255; CSS clamps.
std::optional<int> rgbChannel(QStringView text)
{
    const bool percent = text.endsWith(u'%');
    if (percent)
        text.chop(1);
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!number.match(text.toString()).hasMatch())
        return std::nullopt;
    double value = text.toDouble();
    if (percent)
        value = value * 255.0 / 100.0;
    return int(std::lround(std::clamp(value, 0.0, 255.0)));
}

std::optional<COLORREF> rgbColour(QStringView arguments)
{
    const qsizetype slash = arguments.indexOf(u'/');
    const bool commas = arguments.contains(u',');
    if (slash >= 0)
        arguments = arguments.first(slash);
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList parts = arguments.toString().trimmed().split(separators, Qt::SkipEmptyParts);
    // The fourth of the comma form is the alpha; the space form gives it after "/".
    const bool alpha = parts.size() == 4 && commas && slash < 0;
    if (parts.size() != 3 && !alpha)
        return std::nullopt;
    int value[3] = {};
    for (int k = 0; k < 3; ++k) {
        const std::optional<int> channel = rgbChannel(parts.at(k));
        if (!channel)
            return std::nullopt;
        value[k] = *channel;
    }
    return RGB(value[0], value[1], value[2]);
}

// The length of "rgb(" or "rgba(" in any case at the start of text; 0 for neither.
qsizetype rgbOpening(QStringView text)
{
    for (QStringView opening : {QStringView(u"rgb("), QStringView(u"rgba(")}) {
        if (text.startsWith(opening, Qt::CaseInsensitive))
            return opening.size();
    }
    return 0;
}

// An ID selector ("#add {") names an element, not a colour.
bool beforeBlock(QStringView line, qsizetype from)
{
    while (from < line.size() && line[from].isSpace())
        ++from;
    return from < line.size() && line[from] == u'{';
}

} // namespace

QByteArray EncodeValueLines(const QVector<COLORREF> &colours, const TemplateFormats &formats,
                            int format)
{
    QString text;
    for (COLORREF colour : colours) {
        text += formats.isFormat(format) ? formats.valueText(colour, format) : CssHexText(colour);
        text += u'\n';
    }
    return text.toUtf8();
}

QByteArray EncodeTemplateRows(const QVector<COLORREF> &colours, const ColourTemplate &row,
                              QStringView header, QStringView footer)
{
    QString text;
    appendLine(text, header);
    for (COLORREF colour : colours) {
        row.appendTo(text, colour);
        text += u'\n';
    }
    appendLine(text, footer);
    return text.toUtf8();
}

PaletteRead DecodeColourText(const QByteArray &bytes)
{
    const QStringList lines = TextLines(bytes);
    PaletteRead read;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i);
        for (qsizetype at = 0; at < line.size();) {
            const bool wordStart = at == 0 || !isWordChar(line[at - 1]);
            if (line[at] == u'#') {
                qsizetype end = at + 1;
                while (end < line.size() && isWordChar(line[end]))
                    ++end;
                const std::optional<COLORREF> colour = HexColour(line.mid(at + 1, end - at - 1));
                if (colour && !beforeBlock(line, end))
                    read.colours.append(*colour);
                at = std::max(end, at + 1);
                continue;
            }
            const qsizetype opening = wordStart ? rgbOpening(line.mid(at)) : 0;
            if (opening == 0) {
                ++at;
                continue;
            }
            const qsizetype from = at + opening;
            const qsizetype close = line.indexOf(u')', from);
            const std::optional<COLORREF> colour =
                close < 0 ? std::nullopt : rgbColour(line.mid(from, close - from));
            if (!colour)
                return LineFault(i + 1, line.mid(at),
                                 QCoreApplication::translate(
                                     "ColourText",
                                     "rgb() holds three numbers from 0 to 255 or percentages, "
                                     "then at most an alpha, and closes on its line"));
            read.colours.append(*colour);
            at = close + 1;
        }
    }
    if (read.colours.isEmpty())
        read.fault =
            PaletteFault{0,
                         -1,
                         QCoreApplication::translate(
                             "ColourText", "no colour found: no #rgb, #rrggbb, #rrggbbaa or rgb()"),
                         {}};
    return read;
}
