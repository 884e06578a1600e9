#pragma once

#include "core/Colorref.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

class QAction;
class QLabel;
struct PickerState;
namespace Ui {
class TFormGetcolor;
}

// The live sampler: while the hot-key method is on, every display frame reads the pixel
// under the pointer, draws the magnifier, paints the live swatch and writes the texts.
class Sampler : public QObject
{
    Q_OBJECT
public:
    Sampler(Ui::TFormGetcolor &ui, PickerState &state, QObject *parent = nullptr);

    // Starts the tick; it runs until the sampler is destroyed (resting while the drag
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

    // The tick period in milliseconds: one display frame of the screen under the pointer.
    int tickInterval() const { return m_timer.interval(); }
    static int intervalForRefreshRate(qreal hz);

private:
    void drawMagnifierFrom(const QImage &square);
    void followScreenRate(QPoint at);
    void followMethod();

    Ui::TFormGetcolor &m_ui;
    PickerState &m_state;
    QTimer m_timer;
    bool m_started = false;

    QRect m_rateScreen; // device rectangle of the screen the tick rate was taken from

    // What was last put on screen, so that a still picture is not painted again.
    QImage m_lastSquare;
    qint64 m_zoomKey = 0;
    QLabel *m_lastSwatch = nullptr;
    COLORREF m_lastSwatchColour = 0;
    qint64 m_swatchKey = 0;
};
