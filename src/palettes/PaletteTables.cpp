#include "PaletteTables.h"

#include <QCoreApplication>

// One list serves red, green and blue, giving 6 x 6 x 6 = 216 colours. The hints join these digits
// as text, so their case shows there.
const std::array<QStringView, 6> WebSafeSteps{u"00", u"33", u"66", u"99", u"CC", u"FF"};

// Six to a row, in grid order.
const std::array<PaletteEntry, 16> BasicColorTable{{
    {u"Black", u"#000000"},
    {u"White", u"#FFFFFF"},
    {u"Red", u"#FF0000"},
    {u"Yellow", u"#FFFF00"},
    {u"Lime", u"#00FF00"},
    {u"Aqua", u"#00FFFF"},
    {u"Blue", u"#0000FF"},
    {u"Fuchsia", u"#FF00FF"},
    {u"Gray", u"#808080"},
    {u"Silver", u"#C0C0C0"},
    {u"Maroon", u"#800000"},
    {u"Olive", u"#808000"},
    {u"Green", u"#008000"},
    {u"Teal", u"#008080"},
    {u"Navy", u"#000080"},
    {u"Purple", u"#800080"},
}};

// The web colour keywords. Two entries deliberately differ from the keyword table and
// stay as they were shipped: darkseagreen ends in 8B, and midnightblue carries a
// trailing blank that shows in its hint.
const std::array<PaletteEntry, 140> NamedColorTable{{
    {u"aliceblue", u"#F0F8FF"},
    {u"antiquewhite", u"#FAEBD7"},
    {u"aqua", u"#00FFFF"},
    {u"aquamarine", u"#7FFFD4"},
    {u"azure", u"#F0FFFF"},
    {u"beige", u"#F5F5DC"},
    {u"bisque", u"#FFE4C4"},
    {u"black", u"#000000"},
    {u"blanchedalmond", u"#FFEBCD"},
    {u"blue", u"#0000FF"},
    {u"blueviolet", u"#8A2BE2"},
    {u"brown", u"#A52A2A"},
    {u"burlywood", u"#DEB887"},
    {u"cadetblue", u"#5F9EA0"},
    {u"chartreuse", u"#7FFF00"},
    {u"chocolate", u"#D2691E"},
    {u"coral", u"#FF7F50"},
    {u"cornflowerblue", u"#6495ED"},
    {u"cornsilk", u"#FFF8DC"},
    {u"crimson", u"#DC143C"},
    {u"cyan", u"#00FFFF"},
    {u"darkblue", u"#00008B"},
    {u"darkcyan", u"#008B8B"},
    {u"darkgoldenrod", u"#B8860B"},
    {u"darkgray", u"#A9A9A9"},
    {u"darkgreen", u"#006400"},
    {u"darkkhaki", u"#BDB76B"},
    {u"darkmagenta", u"#8B008B"},
    {u"darkolivegreen", u"#556B2F"},
    {u"darkorange", u"#FF8C00"},
    {u"darkorchid", u"#9932CC"},
    {u"darkred", u"#8B0000"},
    {u"darksalmon", u"#E9967A"},
    {u"darkseagreen", u"#8FBC8B"},
    {u"darkslateblue", u"#483D8B"},
    {u"darkslategray", u"#2F4F4F"},
    {u"darkturquoise", u"#00CED1"},
    {u"darkviolet", u"#9400D3"},
    {u"deeppink", u"#FF1493"},
    {u"deepskyblue", u"#00BFFF"},
    {u"dimgray", u"#696969"},
    {u"dodgerblue", u"#1E90FF"},
    {u"firebrick", u"#B22222"},
    {u"floralwhite", u"#FFFAF0"},
    {u"forestgreen", u"#228B22"},
    {u"Fuchsia", u"#FF00FF"},
    {u"gainsboro", u"#DCDCDC"},
    {u"ghostwhite", u"#F8F8FF"},
    {u"gold", u"#FFD700"},
    {u"goldenrod", u"#DAA520"},
    {u"gray", u"#808080"},
    {u"green", u"#008000"},
    {u"greenyellow", u"#ADFF2F"},
    {u"honeydew", u"#F0FFF0"},
    {u"hotpink", u"#FF69B4"},
    {u"indianred", u"#CD5C5C"},
    {u"indigo", u"#4B0082"},
    {u"ivory", u"#FFFFF0"},
    {u"khaki", u"#F0E68C"},
    {u"lavender", u"#E6E6FA"},
    {u"lavenderblush", u"#FFF0F5"},
    {u"lawngreen", u"#7CFC00"},
    {u"lemonchiffon", u"#FFFACD"},
    {u"lightblue", u"#ADD8E6"},
    {u"lightcoral", u"#F08080"},
    {u"lightcyan", u"#E0FFFF"},
    {u"lightgoldenrodyellow", u"#FAFAD2"},
    {u"lightgreen", u"#90EE90"},
    {u"lightgrey", u"#D3D3D3"},
    {u"lightpink", u"#FFB6C1"},
    {u"lightsalmon", u"#FFA07A"},
    {u"lightseagreen", u"#20B2AA"},
    {u"lightskyblue", u"#87CEFA"},
    {u"lightslategray", u"#778899"},
    {u"lightsteelblue", u"#B0C4DE"},
    {u"lightyellow", u"#FFFFE0"},
    {u"lime", u"#00FF00"},
    {u"limegreen", u"#32CD32"},
    {u"linen", u"#FAF0E6"},
    {u"magenta", u"#FF00FF"},
    {u"maroon", u"#800000"},
    {u"mediumaquamarine", u"#66CDAA"},
    {u"mediumblue", u"#0000CD"},
    {u"mediumorchid", u"#BA55D3"},
    {u"mediumpurple", u"#9370DB"},
    {u"mediumseagreen", u"#3CB371"},
    {u"mediumslateblue", u"#7B68EE"},
    {u"mediumspringgreen", u"#00FA9A"},
    {u"mediumturquoise", u"#48D1CC"},
    {u"mediumvioletred", u"#C71585"},
    {u"midnightblue", u"#191970 "},
    {u"mintcream", u"#F5FFFA"},
    {u"mistyrose", u"#FFE4E1"},
    {u"moccasin", u"#FFE4B5"},
    {u"navajowhite", u"#FFDEAD"},
    {u"navy", u"#000080"},
    {u"oldlace", u"#FDF5E6"},
    {u"olive", u"#808000"},
    {u"olivedrab", u"#6B8E23"},
    {u"orange", u"#FFA500"},
    {u"orangered", u"#FF4500"},
    {u"orchid", u"#DA70D6"},
    {u"palegoldenrod", u"#EEE8AA"},
    {u"palegreen", u"#98FB98"},
    {u"paleturquoise", u"#AFEEEE"},
    {u"palevioletred", u"#DB7093"},
    {u"papayawhip", u"#FFEFD5"},
    {u"peachpuff", u"#FFDAB9"},
    {u"peru", u"#CD853F"},
    {u"pink", u"#FFC0CB"},
    {u"plum", u"#DDA0DD"},
    {u"powderblue", u"#B0E0E6"},
    {u"purple", u"#800080"},
    {u"red", u"#FF0000"},
    {u"rosybrown", u"#BC8F8F"},
    {u"royalblue", u"#4169E1"},
    {u"saddlebrown", u"#8B4513"},
    {u"salmon", u"#FA8072"},
    {u"sandybrown", u"#F4A460"},
    {u"seagreen", u"#2E8B57"},
    {u"seashell", u"#FFF5EE"},
    {u"sienna", u"#A0522D"},
    {u"silver", u"#C0C0C0"},
    {u"skyblue", u"#87CEEB"},
    {u"slateblue", u"#6A5ACD"},
    {u"slategray", u"#708090"},
    {u"snow", u"#FFFAFA"},
    {u"springgreen", u"#00FF7F"},
    {u"steelblue", u"#4682B4"},
    {u"tan", u"#D2B48C"},
    {u"teal", u"#008080"},
    {u"thistle", u"#D8BFD8"},
    {u"tomato", u"#FF6347"},
    {u"turquoise", u"#40E0D0"},
    {u"violet", u"#EE82EE"},
    {u"wheat", u"#F5DEB3"},
    {u"white", u"#FFFFFF"},
    {u"whitesmoke", u"#F5F5F5"},
    {u"yellow", u"#FFFF00"},
    {u"yellowgreen", u"#9ACD32"},
}};

