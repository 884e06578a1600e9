#include "JsonPalette.h"

#include "colour/CssColor.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <optional>

namespace {

QString jsonString(QStringView text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + u'"';
}

std::optional<int> channel(const QJsonValue &value)
{
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > 255 || number != int(number))
        return std::nullopt;
    return int(number);
}

std::optional<COLORREF> entryColour(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    if (object.contains(u"hex")) {
        const QString hex = object.value(u"hex").toString();
        if (!hex.startsWith(u'#'))
            return std::nullopt;
        return HexColour(QStringView(hex).mid(1));
    }
    const auto r = channel(object.value(u"r")), g = channel(object.value(u"g")),
               b = channel(object.value(u"b"));
    if (!r || !g || !b)
        return std::nullopt;
    return RGB(*r, *g, *b);
}

// The line of a byte offset and that line's text.
PaletteRead faultAt(const QByteArray &bytes, qsizetype offset, const QString &message)
{
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    const qsizetype start = bytes.lastIndexOf('\n', offset - 1) + 1;
    qsizetype end = bytes.indexOf('\n', offset);
    if (end < 0)
        end = bytes.size();
    const qsizetype line = bytes.left(offset).count('\n') + 1;
    return LineFault(line, QString::fromUtf8(bytes.mid(start, end - start)).trimmed(), message);
}

} // namespace

QByteArray EncodeJsonPalette(const QVector<PaletteEntry> &entries)
{
    QString text = QStringLiteral("[");
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const PaletteEntry &entry = entries.at(i);
        text += i == 0 ? QStringLiteral("\n") : QStringLiteral(",\n");
        text += QStringLiteral("  {\"hex\": \"%1\", \"r\": %2, \"g\": %3, \"b\": %4, \"name\": %5}")
                    .arg(CssHexText(entry.colour))
                    .arg(GetRValue(entry.colour))
                    .arg(GetGValue(entry.colour))
                    .arg(GetBValue(entry.colour))
                    .arg(jsonString(entry.name));
    }
    text += entries.isEmpty() ? QStringLiteral("]\n") : QStringLiteral("\n]\n");
    return text.toUtf8();
}

PaletteRead DecodeJsonPalette(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return faultAt(bytes, error.offset, error.errorString());
    if (!document.isArray())
        return faultAt(bytes, 0,
                       QCoreApplication::translate("JsonPalette",
                                                   "the palette is an array of colour objects"));
    PaletteRead read;
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const std::optional<COLORREF> colour = entryColour(array.at(i));
        if (!colour) {
            const QJsonValue value = array.at(i);
            const QByteArray compact =
                value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)
                                 : QByteArray();
            return LineFault(0, QString::fromUtf8(compact),
                             QCoreApplication::translate(
                                 "JsonPalette",
                                 "entry %1 has no \"hex\" colour \"#rrggbb\" and no \"r\", \"g\" "
                                 "and \"b\" from 0 to 255")
                                 .arg(i + 1));
        }
        read.colours.append(*colour);
    }
    return read;
}
