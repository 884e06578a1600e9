#pragma once

#include "core/Colorref.h"

#include <QObject>

class QDBusArgument;
class QDBusPendingCallWatcher;

// Desktop notifications through the notification server on the session bus
// (org.freedesktop.Notifications), asked without waiting for the answer: a value text with a
// swatch of its colour. Each one replaces the one before, so that quick captures leave one
// bubble, not a pile.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    // A server that has not answered by then shows nothing.
    static constexpr int ReplyTimeoutMs = 5000;
    static constexpr int SwatchSide = 48;

    using QObject::QObject;

    void notify(const QString &value, COLORREF colour);
    // The image-data hint's picture (iiibiiay: width, height, row stride, alpha, bits per
    // sample, channels, the RGB bytes): the colour inside a grey frame that shows it on any
    // background.
    static QDBusArgument swatchImage(COLORREF colour);

signals:
    // Each notify()'s end, shown or not; never before notify() has returned.
    void finished(bool shown);
    // The first notification that no server shows, in one line for the user.
    void unavailable(const QString &message);

private:
    void answered(QDBusPendingCallWatcher *call);
    void notShown();

    uint m_shownId = 0;
    bool m_saidUnavailable = false;
};
