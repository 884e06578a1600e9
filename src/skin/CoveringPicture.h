#pragma once

class QLabel;
class QPixmap;

// A picture that covers every pixel of its label (the magnifier, a swatch) makes the label
// opaque, so that Qt paints nothing beneath it (the window, the picture under the swatches)
// when only the picture changes. Such labels get and lose their pictures only through these:
// a label left opaque without its picture would keep the last one on the screen.
void showCoveringPicture(QLabel *label, const QPixmap &picture);
void clearCoveringPicture(QLabel *label);
