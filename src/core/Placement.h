#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>

// Where a window's frame goes to lie wholly within area, moved the least distance; a frame
// larger than area keeps to its top left edge. Windows that open beside or over the main
// window use it with the main window's screen, so that none opens off it.
inline QPoint PlaceWithin(const QRect &frame, const QRect &area)
{
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}
