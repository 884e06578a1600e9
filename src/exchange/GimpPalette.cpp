#include "GimpPalette.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QLatin1String Magic("GIMP Palette");

// Each line must stay one line: a break in a name would start another colour.
QString oneLine(QStringView text)
{
    QString line = text.toString();
    for (QChar &c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    }
    return line;
}

// The numbers of a colour line, and after them a name or nothing.
const QRegularExpression &colourLine(int channels)
{
    static const QRegularExpression rgb(
        QStringLiteral("^\\s*(\\d{1,3})\\s+(\\d{1,3})\\s+(\\d{1,3})(?:\\s|$)"));
    static const QRegularExpression rgba(
        QStringLiteral("^\\s*(\\d{1,3})\\s+(\\d{1,3})\\s+(\\d{1,3})\\s+(\\d{1,3})(?:\\s|$)"));
    return channels == 4 ? rgba : rgb;
}

QString badColourLine(int channels)
{
    return channels == 4
               ? QCoreApplication::translate(
                     "GimpPalette", "a colour line holds four numbers from 0 to 255, then a name")
               : QCoreApplication::translate(
                     "GimpPalette", "a colour line holds three numbers from 0 to 255, then a name");
}

} // namespace

QByteArray EncodeGimpPalette(const QVector<PaletteEntry> &entries, QStringView title)
{
    QString text = Magic + QStringLiteral("\nName: %1\nColumns: 0\n#\n").arg(oneLine(title));
    for (const PaletteEntry &entry : entries) {
        // GIMP's own layout: each number right-aligned in three places, a tab before the name.
        text += QStringLiteral("%1 %2 %3\t%4\n")
                    .arg(GetRValue(entry.colour), 3)
                    .arg(GetGValue(entry.colour), 3)
                    .arg(GetBValue(entry.colour), 3)
                    .arg(oneLine(entry.name));
    }
    return text.toUtf8();
}

PaletteRead DecodeGimpPalette(const QByteArray &bytes)
{
    const QStringList lines = TextLines(bytes);
    if (lines.isEmpty() || lines.constFirst().trimmed() != Magic)
        return LineFault(1, lines.value(0),
                         QCoreApplication::translate(
                             "GimpPalette", "a GIMP palette begins with a line \"GIMP Palette\""));
    static const QRegularExpression header(QStringLiteral("^(Name|Columns|Channels):"));
    PaletteRead read;
    int channels = 3;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (read.colours.isEmpty() && header.match(trimmed).hasMatch()) {
            if (trimmed.startsWith(u"Channels:")) {
                const QString value = trimmed.mid(9).trimmed();
                if (value != u"RGB" && value != u"RGBA")
                    return LineFault(i + 1, line,
                                     QCoreApplication::translate(
                                         "GimpPalette", "the channels must be RGB or RGBA"));
                channels = value == u"RGBA" ? 4 : 3;
            }
            continue;
        }
        const QRegularExpressionMatch match = colourLine(channels).match(line);
        int value[4] = {};
        bool inRange = match.hasMatch();
        for (int k = 0; inRange && k < channels; ++k) {
            value[k] = match.captured(k + 1).toInt();
            inRange = value[k] <= 255;
        }
        if (!inRange)
            return LineFault(i + 1, line, badColourLine(channels));
        read.colours.append(RGB(value[0], value[1], value[2]));
    }
    return read;
}
