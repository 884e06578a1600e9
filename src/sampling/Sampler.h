#pragma once

#include "CaptureSource.h"
#include "colour/TemplateFormats.h"
#include "core/Colorref.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

class DisplayProfiles;
class ManagedColour;
class QAction;
class QLabel;
class ScreenReader;
class ScreenWatcher;
class StatusText;

// The live sampler: while the hot-key method is on, it reads the pixel under the pointer,
// draws the magnifier and writes the coordinates and the value text. With an event-driven
// watcher it samples when the watcher reports a change, at most once per display frame,
// and sleeps while nothing changes; otherwise it samples every display frame. It owns the
// colour of the last sample, and a capture of any kind commits that colour through
// colourCaptured.
class Sampler : public QObject
{
    Q_OBJECT
public:
    // The widgets the sampler alone writes: the texts, the magnifier and its menu items.
    struct Widgets
    {
        StatusText *lab_xy, *lab_rgb;
        QLabel *img_zoom;
        QAction *Mzoom, *M9, *Mnot;
    };

    Sampler(const Widgets &widgets, ScreenReader &screen, QObject *parent = nullptr);
    ~Sampler() override;

    // Before start(); null or a watcher that is not event-driven keeps the per-frame tick.
    void setWatcher(ScreenWatcher *watcher);

    // Starts sampling; it goes on until the sampler is destroyed (resting while the drag
    // method is selected).
    void start();
    // The tick runs only in the hot-key method.
    void setHotkeyMethod(bool hotkeyMethod);
    // The value text's format, combox_rgb's index; outside the formats the text stays.
    void setFormat(int format);
    // The user's templates, the formats after the built-in ones.
    void setTemplateFormats(const TemplateFormats &formats);
    // The square a sample averages: one of SampleSizes device pixels a side; anything else is
    // 1. The magnifier frames it, wider than its zoom where the square needs it.
    void setSampleSize(int size);
    int sampleSize() const { return m_sampleSize; }
    // The value shown for a sample's colour at a device point: the sRGB one while the values
    // are colour-managed, else the colour as it is.
    COLORREF shownColour(QPoint at, COLORREF device);
    // Where the monitors' colour profiles come from, and whether the values are shown as
    // sRGB through them (the magnifier still shows the screen as it is). A value outside
    // sRGB is clipped, and the value text's tool tip says so.
    void setDisplayProfiles(DisplayProfiles *profiles);
    void setColourManaged(bool managed);
    bool colourManaged() const { return m_colourManaged; }

    // The value text of the last sample, as shown.
    QString valueText() const;
    // The colour of the last sample.
    COLORREF currentColour() const { return m_current; }

    // The program moved the pointer itself: a warp that the watcher may never hear of, since
    // a window under the pointer that takes motion keeps it from the root.
    void pointerWarped() { resampleSoon(); }

    // Commits the last sample (the hot key, a swatch's release).
    void capture(CaptureSource source);
    // Samples at a point of the frozen screen and commits it; nothing when the sample fails.
    void captureAt(QPoint at, CaptureSource source);
    // A live drag's move: samples there and reports it through dragSampled.
    void sampleDragAt(QPoint at);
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

    // The shortest time between samples in milliseconds: one display frame of the screen
    // under the pointer.
    int tickInterval() const { return m_frameInterval; }
    static int intervalForRefreshRate(qreal hz);

signals:
    // A tick's sample, for the live swatch.
    void liveSampled(COLORREF c);
    // A live drag's sample, for the dragged swatch.
    void dragSampled(COLORREF c);
    // The one capture path: the list, the mixer and the swatches take it from here.
    void colourCaptured(COLORREF colour, const QString &valueText, CaptureSource source);
    // The magnifier's size changed (on, radius), for the frozen screen's lens.
    void zoomChanged(bool on, int radius);
    // The sample's size changed, for the frozen screen's loupe too.
    void sampleSizeChanged(int size);
    // One line for the hint area: managed values asked for where a monitor has no profile.
    void message(const QString &text);
    // That line is no longer true: the item was turned off, or the monitor has a profile now.
    void messageWithdrawn(const QString &text);

private:
    void drawMagnifierFrom(const QImage &square);
    COLORREF managed(QPoint at, COLORREF device);
    void sayWhyUnmanaged(const QString &why);
    void withdrawWhyUnmanaged();
    void displayProfilesChanged();
    void followScreenRate(QPoint at);
    void followMethod();
    void watcherChanged(bool pointerMayHaveMoved);
    void resampleSoon();
    bool eventDriven() const;

    Widgets m_w;
    ScreenReader &m_screen;
    COLORREF m_current = 0;
    // Polling: the per-frame tick. Event-driven: armed only when a change comes within a
    // frame of the last sample, for the rest of that frame.
    QTimer m_timer;
    int m_frameInterval;
    bool m_started = false;
    ScreenWatcher *m_watcher = nullptr;
    QElapsedTimer m_clock;
    qint64 m_lastSample = -1000;       // on m_clock, ms
    qint64 m_lastMotion = -1000;       // on m_clock, ms
    bool m_pointerMayHaveMoved = true; // since the last sample
    // Where the last sample found the pointer.
    std::optional<QPoint> m_lastPointer;
    bool m_hotkeyMethod = true;
    int m_format = 0;
    TemplateFormats m_formats;
    // The colour and format of the value text on show, once one is.
    std::optional<std::pair<COLORREF, int>> m_shownValue;
    int m_sampleSize = 1;
    std::unique_ptr<ManagedColour> m_managed;
    bool m_colourManaged = false;
    bool m_saidWhyUnmanaged = false; // since the item was last turned on
    QString m_whyUnmanaged;          // said and still true
    bool m_zoomOn = true;
    int m_zoomRadius = 21;

    QRect m_rateScreen; // device rectangle of the screen the tick rate was taken from

    // What was last put on screen, so that a still picture is not painted again.
    QImage m_lastSquare;
    QImage m_zoomPictures[2];
    int m_zoomPicture = 0;
    int m_lastSampleSize = 1;
    qint64 m_zoomKey = 0;
};
