#include "StyleSheetPalette.h"

#include "colour/CssColor.h"

QByteArray EncodeCssProperties(const QVector<PaletteEntry> &entries)
{
    QString text = QStringLiteral(":root {\n");
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const PaletteEntry &entry = entries.at(i);
        text += QStringLiteral("  --%1: %2;\n")
                    .arg(EntryIdentifier(int(i + 1), entry.name), CssHexText(entry.colour));
    }
    text += QStringLiteral("}\n");
    return text.toUtf8();
}

QByteArray EncodeScssVariables(const QVector<PaletteEntry> &entries)
{
    QString text;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const PaletteEntry &entry = entries.at(i);
        text += QStringLiteral("$%1: %2;\n")
                    .arg(EntryIdentifier(int(i + 1), entry.name), CssHexText(entry.colour));
    }
    return text.toUtf8();
}
