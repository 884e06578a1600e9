#pragma once

#include <QObject>
#include <QString>

class ScreenReader;
class ScreenWatcher;

// A live picture of the desktop that the program has to ask the desktop for, and the user
// may refuse or take back (on Wayland, a screen share through the desktop portal). While
// it runs, reader() follows the screen and the pointer and watcher() reports each change;
// otherwise reader() answers nothing and watcher() stays silent.
class LiveScreen : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual ScreenReader &reader() = 0;
    virtual ScreenWatcher &watcher() = 0;

    // Asks whether this desktop can share its screen with the pointer's position; the
    // answer comes through availabilityKnown.
    virtual void probe() = 0;
    // restoreToken: what an earlier started() handed out, so that the desktop need not
    // ask the user again; empty for the first time.
    virtual void start(const QString &restoreToken) = 0;
    // Ends the share; no stopped() follows.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;

signals:
    // reason says why not, in one line, when available is false.
    void availabilityKnown(bool available, const QString &reason);
    // The share runs; restoreToken is to be kept for the next start (empty: keep none).
    void started(const QString &restoreToken);
    // The share ended or never began, not at the program's request. message is one line
    // for the user; refused: the user said no or took the share back, rather than
    // something failing.
    void stopped(const QString &message, bool refused);
};
