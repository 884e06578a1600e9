#include "ColourTemplate.h"

#include "CssColor.h"
#include "ExColor.h"
#include "NumberText.h"

#include <QCoreApplication>

namespace {

using Value = ColourTemplate::Value;

enum Space : quint8
{
    NeedHsl = 1,
    NeedHsv = 2,
    NeedOklch = 4,
    NeedLab = 8,
};

// No decimals: the token is an integer or hex digits and takes no ":.N".
constexpr int noDecimals = -1;

struct Token
{
    QLatin1String name;
    Value value;
    int defaultDecimals;
    quint8 space;
};

const Token tokens[] = {
    {QLatin1String("R"), Value::R, noDecimals, 0},
    {QLatin1String("G"), Value::G, noDecimals, 0},
    {QLatin1String("B"), Value::B, noDecimals, 0},
    {QLatin1String("RR"), Value::HexUpperR, noDecimals, 0},
    {QLatin1String("GG"), Value::HexUpperG, noDecimals, 0},
    {QLatin1String("BB"), Value::HexUpperB, noDecimals, 0},
    {QLatin1String("rr"), Value::HexLowerR, noDecimals, 0},
    {QLatin1String("gg"), Value::HexLowerG, noDecimals, 0},
    {QLatin1String("bb"), Value::HexLowerB, noDecimals, 0},
    {QLatin1String("r"), Value::FloatR, 3, 0},
    {QLatin1String("g"), Value::FloatG, 3, 0},
    {QLatin1String("b"), Value::FloatB, 3, 0},
    {QLatin1String("h"), Value::HslH, 0, NeedHsl},
    {QLatin1String("s"), Value::HslS, 0, NeedHsl},
    {QLatin1String("l"), Value::HslL, 0, NeedHsl},
    {QLatin1String("hv"), Value::HsvH, 0, NeedHsv},
    {QLatin1String("sv"), Value::HsvS, 0, NeedHsv},
    {QLatin1String("v"), Value::HsvV, 0, NeedHsv},
    {QLatin1String("okl"), Value::OklchL, 2, NeedOklch},
    {QLatin1String("okc"), Value::OklchC, 4, NeedOklch},
    {QLatin1String("okh"), Value::OklchH, 2, NeedOklch},
    {QLatin1String("labl"), Value::LabL, 2, NeedLab},
    {QLatin1String("laba"), Value::LabA, 2, NeedLab},
    {QLatin1String("labb"), Value::LabB, 2, NeedLab},
};

const Token *findToken(QStringView name)
{
    for (const Token &token : tokens) {
        if (token.name == name)
            return &token;
    }
    return nullptr;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

ColourTemplate::Error error(qsizetype position, QString message)
{
    return {position, std::move(message)};
}

void appendHex(QString &out, int v, const char *digits)
{
    out += QLatin1Char(digits[v >> 4]);
    out += QLatin1Char(digits[v & 15]);
}

} // namespace

std::variant<ColourTemplate, ColourTemplate::Error> ColourTemplate::compile(QStringView text)
{
    ColourTemplate out;
    out.m_literals.reserve(text.size());
    qsizetype runStart = 0; // of the literal text not yet in a piece
    const auto endRun = [&out, &runStart] {
        if (out.m_literals.size() > runStart)
            out.m_pieces.push_back({Value::Literal, 0, runStart, out.m_literals.size() - runStart});
        runStart = out.m_literals.size();
    };

    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = text[i];
        if (c == u'}') {
            if (i + 1 < size && text[i + 1] == u'}') {
                out.m_literals += c;
                i += 2;
                continue;
            }
            return error(i, QCoreApplication::translate(
                                "ColourTemplate", "'}' closes nothing; write '}}' for a brace"));
        }
        if (c != u'{') {
            out.m_literals += c;
            ++i;
            continue;
        }
        if (i + 1 < size && text[i + 1] == u'{') {
            out.m_literals += c;
            i += 2;
            continue;
        }

        const qsizetype brace = i;
        const auto unclosed = [brace] {
            return error(brace, QCoreApplication::translate(
                                    "ColourTemplate", "'{' is not closed; write '{{' for a brace"));
        };
        qsizetype j = brace + 1;
        while (j < size && isAsciiLetter(text[j]))
            ++j;
        if (j == size)
            return unclosed();
        const QStringView name = text.sliced(brace + 1, j - brace - 1);
        if (name.isEmpty())
            return error(j,
                         QCoreApplication::translate("ColourTemplate", "A token name is missing"));
        const Token *token = findToken(name);
        if (token == nullptr)
            return error(
                brace + 1,
                QCoreApplication::translate("ColourTemplate", "Unknown token '%1'").arg(name));

        int decimals = token->defaultDecimals;
        if (text[j] == u':') {
            if (token->defaultDecimals == noDecimals)
                return error(j,
                             QCoreApplication::translate("ColourTemplate", "'%1' takes no decimals")
                                 .arg(name));
            const auto badDecimals = [](qsizetype at) {
                return error(
                    at, QCoreApplication::translate(
                            "ColourTemplate", "Decimals are written ':.N' with N from 0 to 6"));
            };
            ++j;
            if (j == size)
                return unclosed();
            if (text[j] != u'.')
                return badDecimals(j);
            ++j;
            // N is one digit: "{r:.01}" or "{r:.10}" is no way of writing it.
            const qsizetype digit = j;
            while (j < size && text[j] >= u'0' && text[j] <= u'9')
                ++j;
            if (j == size)
                return unclosed();
            decimals = j == digit + 1 ? text[digit].unicode() - u'0' : -1;
            if (decimals < 0 || decimals > MaxDecimals)
                return badDecimals(digit);
        }
        if (text[j] != u'}')
            return error(j, QCoreApplication::translate("ColourTemplate", "'}' expected"));

        endRun();
        out.m_pieces.push_back({token->value, quint8(decimals), 0, 0});
        out.m_spaces |= token->space;
        i = j + 1;
    }
    endRun();
    return out;
}

