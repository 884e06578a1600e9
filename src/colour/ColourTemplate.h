#pragma once

#include "core/Colorref.h"

#include <QString>
#include <variant>
#include <vector>

// A value format of the user's own: text with tokens in braces that each colour fills in,
// "Color(0xFF{RR}{GG}{BB})" or "vec3({r:.3}, {g:.3}, {b:.3})". Compiled once, then formatted
// for every colour without parsing again.
//
// The tokens (names are case-sensitive):
//   {R} {G} {B}           the channels 0 ... 255
//   {RR} {GG} {BB}        the channels as two hex digits, upper case
//   {rr} {gg} {bb}        the same in lower case
//   {r} {g} {b}           the channels 0 ... 1; 3 decimals
//   {h} {s} {l}           HSL as CSS has it: hue in degrees, saturation and lightness in
//                         percent; 0 decimals
//   {hv} {sv} {v}         HSV: hue in degrees (the same as {h}, named so that an HSV template
//                         reads as one set), saturation and value in percent; 0 decimals
//   {okl} {okc} {okh}     OKLCH: lightness in percent, 2 decimals; chroma, 4; hue, 2
//   {labl} {laba} {labb}  CIE Lab relative to D50, as CSS lab(): 2 decimals each
// Every token but the 0 ... 255 and hex channels takes ":.N" for N decimals, 0 to 6:
// "{r:.2}", "{h:.1}". Numbers are rounded half away from zero and written with all N
// decimals, as code expects; a hue that rounds to 360 is written 0; a grey's hue is 0.
// "{{" and "}}" are literal braces.
class ColourTemplate
{
public:
    struct Error
    {
        qsizetype position = 0; // 0-based, in UTF-16 units of the text
        QString message;        // short, translated
    };

    // Formats every colour as "".
    ColourTemplate() = default;

    // The template, or the first error in the text.
    static std::variant<ColourTemplate, Error> compile(QStringView text);

    QString format(COLORREF colour) const;
    // Appends the text of the colour: one buffer serves a whole list of colours.
    void appendTo(QString &out, COLORREF colour) const;

    // What a token stands for; Literal is text between tokens.
    enum class Value : quint8
    {
        Literal,
        R,
        G,
        B,
        HexUpperR,
        HexUpperG,
        HexUpperB,
        HexLowerR,
        HexLowerG,
        HexLowerB,
        FloatR,
        FloatG,
        FloatB,
        HslH,
        HslS,
        HslL,
        HsvH,
        HsvS,
        HsvV,
        OklchL,
        OklchC,
        OklchH,
        LabL,
        LabA,
        LabB,
    };

private:
    struct Piece
    {
        Value value = Value::Literal;
        quint8 decimals = 0;
        qsizetype literalStart = 0; // a literal's text in m_literals
        qsizetype literalLength = 0;
    };

    QString m_literals;
    std::vector<Piece> m_pieces;
    quint8 m_spaces = 0; // the colour spaces the tokens read, computed once per colour
};
