#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

// A pattern of one device pixel, each pixel telling where it is: red and green count the
// columns and rows of the window's buffer, blue is a checkerboard.
inline QRgb patternColourAt(QPoint bufferPixel)
{
    return qRgb(bufferPixel.x() % 256, bufferPixel.y() % 256,
                (bufferPixel.x() + bufferPixel.y()) % 2 ? 255 : 0);
}

// Paints the pattern over the whole widget at its buffer's own ratio.
inline void paintPixelPattern(QWidget &widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = patternColourAt({x, y});
    }
    image.setDevicePixelRatio(ratio);
    QPainter(&widget).drawImage(0, 0, image);
}
