/*
 * While listening, filters the application's events and turns mouse moves over its windows into
 * moved(), without consuming them. Moves that arrive before the queued report runs are merged into
 * it.
 */
#include "OwnWindowMotion.h"

#include <QCoreApplication>
#include <QEvent>

void OwnWindowMotion::setListening(bool on)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (on == m_listening || !app)
        return;
    m_listening = on;
    if (on)
        app->installEventFilter(this);
    else
        app->removeEventFilter(this);
}

bool OwnWindowMotion::eventFilter(QObject *watched, QEvent *event)
{
    // The window gets every motion over it, the widgets only with tracking on.
    if (event->type() != QEvent::MouseMove || !watched->isWindowType() || m_reportDue)
        return false;
    m_reportDue = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_reportDue = false;
            // Listening may have been switched off while the report was queued.
            if (m_listening)
                emit moved();
        },
        Qt::QueuedConnection);
    return false;
}
