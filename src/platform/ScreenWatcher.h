#pragma once

#include <QObject>
#include <QRect>

// Tells when what the sampler shows may have changed: the pointer moved, the screen's
// geometry changed, or something was drawn over the area of interest. Between two reports
// nothing the sampler shows can differ, so it need not look. A watcher that cannot tell
// (isEventDriven() false) reports nothing, and its user samples every display frame.
class ScreenWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isEventDriven() const = 0;

    // The device rectangle whose pixels are on show; drawing elsewhere is not reported.
    // Set it before reading the area, so that drawing after the read counts.
    virtual void setAreaOfInterest(const QRect &area) = 0;

    // While inactive nothing is reported, and nothing the watcher listens to wakes the
    // program.
    virtual void setActive(bool active) = 0;

signals:
    // pointerMayHaveMoved false: only pixels of the area changed, so the pointer is where it
    // was and the area last read is worth asking for again at once.
    void changed(bool pointerMayHaveMoved);
};
