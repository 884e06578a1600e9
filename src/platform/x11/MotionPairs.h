#pragma once

#include <QtGlobal>

// One motion of a device reaches the root window twice: as a raw event and, where no window
// takes it first, as a plain one, both stamped with the motion's server time, and not
// always in the same read. Told apart from the next motion, the second of the pair costs
// no sample of its own.
class MotionPairs
{
public:
    // True unless the event is the other half of the motion before it.
    bool isNewMotion(quint32 serverTime, bool raw);

private:
    bool m_any = false;
    quint32 m_time = 0;
    bool m_raw = false;
};
