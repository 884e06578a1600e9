#include "CoveringPicture.h"

#include <QLabel>
#include <QPixmap>

void showCoveringPicture(QLabel *label, const QPixmap &picture)
{
    label->setPixmap(picture);
    const bool covers = !picture.hasAlphaChannel() && label->contentsRect() == label->rect() &&
                        picture.deviceIndependentSize().toSize() == label->size();
    label->setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void clearCoveringPicture(QLabel *label)
{
    label->setAttribute(Qt::WA_OpaquePaintEvent, false);
    label->clear();
}
