#pragma once

#include "DesktopNotifier.h"
#include "core/Colorref.h"

#include <QObject>

class IniSettings;
class QAction;
class QMenu;

// 设置 → 取色通知: a desktop notification of every capture, its value text and a swatch of its
// colour; off until chosen, kept in the settings file when chosen. A desktop without a
// notification server is said once, and captures go on as before.
class CaptureNotice : public QObject
{
    Q_OBJECT
public:
    // The menu its item goes into, after the items already there.
    struct Widgets
    {
        QMenu *N1;
    };

    explicit CaptureNotice(const Widgets &widgets, QObject *parent = nullptr);

    // Start-up: the stored choice, checked; reading it back writes nothing.
    void load(IniSettings &settings);
    bool notifiesCaptures() const;
    // The next capture is notified whatever the item says (`colvane --pick --notify` answered
    // by this window), unless the pick ends without one.
    void notifyNextCapture() { m_notifyNext = true; }
    void forgetNextCapture() { m_notifyNext = false; }
    void captured(COLORREF colour, const QString &text);

signals:
    // One line for the hint area: no notification server.
    void message(const QString &text);
    void writeFailed(const QString &error);

private:
    void onToggled(bool on);

    QAction *m_item;
    DesktopNotifier m_notifier;
    IniSettings *m_settings = nullptr;
    bool m_notifyNext = false;
};
