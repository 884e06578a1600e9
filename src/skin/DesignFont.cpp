/*
 * Builds fonts from a fixed list of families, in order of preference, narrowed to those installed.
 */
#include "DesignFont.h"

#include <QFontDatabase>

QStringList designFamilies()
{
    // Filled on the first call, so the QGuiApplication must exist by then, and families installed
    // later are not seen.
    static const QStringList installed = [] {
        QStringList families;
        for (const char *name :
             {"宋体", "SimSun", "NSimSun", "WenQuanYi Micro Hei", "Noto Sans CJK SC"}) {
            const QString family = QString::fromUtf8(name);
            if (QFontDatabase::hasFamily(family))
                families.append(family);
        }
        return families;
    }();
    return installed;
}

QFont designFont(int pixelSize)
{
    QFont font;
    font.setFamilies(designFamilies());
    font.setPixelSize(pixelSize);
    return font;
}
