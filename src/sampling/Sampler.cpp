#include "Sampler.h"

#include "ExColor.h"
#include "Magnifier.h"
#include "PickerState.h"
#include "ScreenReader.h"
#include "ScreenWatcher.h"
#include "ui_TFormGetcolor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace {

constexpr qreal DefaultRefreshRate = 60;
constexpr int SwatchSide = 20;

QString rgbText(int r, int g, int b)
{
    return QString::number(r) % QLatin1Char(',') % QString::number(g) % QLatin1Char(',') %
           QString::number(b);
}

void setTextIfChanged(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

Sampler::Sampler(Ui::TFormGetcolor &ui, PickerState &state, QObject *parent)
    : QObject(parent), m_ui(ui), m_state(state),
      m_frameInterval(intervalForRefreshRate(DefaultRefreshRate))
{
    m_clock.start();
    // A 1 ms timer here would tick ~900 times a second; one frame is all the eye sees.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_frameInterval);
    connect(&m_timer, &QTimer::timeout, this, &Sampler::TimeGetcolorTimer);
    // A tick in the drag method does nothing, so the timer rests meanwhile: each wakeup
    // costs about as much as the sampling itself.
    connect(m_ui.Mhotkey, &QAction::toggled, this, &Sampler::followMethod);

    for (QAction *item : {m_ui.Mzoom, m_ui.M9, m_ui.Mnot})
        connect(item, &QAction::triggered, this, [this, item] { MzoomClick(item); });
    connect(m_ui.Button1, &QPushButton::clicked, this, &Sampler::Button1Click);
    // activated: only the user's choice rewrites the texts, not a selection made in code.
    connect(m_ui.combox_rgb, &QComboBox::activated, this, &Sampler::combox_rgbChange);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // A monitor that comes or goes may change the rate under the pointer.
        connect(app, &QGuiApplication::screenAdded, this, [this] { m_rateScreen = QRect(); });
        connect(app, &QGuiApplication::screenRemoved, this, [this] { m_rateScreen = QRect(); });
    }
}

int Sampler::intervalForRefreshRate(qreal hz)
{
    if (!(hz >= 10 && hz <= 1000))
        hz = DefaultRefreshRate;
    // Never below 4 ms, whatever a screen claims.
    return std::max(4, int(1000 / hz));
}

void Sampler::setWatcher(ScreenWatcher *watcher)
{
    if (m_watcher)
        disconnect(m_watcher, nullptr, this, nullptr);
    m_watcher = watcher;
    if (m_watcher)
        connect(m_watcher, &ScreenWatcher::changed, this, &Sampler::watcherChanged);
    m_timer.setSingleShot(eventDriven());
    followMethod();
}

bool Sampler::eventDriven() const
{
    return m_watcher && m_watcher->isEventDriven();
}

void Sampler::start()
{
    m_started = true;
    followMethod();
}

void Sampler::followMethod()
{
    const bool on = m_started && m_ui.Mhotkey->isChecked();
    if (!eventDriven()) {
        if (on)
            m_timer.start(m_frameInterval);
        else
            m_timer.stop();
        return;
    }
    m_watcher->setActive(on);
    m_timer.stop();
    if (on) {
        // Whatever moved while the watcher was not listening: one sample as soon as the
        // start-up or the menu is done.
        m_pointerMayHaveMoved = true;
        m_lastSample = m_clock.elapsed();
        m_timer.start(0);
    }
}

void Sampler::watcherChanged(bool pointerMayHaveMoved)
{
    if (pointerMayHaveMoved)
        m_pointerMayHaveMoved = true;
    if (m_timer.isActive())
        return; // a sample is due within this frame anyway
    // A frame counts from when its sample was due, not from when a late timer got round to
    // it: that lateness would otherwise hold every sample part of a frame behind the motion.
    const qint64 now = m_clock.elapsed();
    const qint64 due = m_lastSample + m_frameInterval;
    if (now >= due) {
        m_lastSample = now;
        TimeGetcolorTimer();
    } else {
        m_lastSample = due;
        m_timer.start(int(due - now));
    }
}

void Sampler::followScreenRate(QPoint at)
{
    if (m_rateScreen.contains(at))
        return;
    qreal hz = DefaultRefreshRate;
    m_rateScreen = QRect(at, QSize(1, 1));
    for (QScreen *screen : QGuiApplication::screens()) {
        // Qt keeps a screen's native top-left and divides only its size by the ratio.
        const QRect g = screen->geometry();
        const QRect device(g.topLeft(), g.size() * screen->devicePixelRatio());
        if (device.contains(at)) {
            hz = screen->refreshRate();
            m_rateScreen = device;
            break;
        }
    }
    m_frameInterval = intervalForRefreshRate(hz);
    if (!eventDriven() && m_frameInterval != m_timer.interval())
        m_timer.setInterval(m_frameInterval);
}

