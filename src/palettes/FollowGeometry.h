#pragma once

#include <QPoint>
#include <QRect>

// Where the palette window sits beside the main window: against the main window's right
// edge when the main window is closer to the left edge of its screen than the palette is
// wide, otherwise against its left edge; top edges level unless the palette would then reach
// below the screen, in which case bottom edges are level. Where that side would take the
// palette off the screen, the other if it fits there, else the side with more room; and the
// palette is always kept wholly on the screen, over the main window if it must (a small
// screen at a large scale).
// mainBounds and paletteBounds are outer (frame) bounds, screen the area of the main
// window's screen, all in the same pixels.
QPoint FollowPosition(const QRect &mainBounds, const QRect &paletteBounds, const QRect &screen);

// Horizontal place the menu command gives the palette before the follow rule takes over:
// left of the main window when the main window's left edge is strictly past the middle
// of its screen (compared as a real number), right of it otherwise.
int MenuOpenLeft(const QRect &mainBounds, int paletteWidth, const QRect &screen);
