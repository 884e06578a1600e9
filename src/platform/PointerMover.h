#pragma once

#include <QPoint>

// Moves the pointer itself, where the desktop lets a program do that: the arrow keys aim the
// live sample one device pixel at a time.
class PointerMover
{
public:
    virtual ~PointerMover() = default;
    // By step device pixels, kept on the screen; done when this returns, so that a read of
    // the pointer after it sees the new place.
    virtual void moveBy(QPoint step) = 0;
};