void Sampler::TimeGetcolorTimer()
{
    if (!m_ui.Mhotkey->isChecked())
        return;
    if (!m_state.ScreenDC)
        return;
    if (eventDriven()) {
        // After a report of pixels only, the square last read is the one to read again.
        m_state.ScreenDC->setReadAhead(!m_pointerMayHaveMoved);
        m_pointerMayHaveMoved = false;
    }
    std::optional<QPoint> at;
    try {
        at = m_state.ScreenDC->pointerPosition();
    } catch (...) {
        return;
    }
    if (!at)
        return;
    followScreenRate(*at);
    const int slot = m_state.CurrentSlot;
    sampleAt(*at, slot >= 1 && slot <= 9 ? m_state.SlotImages[size_t(slot)] : nullptr);
}

bool Sampler::sampleAt(QPoint at, QLabel *swatch)
{
    ScreenReader *screen = m_state.ScreenDC;
    if (!screen)
        return false;
    try {
        const int radius = m_state.ZoomRadius;
        const bool zoom = m_state.ZoomOn && radius > 0;
        if (m_watcher)
            m_watcher->setAreaOfInterest(
                zoom ? QRect(at - QPoint(radius, radius), QSize(2 * radius, 2 * radius))
                     : QRect(at, QSize(1, 1)));
        COLORREF c = 0;
        if (zoom) {
            // One read serves both: the pointer's pixel is the centre of the square.
            const QImage square = screen->square(at, radius);
            if (square.isNull())
                return false;
            const QRgb p = square.pixel(radius, radius);
            c = RGB(qRed(p), qGreen(p), qBlue(p));
            drawMagnifierFrom(square);
        } else {
            const std::optional<QRgb> p = screen->pixel(at);
            if (!p)
                return false;
            c = RGB(qRed(*p), qGreen(*p), qBlue(*p));
        }
        ShowSample(at, c, swatch);
        return true;
    } catch (...) {
        return false;
    }
}

void Sampler::DrawMagnifier(QPoint at)
{
    if (!m_state.ScreenDC || m_state.ZoomRadius <= 0)
        return;
    const QImage square = m_state.ScreenDC->square(at, m_state.ZoomRadius);
    if (!square.isNull())
        drawMagnifierFrom(square);
}

void Sampler::drawMagnifierFrom(const QImage &square)
{
    // The label may have lost the picture meanwhile (a drag's end removes it).
    if (square == m_lastSquare && m_ui.img_zoom->pixmap().cacheKey() == m_zoomKey)
        return;
    m_lastSquare = square;
    m_ui.img_zoom->setPixmap(QPixmap::fromImage(Magnifier::render(square)));
    m_zoomKey = m_ui.img_zoom->pixmap().cacheKey();
}

void Sampler::ShowSample(QPoint at, COLORREF c, QLabel *swatch)
{
    if (swatch && !(swatch == m_lastSwatch && c == m_lastSwatchColour &&
                    swatch->pixmap().cacheKey() == m_swatchKey)) {
        QPixmap picture(SwatchSide, SwatchSide);
        picture.fill(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
        swatch->setPixmap(picture);
        m_lastSwatch = swatch;
        m_lastSwatchColour = c;
        m_swatchKey = swatch->pixmap().cacheKey();
    }

    m_state.CurR = GetRValue(c);
    m_state.CurG = GetGValue(c);
    m_state.CurB = GetBValue(c);

    const int format = m_ui.combox_rgb->currentIndex();
    if (format >= FormatRGB && format <= FormatHSV)
        setTextIfChanged(
            m_ui.lab_rgb,
            RGBTextToValueText(rgbText(m_state.CurR, m_state.CurG, m_state.CurB), format));
    setTextIfChanged(m_ui.lab_xy, QLatin1Char('[') % QString::number(at.x()) % QLatin1String(", ") %
                                      QString::number(at.y()) % QLatin1Char(']'));
}

void Sampler::MzoomClick(QAction *item)
{
    item->setChecked(true);
    if (item == m_ui.Mzoom) {
        m_state.ZoomOn = true;
        m_state.ZoomRadius = 21;
    } else if (item == m_ui.M9) {
        m_state.ZoomOn = true;
        m_state.ZoomRadius = 7;
    } else if (item == m_ui.Mnot) {
        m_state.ZoomOn = false;
        m_ui.img_zoom->clear();
        m_lastSquare = QImage();
        m_zoomKey = 0;
    }
}

void Sampler::Button1Click()
{
    // An empty selection copies nothing, so the clipboard keeps what it held.
    m_ui.edt_rgb->selectAll();
    m_ui.edt_rgb->copy();
}

void Sampler::combox_rgbChange()
{
    ColorList &list = m_state.List;
    const int n = list.count();
    if (n == 0)
        return;
    const int format = m_ui.combox_rgb->currentIndex();
    if (format < 0)
        return;
    // SelectedIndex outlives a clear or a shorter file: read only entries that exist.
    if (list.hasRow(m_state.SelectedIndex))
        m_ui.edt_rgb->setText(ColorToValueText(list.colorOfRow(m_state.SelectedIndex), format));
    for (int row = 0; row < n; ++row)
        list.setRowText(row, ColorToValueText(list.colorOfRow(row), format));
}
