#pragma once

#include <QLabel>

class QPixmap;

// A picture that covers every pixel of its label (the magnifier, a swatch) makes the label
// opaque, so that Qt paints nothing beneath it (the window, the picture under the swatches)
// when only the picture changes. Such labels get and lose their pictures only through these:
// a label left opaque without its picture would keep the last one on the screen.
void showCoveringPicture(QLabel *label, const QPixmap &picture);
void clearCoveringPicture(QLabel *label);

// A label whose picture changes with every sample: while the picture covers it, it is drawn
// as it is, without the alignment, frame and style a label's paint goes through.
class PictureLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
