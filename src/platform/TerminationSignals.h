#pragma once

#include <QObject>

// Turns SIGTERM and SIGINT into a Qt signal delivered on the GUI thread, so that a
// terminal's Ctrl+C or a session logout closes the program the ordinary way.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();
};
