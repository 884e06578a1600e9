#pragma once

#include <QPoint>
#include <Qt>

// The keys that aim at one device pixel where a hand on the mouse cannot be that exact: an
// arrow moves the point one pixel, ten with Shift; Enter or Space takes the pixel.
struct PrecisionKey
{
    enum class Action
    {
        None,
        Move,
        Take,
    };
    Action action = Action::None;
    QPoint step; // device pixels, for Move
};

PrecisionKey PrecisionKeyFor(int key, Qt::KeyboardModifiers modifiers);
