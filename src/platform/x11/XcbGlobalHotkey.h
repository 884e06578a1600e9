#pragma once

#include "platform/GlobalHotkey.h"

#include <QTimer>

#include <memory>

// Global hot keys on X11: passive key grabs on the root window over a connection of our
// own, so it works whichever platform plugin Qt runs on. Each combination is grabbed with
// every Caps Lock / Num Lock variant, as the server matches lock modifiers exactly.
class XcbGlobalHotkey : public GlobalHotkey
{
    Q_OBJECT
public:
    // Connects to the display named by DISPLAY. Without one every registration fails.
    // A key a keyboard change took from us is asked for again this often, until it is ours.
    static constexpr int RetryIntervalMs = 2000;

    explicit XcbGlobalHotkey(QObject *parent = nullptr);
    ~XcbGlobalHotkey() override;

    bool registerHotKey(quint32 id, quint32 modifiers, quint32 virtualKey) override;
    void unregisterHotKey(quint32 id) override;
    QString errorString() const override { return m_error; }
    // Read afresh: the layout may have changed since the last grab.
    std::array<quint32, 4> keySymbols(quint32 nativeScanCode) const override;

private:
    struct Private;

    void readEvents();
    void drainLater();
    void grabLostAgain();

    std::unique_ptr<Private> d;
    QString m_error;
    QTimer m_retry;
};
