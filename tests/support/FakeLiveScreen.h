/*
 * Keeps a start request apart from its outcome: start() only logs the token, and running turns
 * true when the test calls answerStarted(). It turns false through either stop(), which emits
 * nothing, or answerStopped(). The reader and watcher it hands out are members and live as long as
 * this object.
 */
#pragma once

#include "FakeScreenReader.h"
#include "FakeScreenWatcher.h"
#include "platform/LiveScreen.h"

#include <QStringList>

// A screen share the test answers for: it records what was asked and emits what the test
// says the desktop did.
class FakeLiveScreen : public LiveScreen
{
    Q_OBJECT
public:
    using LiveScreen::LiveScreen;

    ScreenReader &reader() override { return m_reader; }
    ScreenWatcher &watcher() override { return m_watcher; }
    void probe() override { ++probes; }
    void start(const QString &restoreToken) override { startTokens.append(restoreToken); }
    void stop() override
    {
        ++stops;
        running = false;
    }
    bool isRunning() const override { return running; }

    void answerAvailability(bool available, const QString &reason = {})
    {
        emit availabilityKnown(available, reason);
    }
    void answerStarted(const QString &token)
    {
        // Set before the signal, so a slot that asks isRunning() gets the new state.
        running = true;
        emit started(token);
    }
    void answerStopped(const QString &message, bool refused)
    {
        running = false;
        emit stopped(message, refused);
    }

    int probes = 0;
    int stops = 0;
    bool running = false;
    QStringList startTokens;

private:
    FakeScreenReader m_reader;
    FakeScreenWatcher m_watcher;
};
