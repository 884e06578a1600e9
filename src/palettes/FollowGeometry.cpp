#include "FollowGeometry.h"

#include "core/Placement.h"

QPoint FollowPosition(const QRect &mainBounds, const QRect &paletteBounds, const QRect &screen)
{
    const int width = paletteBounds.width();
    const int onRight = mainBounds.left() + mainBounds.width();
    const int onLeft = mainBounds.left() - width;
    const bool designedRight = mainBounds.left() - screen.left() < width;
    const auto fits = [&](int left) {
        return left >= screen.left() && left + width <= screen.left() + screen.width();
    };
    int left = designedRight ? onRight : onLeft;
    if (const int other = designedRight ? onLeft : onRight; !fits(left)) {
        // The other side if the palette fits there; else the side with more room, where it
        // covers less of the main window.
        const int roomLeft = mainBounds.left() - screen.left();
        const int roomRight = screen.left() + screen.width() - onRight;
        left = fits(other) ? other : (roomLeft > roomRight ? onLeft : onRight);
    }
    const int top = screen.top() + screen.height() - paletteBounds.height() < mainBounds.top()
                        ? mainBounds.top() + mainBounds.height() - paletteBounds.height()
                        : mainBounds.top();
    return PlaceWithin(QRect(QPoint(left, top), paletteBounds.size()), screen);
}

int MenuOpenLeft(const QRect &mainBounds, int paletteWidth, const QRect &screen)
{
    return double(mainBounds.left() - screen.left()) > double(screen.width()) / 2.0
               ? mainBounds.left() - paletteWidth
               : mainBounds.left() + mainBounds.width();
}
