#include "Sampler.h"

#include "ExColor.h"
#include "Magnifier.h"
#include "core/PickerState.h"
#include "platform/ScreenReader.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace {

constexpr qreal DefaultRefreshRate = 60;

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

Sampler::Sampler(const Widgets &widgets, PickerState &state, ScreenReader &screen, QObject *parent)
    : QObject(parent), m_w(widgets), m_state(state), m_screen(screen)
{
    // A 1 ms timer here would tick ~900 times a second; one frame is all the eye sees.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(intervalForRefreshRate(DefaultRefreshRate));
    connect(&m_timer, &QTimer::timeout, this, &Sampler::TimeGetcolorTimer);

    for (QAction *item : {m_w.Mzoom, m_w.M9, m_w.Mnot})
        connect(item, &QAction::triggered, this, [this, item] { MzoomClick(item); });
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

void Sampler::start()
{
    m_started = true;
    followMethod();
}

void Sampler::setHotkeyMethod(bool hotkeyMethod)
{
    m_hotkeyMethod = hotkeyMethod;
    followMethod();
}

void Sampler::setFormat(int format)
{
    m_format = format;
}

QString Sampler::valueText() const
{
    return m_w.lab_rgb->text();
}

void Sampler::clearMagnifier()
{
    m_w.img_zoom->clear();
}

void Sampler::followMethod()
{
    // A tick in the drag method does nothing, so the timer rests meanwhile: each wakeup
    // costs about as much as the sampling itself.
    if (m_started && m_hotkeyMethod)
        m_timer.start();
    else
        m_timer.stop();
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
    const int interval = intervalForRefreshRate(hz);
    if (interval != m_timer.interval())
        m_timer.setInterval(interval);
}

void Sampler::TimeGetcolorTimer()
{
    if (!m_hotkeyMethod)
        return;
    std::optional<QPoint> at;
    try {
        at = m_screen.pointerPosition();
    } catch (...) {
        return;
    }
    if (!at)
        return;
    followScreenRate(*at);
    if (const std::optional<COLORREF> c = sampleAt(*at))
        emit liveSampled(*c);
}

std::optional<COLORREF> Sampler::sampleAt(QPoint at)
{
    try {
        COLORREF c = 0;
        if (m_zoomOn && m_zoomRadius > 0) {
            // One read serves both: the pointer's pixel is the centre of the square.
            const QImage square = m_screen.square(at, m_zoomRadius);
            if (square.isNull())
                return std::nullopt;
            const QRgb p = square.pixel(m_zoomRadius, m_zoomRadius);
            c = RGB(qRed(p), qGreen(p), qBlue(p));
            drawMagnifierFrom(square);
        } else {
            const std::optional<QRgb> p = m_screen.pixel(at);
            if (!p)
                return std::nullopt;
            c = RGB(qRed(*p), qGreen(*p), qBlue(*p));
        }
        ShowSample(at, c);
        return c;
    } catch (...) {
        return std::nullopt;
    }
}

void Sampler::DrawMagnifier(QPoint at)
{
    if (m_zoomRadius <= 0)
        return;
    const QImage square = m_screen.square(at, m_zoomRadius);
    if (!square.isNull())
        drawMagnifierFrom(square);
}

void Sampler::drawMagnifierFrom(const QImage &square)
{
    // The label may have lost the picture meanwhile (a drag's end removes it).
    if (square == m_lastSquare && m_w.img_zoom->pixmap().cacheKey() == m_zoomKey)
        return;
    m_lastSquare = square;
    m_w.img_zoom->setPixmap(QPixmap::fromImage(Magnifier::render(square)));
    m_zoomKey = m_w.img_zoom->pixmap().cacheKey();
}

void Sampler::ShowSample(QPoint at, COLORREF c)
{
    m_state.CurR = GetRValue(c);
    m_state.CurG = GetGValue(c);
    m_state.CurB = GetBValue(c);

    if (m_format >= FormatRGB && m_format <= FormatHSV)
        setTextIfChanged(
            m_w.lab_rgb,
            RGBTextToValueText(rgbText(m_state.CurR, m_state.CurG, m_state.CurB), m_format));
    setTextIfChanged(m_w.lab_xy, QLatin1Char('[') % QString::number(at.x()) % QLatin1String(", ") %
                                     QString::number(at.y()) % QLatin1Char(']'));
}

void Sampler::MzoomClick(QAction *item)
{
    item->setChecked(true);
    if (item == m_w.Mzoom) {
        m_zoomOn = true;
        m_zoomRadius = 21;
    } else if (item == m_w.M9) {
        m_zoomOn = true;
        m_zoomRadius = 7;
    } else if (item == m_w.Mnot) {
        m_zoomOn = false;
        m_w.img_zoom->clear();
        m_lastSquare = QImage();
        m_zoomKey = 0;
    }
}
