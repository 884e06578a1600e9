#pragma once

#include "ColorList.h"

// The colour list and its selection, which the list handlers own and write; the main
// window and the test probe read them.
struct PickerState
{
    ColorList List; // the rows with ListColors/ListFontColors
    // The row the value box shows: a capture, a double click, the format change.
    int SelectedIndex = 0;
};
