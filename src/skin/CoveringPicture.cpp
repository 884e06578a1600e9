/*
 * Keeps a label's opaque flag in step with its picture, and lets PictureLabel paint directly while
 * the flag is set.
 */
#include "CoveringPicture.h"

#include <QPainter>
#include <QPixmap>

void showCoveringPicture(QLabel *label, const QPixmap &picture)
{
    label->setPixmap(picture);
    // All three must hold; the size is compared in logical pixels, so 200 × 200 at ratio 2 covers
    // a 100 × 100 label.
    const bool covers = !picture.hasAlphaChannel() && label->contentsRect() == label->rect() &&
                        picture.deviceIndependentSize().toSize() == label->size();
    label->setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void clearCoveringPicture(QLabel *label)
{
    label->setAttribute(Qt::WA_OpaquePaintEvent, false);
    label->clear();
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap());
}