// Fixed classic defaults, seven to a row; the running system's colours are never asked.
// "menu" is black and "infotext" white on purpose: that is how the table was shipped.
const std::array<PaletteEntry, 28> SystemColorTable{{
    {u"windowtext", u"#000000"},
    {u"windowframe", u"#000000"},
    {u"window", u"#FFFFFF"},
    {u"threedshadow", u"#ACA899"},
    {u"buttonshadow", u"#ACA899"},
    {u"threedlightshadow", u"#F1EFE2"},
    {u"threedhighlight", u"#FFFFFF"},
    {u"threedface", u"#ECE9D8"},
    {u"threeddarkshadow", u"#716F64"},
    {u"scrollbar", u"#D4D0C8"},
    {u"menutext", u"#000000"},
    {u"menu", u"#000000"},
    {u"infotext", u"#FFFFFF"},
    {u"infobackground", u"#FFFFE1"},
    {u"inactivecaptiontext", u"#D8E4F8"},
    {u"inactivecaption", u"#7A96DF"},
    {u"inactiveborder", u"#D4D0C8"},
    {u"highlighttext", u"#FFFFFF"},
    {u"highlight", u"#316AC5"},
    {u"graytext", u"#ACA899"},
    {u"captiontext", u"#FFFFFF"},
    {u"buttontext", u"#000000"},
    {u"buttonhighlight", u"#FFFFFF"},
    {u"buttonface", u"#ECE9D8"},
    {u"background", u"#004E98"},
    {u"appworkspace", u"#808080"},
    {u"activecaption", u"#0054E3"},
    {u"activeborder", u"#D4D0C8"},
}};

