#pragma once

#include <QByteArray>
#include <QtGlobal>

// Held around the QApplication of `colvane --pick` on Wayland, whose only windows are the
// frozen-screen overlays: what Qt would start for other windows stays unstarted. The
// desktop's name is Qt's again when the scope ends; the rest holds for the process.
class PickApplicationScope
{
public:
    PickApplicationScope();
    ~PickApplicationScope();

private:
    Q_DISABLE_COPY_MOVE(PickApplicationScope)

    bool m_hadDesktop;
    QByteArray m_desktop;
};
