#pragma once

#include "platform/TerminationSignals.h"

#include <QObject>

class QDialog;
class QWidget;

// A termination signal (a logout, kill, Ctrl+C) ends the program whatever is open: the main
// window closes the ordinary way, so its settings are written, every dialog is closed as it
// is or as it shows, and the loops of dialogs, menus and drags end with the program's. No
// one is there to read a message box then: what it says goes to standard error.
class SignalShutdown : public QObject
{
public:
    explicit SignalShutdown(QWidget &window, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void shutDown();
    void dismiss(QDialog *dialog);

    QWidget &m_window;
    TerminationSignals m_signals;
    bool m_ending = false;
};
