/*
 * Remembers the last event's time and kind to recognise its other half.
 */
#include "MotionPairs.h"

bool MotionPairs::isNewMotion(quint32 serverTime, bool raw)
{
    const bool otherHalf = m_any && serverTime == m_time && raw != m_raw;
    m_any = true;
    m_time = serverTime;
    m_raw = raw;
    return !otherHalf;
}
