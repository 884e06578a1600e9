#pragma once

#include <QObject>
#include <QString>

class TFormGetcolor;

// For the end-to-end tests: with COLVANE_TEST_PROBE=<file> in the environment the
// program keeps a JSON snapshot of what its main window shows in that file, so a test
// can read texts that are not on the clipboard or in a file. Off unless asked for.
class TestProbe : public QObject
{
    Q_OBJECT
public:
    static void attachIfRequested(TFormGetcolor &window);

private:
    TestProbe(TFormGetcolor &window, QString path);
    void write();

    TFormGetcolor &m_window;
    QString m_path;
    QByteArray m_last;
};
