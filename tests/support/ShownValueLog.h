#pragma once

#include <QFile>
#include <QObject>
#include <QString>

class StatusText;
class ScreenWatcher;

// For the benchmarks' latency: with COLVANE_TEST_SHOWN=<file> in the environment, each paint
// of a new text in the coordinates label is appended to the file as "<ns> shown <text>", and
// each report of the screen watcher as "<ns> frame", in CLOCK_MONOTONIC nanoseconds, the
// clock of the pointer drivers' own stamps. Off unless asked for.
class ShownValueLog : public QObject
{
    Q_OBJECT
public:
    static void attachIfRequested(StatusText &coordinates, ScreenWatcher *watcher);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ShownValueLog(StatusText &coordinates, ScreenWatcher *watcher, const QString &path);
    void append(const QByteArray &what);

    StatusText &m_coordinates;
    QFile m_file;
    QString m_lastShown;
};
