#pragma once

#include <QObject>

// Pointer motion over this program's own windows, from Qt's events: what a watcher of the
// desktop may not see (a grab, a warp, a window that covers the screen). Reported once the
// window has handled the motion, so that what it learnt of the pointer is what a sample reads;
// motions before the report are one report.
class OwnWindowMotion : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // While not listening, no event of the program passes through here.
    void setListening(bool on);

signals:
    void moved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_listening = false;
    bool m_reportDue = false;
};
