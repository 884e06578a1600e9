#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where the main window opens. A stored place off every screen (another monitor once, or a
// hand-edited file) would leave the window out of reach, or a sliver of it that cannot be
// taken hold of: it counts only while the caption bar, all its height and half its width,
// lies on one screen.
namespace WindowPlacement {

// stored where that keeps the caption bar (width × captionHeight at its top left) within
// reach on one of screens, else fallback. Any two ints are a stored place.
QPoint placed(QPoint stored, QPoint fallback, int width, int captionHeight,
              const QList<QRect> &screens);

} // namespace WindowPlacement
