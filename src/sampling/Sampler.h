#pragma once

#include "core/Colorref.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <optional>

class QAction;
class QLabel;
class ScreenReader;
struct PickerState;

// The live sampler: while the hot-key method is on, every display frame reads the pixel
// under the pointer, draws the magnifier and writes the coordinates and the value text.
class Sampler : public QObject
{
    Q_OBJECT
public:
    // The widgets the sampler alone writes: the texts, the magnifier and its menu items.
    struct Widgets
    {
        QLabel *lab_xy, *lab_rgb, *img_zoom;
        QAction *Mzoom, *M9, *Mnot;
    };

    Sampler(const Widgets &widgets, PickerState &state, ScreenReader &screen,
            QObject *parent = nullptr);

    // Starts the tick; it runs until the sampler is destroyed (resting while the drag
    // method is selected).
    void start();
    // The tick runs only in the hot-key method.
    void setHotkeyMethod(bool hotkeyMethod);
    // The value text's format, combox_rgb's index; outside the formats the text stays.
    void setFormat(int format);

    // The value text of the last sample, as shown.
    QString valueText() const;
    // A drag's end takes the magnifier's picture away.
    void clearMagnifier();

    // TFormGetcolor: the sampling tick, TimeGetcolor.
    void TimeGetcolorTimer();
    // Reads the square around at and redraws the magnifier from it.
    void DrawMagnifier(QPoint at);
    void ShowSample(QPoint at, COLORREF c);
    // TFormGetcolor: 设置 → 放大 → 3倍 / 9倍 / 禁止.
    void MzoomClick(QAction *item);

    // One sample at a point: a single screen read, the magnifier when it is on, then
    // ShowSample. The drag capture's moves use it too. Every failure is swallowed;
    // returns nothing when the sample did not complete.
    std::optional<COLORREF> sampleAt(QPoint at);

    bool zoomOn() const { return m_zoomOn; }
    int zoomRadius() const { return m_zoomRadius; }

    // The tick period in milliseconds: one display frame of the screen under the pointer.
    int tickInterval() const { return m_timer.interval(); }
    static int intervalForRefreshRate(qreal hz);

signals:
    // A tick's sample, for the live swatch.
    void liveSampled(COLORREF c);

private:
    void drawMagnifierFrom(const QImage &square);
    void followScreenRate(QPoint at);
    void followMethod();

    Widgets m_w;
    PickerState &m_state;
    ScreenReader &m_screen;
    QTimer m_timer;
    bool m_started = false;
    bool m_hotkeyMethod = true;
    int m_format = 0;
    bool m_zoomOn = true;
    int m_zoomRadius = 21;

    QRect m_rateScreen; // device rectangle of the screen the tick rate was taken from

    // What was last put on screen, so that a still picture is not painted again.
    QImage m_lastSquare;
    qint64 m_zoomKey = 0;
};
