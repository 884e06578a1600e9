/*
 * Places the palette beside the main window by arithmetic on their bounds alone.
 */
#include "FollowGeometry.h"

QPoint FollowPosition(const QRect &mainBounds, const QRect &paletteBounds, int screenHeight)
{
    // For a palette 200 wide, a main window at 100 and 300 wide gives 400, while one at 250 gives
    // 50.
    const int left = mainBounds.left() < paletteBounds.width()
                         ? mainBounds.left() + mainBounds.width()
                         : mainBounds.left() - paletteBounds.width();
    const int top = screenHeight - paletteBounds.height() < mainBounds.top()
                        ? mainBounds.top() + mainBounds.height() - paletteBounds.height()
                        : mainBounds.top();
    return {left, top};
}

int MenuOpenLeft(const QRect &mainBounds, int paletteWidth, int screenWidth)
{
    return double(mainBounds.left()) > double(screenWidth) / 2.0
               ? mainBounds.left() - paletteWidth
               : mainBounds.left() + mainBounds.width();
}
