#include "PaletteEntry.h"

#include "colour/NamedColours.h"

QVector<PaletteEntry> NamedEntries(const QVector<COLORREF> &colours)
{
    QVector<PaletteEntry> entries;
    entries.reserve(colours.size());
    for (COLORREF colour : colours) {
        const NearestName nearest = NearestColourName(colour);
        const QString name = QString(nearest.name);
        entries.append({colour, nearest.exact ? name : QStringLiteral("≈ ") + name});
    }
    return entries;
}

QString EntryIdentifier(int number, QStringView name)
{
    QString identifier = QStringLiteral("colour-%1").arg(number);
    bool gap = true;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool keep = (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
        const bool upper = u >= u'A' && u <= u'Z';
        if (keep || upper) {
            if (gap)
                identifier += u'-';
            identifier += upper ? QChar(u - u'A' + u'a') : c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return identifier;
}
