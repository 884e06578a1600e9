#pragma once

#include "FrozenScreenReader.h"

#include <QObject>

// Takes one picture of the whole desktop, answering later: exactly one of taken and
// failed follows each take(). failed carries one line that names what is missing or
// refused (and the package that would help, where one would).
class ScreenSnapshot : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void take() = 0;

signals:
    void taken(const FrozenDesktop &desktop);
    void failed(const QString &message);
    // The picture is late because the desktop asks the user first; one line for the user.
    void waiting(const QString &message);
};

// Where each of the application's screens lies in a picture of the virtual desktop in the
// compositor's logical layout (Wayland's): the layout's bounding box scaled to the picture.
QHash<QString, QRect> screenAreasInPicture(QSize pictureSize);

// Where each of the application's screens lies among the monitors' rectangles in device
// pixels (X11's root window). Qt keeps a screen's device top-left and divides only its size by
// its ratio, rounded (1366 at 1.5 is 911): a screen is the monitor that starts at its top-left,
// else its size times the ratio.
QHash<QString, QRect> screenAreasOfMonitors(const QVector<QRect> &monitors);

// One screen's place in the compositor's logical layout and its own size in device pixels.
struct ScreenPlace
{
    QString name;
    QRect logical;
    QSize device;
};

// Where each screen's device pixels lie on a desktop of screens at different scales: its
// top-left where the largest of the screens' exact scales puts the layout's top-left at the
// origin, so that none overlaps another whatever their scales, and its own device size.
QHash<QString, QRect> deviceAreasOfScreens(const QVector<ScreenPlace> &screens);

// One screen's picture at the screen's own scale, and the screen's place in the compositor's
// logical layout.
struct ScreenPicture
{
    QString name;
    QRect logical;
    QImage image;
};

// The desktop of pictures taken screen by screen: each screen's pixels as they are, its
// top-left where the largest of the screens' scales puts the layout, so that none overlaps
// another whatever their scales.
FrozenDesktop desktopOfScreens(const QVector<ScreenPicture> &screens);
