#include "WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

namespace {

// Edges in 64 bits: a stored place near the ends of int would overflow them.
struct Span
{
    qint64 from = 0;
    qint64 to = 0; // just past the last pixel
};

qint64 overlap(Span a, Span b)
{
    return std::max<qint64>(0, std::min(a.to, b.to) - std::max(a.from, b.from));
}

bool withinReach(QPoint at, int width, int captionHeight, const QRect &screen)
{
    const Span across{at.x(), qint64(at.x()) + width};
    const Span down{at.y(), qint64(at.y()) + captionHeight};
    const Span screenAcross{screen.x(), qint64(screen.x()) + screen.width()};
    const Span screenDown{screen.y(), qint64(screen.y()) + screen.height()};
    return overlap(down, screenDown) >= captionHeight && 2 * overlap(across, screenAcross) >= width;
}

} // namespace

QPoint placed(QPoint stored, QPoint fallback, int width, int captionHeight,
              const QList<QRect> &screens)
{
    const bool reachable = std::any_of(screens.begin(), screens.end(), [&](const QRect &screen) {
        return withinReach(stored, width, captionHeight, screen);
    });
    return reachable ? stored : fallback;
}

} // namespace WindowPlacement
