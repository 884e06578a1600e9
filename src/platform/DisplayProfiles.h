#pragma once

#include <QByteArray>
#include <QObject>
#include <QPoint>

// The ICC profiles the desktop announces for its monitors, as raw bytes for a conversion of
// sampled values to sRGB. Each window system announces them its own way.
class DisplayProfiles : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The profile of the monitor that holds devicePoint (device pixels of the whole desktop);
    // empty when that monitor has none or no monitor holds the point. While a profile stays
    // the same, the same shared bytes come back (QByteArray::isSharedWith), so a caller can
    // tell a new profile from a repeat without comparing them.
    virtual QByteArray profileAt(QPoint devicePoint) = 0;

signals:
    // A profile or the monitors may have changed; profileAt() gives the new bytes.
    void changed();
};

// A desktop that announces no profiles (as yet, Wayland's).
class NoDisplayProfiles : public DisplayProfiles
{
public:
    using DisplayProfiles::DisplayProfiles;
    QByteArray profileAt(QPoint) override { return {}; }
};
