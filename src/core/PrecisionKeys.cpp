/*
 * Maps a key press to a pixel move or a take, keeping no state between presses.
 */
#include "PrecisionKeys.h"

PrecisionKey PrecisionKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    using Action = PrecisionKey::Action;
    // The pad's arrows and Enter count as the others.
    const Qt::KeyboardModifiers plain = modifiers & ~Qt::KeypadModifier;
    // Ctrl, Alt or Meta, even together with Shift, leaves the key without an action.
    if (plain != Qt::NoModifier && plain != Qt::ShiftModifier)
        return {};
    const int stride = plain == Qt::ShiftModifier ? 10 : 1;
    switch (key) {
    case Qt::Key_Left:
        return {Action::Move, {-stride, 0}};
    case Qt::Key_Right:
        return {Action::Move, {stride, 0}};
    case Qt::Key_Up:
        return {Action::Move, {0, -stride}};
    case Qt::Key_Down:
        return {Action::Move, {0, stride}};
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Shift only lengthens moves, so Shift+Enter does nothing.
        return plain == Qt::NoModifier ? PrecisionKey{Action::Take, {}} : PrecisionKey{};
    default:
        return {};
    }
}
