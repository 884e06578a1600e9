#include "WindowFit.h"

#include "core/Placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

QRect screenAreaOf(const QWidget *window)
{
    const QScreen *screen = window ? window->window()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

namespace {

QFontMetrics titleMetrics()
{
    // The desktop's title bar font where its theme names one, else its general font.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font);
}

// A title bar is about as high as its text and a margin; its buttons are square.
int titleBarHeight(const QFontMetrics &metrics)
{
    return metrics.height() + 8;
}

} // namespace

void keepOnScreenOf(QWidget *window, const QWidget *anchor)
{
    const QRect area = screenAreaOf(anchor);
    if (area.isEmpty())
        return;
    // pos() is the frame's corner: the frame moves as a whole.
    QRect frame = window->frameGeometry();
    if (frame == window->geometry() && !window->windowFlags().testFlag(Qt::FramelessWindowHint))
        frame.adjust(0, 0, 8, titleBarHeight(titleMetrics()) + 4);
    const QPoint within = PlaceWithin(frame, area);
    if (within != frame.topLeft())
        window->move(within);
}

void placeCentredOn(QWidget *dialog, const QWidget *owner)
{
    const QRect around = owner->window()->frameGeometry();
    dialog->move(around.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    keepOnScreenOf(dialog, owner);
}

int widthForTitle(const QString &title)
{
    const QFontMetrics metrics = titleMetrics();
    return metrics.horizontalAdvance(title) + 4 * titleBarHeight(metrics) +
           2 * metrics.averageCharWidth();
}
