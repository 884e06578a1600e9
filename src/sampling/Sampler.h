#pragma once

#include "Colorref.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

class QAction;
class QLabel;
class ScreenWatcher;
struct PickerState;
namespace Ui {
class TFormGetcolor;
}

// The live sampler: while the hot-key method is on, it reads the pixel under the pointer,
// draws the magnifier, paints the live swatch and writes the texts. With an event-driven
// watcher it samples when the watcher reports a change, at most once per display frame,
// and sleeps while nothing changes; otherwise it samples every display frame.
class Sampler : public QObject
{
    Q_OBJECT
public:
    Sampler(Ui::TFormGetcolor &ui, PickerState &state, QObject *parent = nullptr);

    // Before start(); null or a watcher that is not event-driven keeps the per-frame tick.
    void setWatcher(ScreenWatcher *watcher);

    // Starts sampling; it goes on until the sampler is destroyed (resting while the drag
    // method is selected).
    void start();

    void TimeGetcolorTimer();
    // Reads the square around at and redraws the magnifier from it.
    void DrawMagnifier(QPoint at);
    void ShowSample(QPoint at, COLORREF c, QLabel *swatch);
    void MzoomClick(QAction *item);
    void Button1Click();
    void combox_rgbChange();

    // One sample at a point: a single screen read, the magnifier when it is on, then
    // ShowSample into swatch. The drag capture's moves use it too. Every failure is
    // swallowed; returns false when the sample did not complete.
    bool sampleAt(QPoint at, QLabel *swatch);

    // The shortest time between samples in milliseconds: one display frame of the screen
    // under the pointer.
    int tickInterval() const { return m_frameInterval; }
    static int intervalForRefreshRate(qreal hz);

private:
    void drawMagnifierFrom(const QImage &square);
    void followScreenRate(QPoint at);
    void followMethod();
    void watcherChanged(bool pointerMayHaveMoved);
    bool eventDriven() const;

    Ui::TFormGetcolor &m_ui;
    PickerState &m_state;
    // Polling: the per-frame tick. Event-driven: armed only when a change comes within a
    // frame of the last sample, for the rest of that frame.
    QTimer m_timer;
    int m_frameInterval;
    bool m_started = false;
    ScreenWatcher *m_watcher = nullptr;
    QElapsedTimer m_clock;
    qint64 m_lastSample = -1000;       // on m_clock, ms
    bool m_pointerMayHaveMoved = true; // since the last sample

    QRect m_rateScreen; // device rectangle of the screen the tick rate was taken from

    // What was last put on screen, so that a still picture is not painted again.
    QImage m_lastSquare;
    qint64 m_zoomKey = 0;
    QLabel *m_lastSwatch = nullptr;
    COLORREF m_lastSwatchColour = 0;
    qint64 m_swatchKey = 0;
};