QString ColourTemplate::format(COLORREF colour) const
{
    QString out;
    appendTo(out, colour);
    return out;
}

void ColourTemplate::appendTo(QString &out, COLORREF colour) const
{
    const int r = GetRValue(colour);
    const int g = GetGValue(colour);
    const int b = GetBValue(colour);
    Hsl hsl;
    if (m_spaces & NeedHsl)
        hsl = ColorToCssHsl(colour);
    HSVValues hsv;
    if (m_spaces & NeedHsv)
        hsv = RGBToHSV(r / 255.0, g / 255.0, b / 255.0); // a grey's hue is NaN, written 0
    Oklch oklch;
    if (m_spaces & NeedOklch)
        oklch = ColorToOklch(colour);
    Lab lab;
    if (m_spaces & NeedLab)
        lab = ColorToLab(colour);

    static const char upper[] = "0123456789ABCDEF";
    static const char lower[] = "0123456789abcdef";
    // A guess that spares most growth steps: literals plus a few characters per token.
    out.reserve(out.size() + m_literals.size() + 8 * qsizetype(m_pieces.size()));
    for (const Piece &piece : m_pieces) {
        const int n = piece.decimals;
        switch (piece.value) {
        case Value::Literal:
            out += QStringView(m_literals).sliced(piece.literalStart, piece.literalLength);
            break;
        case Value::R:
            AppendFixed(out, r, 0);
            break;
        case Value::G:
            AppendFixed(out, g, 0);
            break;
        case Value::B:
            AppendFixed(out, b, 0);
            break;
        case Value::HexUpperR:
            appendHex(out, r, upper);
            break;
        case Value::HexUpperG:
            appendHex(out, g, upper);
            break;
        case Value::HexUpperB:
            appendHex(out, b, upper);
            break;
        case Value::HexLowerR:
            appendHex(out, r, lower);
            break;
        case Value::HexLowerG:
            appendHex(out, g, lower);
            break;
        case Value::HexLowerB:
            appendHex(out, b, lower);
            break;
        case Value::FloatR:
            AppendFixed(out, r / 255.0, n);
            break;
        case Value::FloatG:
            AppendFixed(out, g / 255.0, n);
            break;
        case Value::FloatB:
            AppendFixed(out, b / 255.0, n);
            break;
        case Value::HslH:
            AppendFixed(out, HueForText(hsl.h, n), n);
            break;
        case Value::HslS:
            AppendFixed(out, hsl.s, n);
            break;
        case Value::HslL:
            AppendFixed(out, hsl.l, n);
            break;
        case Value::HsvH:
            AppendFixed(out, HueForText(hsv.h, n), n);
            break;
        case Value::HsvS:
            AppendFixed(out, 100 * hsv.s, n);
            break;
        case Value::HsvV:
            AppendFixed(out, 100 * hsv.v, n);
            break;
        case Value::OklchL:
            AppendFixed(out, 100 * oklch.l, n);
            break;
        case Value::OklchC:
            AppendFixed(out, oklch.c, n);
            break;
        case Value::OklchH:
            AppendFixed(out, HueForText(oklch.h, n), n);
            break;
        case Value::LabL:
            AppendFixed(out, lab.l, n);
            break;
        case Value::LabA:
            AppendFixed(out, lab.a, n);
            break;
        case Value::LabB:
            AppendFixed(out, lab.b, n);
            break;
        }
    }
}
