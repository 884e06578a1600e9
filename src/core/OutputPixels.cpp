#include "OutputPixels.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ScaleUnits = 120;
constexpr int CursorReach = 48;

// Whether a side of device pixels at this scale comes out as the logical side, rounded or cut.
bool givesSide(int device, int logical, qreal scale)
{
    const qreal exact = device / scale;
    constexpr qreal slack = 1e-9;
    return exact > logical - 0.5 - slack && exact < logical + 1 - slack;
}

} // namespace

QPoint devicePixelUnder(QPointF logical, const OutputPixels &output)
{
    const QPointF inside = (logical - output.logicalOrigin) * output.scale;
    const int x = int(std::clamp(std::floor(inside.x()), 0.0, qreal(output.device.width() - 1)));
    const int y = int(std::clamp(std::floor(inside.y()), 0.0, qreal(output.device.height() - 1)));
    return output.device.topLeft() + QPoint(x, y);
}

QPointF logicalCentreOf(QPoint device, const OutputPixels &output)
{
    const QPointF inside = QPointF(device - output.device.topLeft()) + QPointF(0.5, 0.5);
    return output.logicalOrigin + inside / output.scale;
}

qreal outputScale(QSize device, QSize logical)
{
    if (device.isEmpty() || logical.isEmpty())
        return 1;
    const qreal ratio = qreal(device.width()) / logical.width();
    // The scales that give the logical width lie between device / (logical + 1) and
    // device / (logical - 0.5): a few units of 1/120 at most.
    const int low = int(std::floor(ScaleUnits * device.width() / (logical.width() + 1.0)));
    const int high =
        int(std::ceil(ScaleUnits * device.width() / std::max(logical.width() - 0.5, 0.5)));
    if (high - low > ScaleUnits)
        return ratio; // a logical side of a pixel or two, which no output has
    qreal best = 0;
    for (int units = std::max(low, 1); units <= high; ++units) {
        const qreal scale = qreal(units) / ScaleUnits;
        if (givesSide(device.width(), logical.width(), scale) &&
            givesSide(device.height(), logical.height(), scale) &&
            (best == 0 || std::abs(scale - ratio) < std::abs(best - ratio)))
            best = scale;
    }
    return best > 0 ? best : ratio;
}

QPoint correspondingPixel(QPoint at, QSize from, QSize to)
{
    if (from.isEmpty() || to.isEmpty())
        return at;
    const auto side = [](int v, int fromSide, int toSide) {
        const int mapped = int(std::floor((v + 0.5) * toSide / fromSide));
        return std::clamp(mapped, 0, toSide - 1);
    };
    return {side(at.x(), from.width(), to.width()), side(at.y(), from.height(), to.height())};
}

bool mayShowCursor(QPoint pixel, QPoint pointer, qreal scale)
{
    const int reach = int(std::ceil(CursorReach * scale));
    const QPoint off = pixel - pointer;
    return std::abs(off.x()) <= reach && std::abs(off.y()) <= reach;
}
