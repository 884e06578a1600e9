#pragma once

#include <QObject>

// A text that this process keeps on the clipboard until another program takes it. The desktop
// tells of every change of the clipboard, this process's own too, and on Wayland of whatever
// another program offered when a window of ours gets the focus: only losing what was ours
// counts.
class ClipboardHold : public QObject
{
    Q_OBJECT
public:
    explicit ClipboardHold(QObject *parent = nullptr);

    void hold(const QString &text);
    bool isHeld() const { return m_held; }

signals:
    // Another program took the clipboard, or the desktop never gave it to us.
    void released();

private:
    void clipboardChanged();

    bool m_held = false;
};
