#pragma once

#include <QObject>
#include <QString>

class IniSettings;
class LiveScreen;
class QAction;
class QMenu;

// Live following on Wayland: its menu item, the remembered choice and restore token, and
// the share's faults. The item is off until the desktop says it can; once on, the choice
// holds across runs, and the restore token spares the user the desktop's dialog.
class LiveFollowing : public QObject
{
    Q_OBJECT
public:
    // The menu its item goes into, after the items already there.
    struct Widgets
    {
        QMenu *N1;
    };

    LiveFollowing(const Widgets &widgets, LiveScreen &live, QObject *parent = nullptr);
    ~LiveFollowing() override;

    // Start-up, once the settings are open: asks the desktop, and follows at once when the
    // stored choice says so and the desktop can.
    void start(IniSettings &settings);
    // Shutdown: ends the share (the choice stays as it is).
    void stop();
    bool isFollowing() const;

    static QString menuText();

signals:
    // One line for the hint area.
    void message(const QString &line);

private:
    void onAvailability(bool available, const QString &reason);
    void onToggled(bool on);
    void onStarted(const QString &restoreToken);
    void onStopped(const QString &reason, bool refused);
    void onScreensChanged();
    void startShare(const QString &restoreToken);
    void showChecked(bool on);
    void storeChoice(bool on);

    QAction *m_item;
    LiveScreen &m_live;
    IniSettings *m_settings = nullptr;
    bool m_starting = false;  // between start() and the share's first answer
    bool m_withToken = false; // that start offered the stored token
};
