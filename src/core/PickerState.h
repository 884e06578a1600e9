#pragma once

#include "ColorList.h"

#include <QString>
#include <array>

class QLabel;
class IniSettings;
class ScreenReader;
class TFormColor;

// The one record of program-wide state behind the main window. Handlers read and
// write its fields directly; part of the state lives in the main window's controls.
struct PickerState
{
    int CurR = 0, CurG = 0, CurB = 0;
    bool ZoomOn = false;
    int ZoomRadius = 0;
    int CurrentSlot = 0;
    int DragSlot = 0;
    std::array<QLabel *, 10> SlotImages{}; // 1 ... 9; [0] unused
    ColorList List;                        // the rows with ListColors/ListFontColors
    int SelectedIndex = 0;
    ScreenReader *ScreenDC = nullptr;
    quint32 HotkeyAtom = 0;
    IniSettings *Settings = nullptr;
    bool VersionNoticePending = false;
    QString NoticeLink;
    TFormColor *PaletteWindow = nullptr;
};
