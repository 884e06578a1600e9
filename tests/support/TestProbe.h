#pragma once

#include <QElapsedTimer>
#include <QJsonArray>
#include <QObject>
#include <QString>

class TFormGetcolor;

// For the end-to-end tests: with COLVANE_TEST_PROBE=<file> in the environment the
// program keeps a JSON snapshot of what its main window shows in that file, so a test
// can read texts that are not on the clipboard or in a file. Off unless asked for.
// It also measures how late the event loop answers: "stalls" lists the latest gaps of
// more than StallReportMs beyond a 10 ms timer, each as [wall-clock ms, gap ms].
class TestProbe : public QObject
{
    Q_OBJECT
public:
    static void attachIfRequested(TFormGetcolor &window);

    static constexpr int StallReportMs = 5;

private:
    TestProbe(TFormGetcolor &window, QString path);
    void write();
    void measureLoop();

    TFormGetcolor &m_window;
    QString m_path;
    QByteArray m_last;
    QElapsedTimer m_sinceBeat;
    QJsonArray m_stalls;
};
