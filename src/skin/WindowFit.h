#pragma once

#include <QRect>

class QString;
class QWidget;

// Where the program's windows open, and how wide a framed one must be.

// The area of the screen window is on that windows may take (without the desktop's panels),
// in Qt's pixels: the primary screen's while window is on none.
QRect screenAreaOf(const QWidget *window);

// Moves window by the least distance that puts its frame wholly on anchor's screen: a dialog
// centred on a main window near a screen's edge would otherwise open partly off it. A window
// not yet shown keeps room for a usual frame, which the window manager adds only then.
void keepOnScreenOf(QWidget *window, const QWidget *anchor);

// Before a dialog first shows: centred on owner's window, wholly on its screen.
void placeCentredOn(QWidget *dialog, const QWidget *owner);

// The least width at which a window manager shows a window title whole: the title in the
// desktop's bold title font beside room for the icon and three buttons of a title bar.
int widthForTitle(const QString &title);