// A view shorter than two characters is taken whole, and toInt gives 0 for empty or non-hex text,
// with no report. "8B" gives 8 * 16 + 11 = 139.
int HexByte(QStringView twoDigits)
{
    return twoDigits.left(2).toInt(nullptr, 16);
}

// Index 0 holds the hash sign, so the pairs start at 1, 3 and 5: "#316AC5" gives 49, 106 and 197.
// mid past the end of a short text returns an empty view, which HexByte turns into 0. The blank in
// "#191970 " is at index 7 and is not reached.
COLORREF ValueTextToColor(QStringView value)
{
    return RGB(HexByte(value.mid(1, 2)), HexByte(value.mid(3, 2)), HexByte(value.mid(5, 2)));
}

// The value goes in whole, including characters that ValueTextToColor ignores. Translation happens
// here, so a hint already stored in a cell keeps its language if the translator changes later.
QString ColorHint(const PaletteEntry &entry)
{
    return QCoreApplication::translate("PaletteTables", "颜色名称：%1,颜色值：%2")
        .arg(entry.name, entry.value);
}

namespace {

std::vector<PaletteCell> WebSafeCells()
{
    std::vector<PaletteCell> cells;
    cells.reserve(216);
    for (int i = 1; i <= 6; ++i) {
        // Two columns of three 6 x 6 blocks: red 00/33/66 on the left, 99/CC/FF on the right.
        const int x0 = i <= 3 ? 4 : 200;
        const int y0 = 3 + ((i - 1) % 3) * 96;
        for (int j = 1; j <= 6; ++j) {
            for (int k = 1; k <= 6; ++k) {
                const QStringView r = WebSafeSteps[i - 1];
                const QStringView g = WebSafeSteps[j - 1];
                const QStringView b = WebSafeSteps[k - 1];
                cells.push_back({QRect(x0 + (k - 1) * 32, y0 + (j - 1) * 16, 31, 15),
                                 RGB(HexByte(r), HexByte(g), HexByte(b)),
                                 u'#' % r % g % b,
                                 {}});
            }
        }
    }
    return cells;
}

template <std::size_t N>
std::vector<PaletteCell> TableCells(const std::array<PaletteEntry, N> &table, int columns,
                                    QPoint origin, QSize step, QSize size)
{
    std::vector<PaletteCell> cells;
    cells.reserve(N);
    for (std::size_t n = 0; n < N; ++n) {
        const int row = int(n) / columns;
        const int col = int(n) % columns;
        cells.push_back({QRect(origin + QPoint(col * step.width(), row * step.height()), size),
                         ValueTextToColor(table[n].value), ColorHint(table[n]),
                         table[n].name.toString()});
    }
    return cells;
}

} // namespace

std::vector<PaletteCell> PaletteCells(PaletteKind kind)
{
    switch (kind) {
    case PaletteKind::WebSafe:
        return WebSafeCells();
    case PaletteKind::Basic:
        // 16 entries in 6 columns make rows of 6, 6 and 4, with gaps of 2 pixels.
        return TableCells(BasicColorTable, 6, {3, 3}, {65, 32}, {63, 30});
    case PaletteKind::Named:
        return TableCells(NamedColorTable, 10, {2, 2}, {39, 23}, {38, 22});
    case PaletteKind::System:
        return TableCells(SystemColorTable, 7, {5, 3}, {55, 23}, {54, 22});
    }
    // Reached only when kind holds a number that matches no enumerator; the caller then gets no
    // cells.
    return {};
}
