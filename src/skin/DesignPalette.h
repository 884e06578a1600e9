#pragma once

#include <QPalette>

// The skinned windows' own colours, light as designed, whatever palette the desktop or the
// style gives: a skin that took the desktop's text colours over its own pictures and fills
// would draw white on white under a dark theme.
QPalette designPalette();
