#pragma once

#include "ColorList.h"

class IniSettings;

// The state several parts of the main window share. What one part alone uses lives in
// that part's controller.
struct PickerState
{
    // The last sampled colour: the sampler writes it, a capture commits it.
    int CurR = 0, CurG = 0, CurB = 0;
    // The swatch the live colour shows in; each hot-key capture moves on to the next.
    int CurrentSlot = 0;
    ColorList List; // the rows with ListColors/ListFontColors
    // The row the value box shows: a capture, a double click, the format change.
    int SelectedIndex = 0;
    IniSettings *Settings = nullptr;
};
