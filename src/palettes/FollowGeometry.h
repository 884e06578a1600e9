#pragma once

#include <QPoint>
#include <QRect>

// Where the palette window sits beside the main window: against the main window's
// right edge when the main window is closer to the left screen edge than the palette
// is wide, otherwise against its left edge; top edges level unless the palette would
// then reach below the screen, in which case bottom edges are level.
// mainBounds and paletteBounds are outer (frame) bounds in screen pixels.
QPoint FollowPosition(const QRect &mainBounds, const QRect &paletteBounds, int screenHeight);

// Horizontal place the menu command gives the palette before the follow rule takes over:
// left of the main window when the main window's left edge is strictly past the middle
// of the screen (compared as a real number), right of it otherwise.
int MenuOpenLeft(const QRect &mainBounds, int paletteWidth, int screenWidth);
