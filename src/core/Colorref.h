#pragma once

#include <QtGlobal>

// A colour as 0x00BBGGRR, red in the low byte: the form every stored colour has.
using COLORREF = quint32;

constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c)
{
    return int(c & 0xFF);
}
constexpr int GetGValue(COLORREF c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c)
{
    return int((c >> 16) & 0xFF);
}
constexpr COLORREF Complement(COLORREF c)
{
    return (~c) & 0xFFFFFF;
}
