#include "Sampler.h"

#include "Magnifier.h"
#include "ManagedColour.h"
#include "ScreenSample.h"
#include "colour/AreaAverage.h"
#include "colour/ExColor.h"
#include "colour/NamedColours.h"
#include "platform/DisplayProfiles.h"
#include "platform/ScreenReader.h"
#include "platform/ScreenWatcher.h"
#include "skin/CoveringPicture.h"
#include "skin/StatusText.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <cstring>
#include <utility>

namespace {

constexpr qreal DefaultRefreshRate = 60;

QString rgbText(int r, int g, int b)
{
    return QString::number(r) % QLatin1Char(',') % QString::number(g) % QLatin1Char(',') %
           QString::number(b);
}

// QImage's own comparison masks the unused byte of each pixel, one pixel at a time; the
// reader's pictures keep it fixed, so their bytes tell as well (at worst a needless repaint).
bool sameBytes(const QImage &a, const QImage &b)
{
    return a.size() == b.size() && a.format() == b.format() &&
           a.bytesPerLine() == b.bytesPerLine() &&
           (a.isNull() || std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0);
}

// The coordinates' texts as the sampler writes them, a digit each in every place of one to
// four: each digit at each position a coordinate's text may put it.
QStringList coordinateLayouts()
{
    QStringList texts;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y)
            for (char16_t digit = u'0'; digit <= u'9'; ++digit)
                texts.append(QLatin1Char('[') % QString(x, QChar(digit)) % QLatin1String(", ") %
                             QString(y, QChar(digit)) % QLatin1Char(']'));
    return texts;
}

} // namespace

Sampler::Sampler(const Widgets &widgets, ScreenReader &screen, QObject *parent)
    : QObject(parent), m_w(widgets), m_screen(screen),
      m_frameInterval(intervalForRefreshRate(DefaultRefreshRate))
{
    m_clock.start();
    // A 1 ms timer here would tick ~900 times a second; one frame is all the eye sees.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_frameInterval);
    connect(&m_timer, &QTimer::timeout, this, &Sampler::TimeGetcolorTimer);
    m_w.lab_xy->prepareFor(coordinateLayouts());

    for (QAction *item : {m_w.Mzoom, m_w.M9, m_w.Mnot})
        connect(item, &QAction::triggered, this, [this, item] { MzoomClick(item); });
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // A monitor that comes or goes may change the rate under the pointer.
        connect(app, &QGuiApplication::screenAdded, this, [this] { m_rateScreen = QRect(); });
        connect(app, &QGuiApplication::screenRemoved, this, [this] { m_rateScreen = QRect(); });
    }
}

Sampler::~Sampler() = default;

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

void Sampler::setHotkeyMethod(bool hotkeyMethod)
{
    m_hotkeyMethod = hotkeyMethod;
    followMethod();
}

void Sampler::setFormat(int format)
{
    m_format = format;
    resampleSoon();
}

void Sampler::setTemplateFormats(const TemplateFormats &formats)
{
    m_formats = formats;
    m_shownValue.reset();
    resampleSoon();
}

void Sampler::resampleSoon()
{
    // A sleeping sampler would show the old format or zoom until the pointer moves; the
    // per-frame tick catches up by itself.
    if (m_started && m_hotkeyMethod && eventDriven())
        watcherChanged(true);
}

QString Sampler::valueText() const
{
    return m_w.lab_rgb->text();
}

void Sampler::clearMagnifier()
{
    clearCoveringPicture(m_w.img_zoom);
}

void Sampler::followMethod()
{
    // A tick in the drag method does nothing, so the timer rests meanwhile: each wakeup
    // costs about as much as the sampling itself.
    const bool on = m_started && m_hotkeyMethod;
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
    const qint64 now = m_clock.elapsed();
    if (pointerMayHaveMoved) {
        m_pointerMayHaveMoved = true;
        // A motion a frame or more after the last one paces the samples by itself: a
        // device no faster than the display. Held back to the frame of an earlier sample
        // instead, each motion would wait part of a frame and cost a wakeup more, for as
        // long as their phases stay.
        const qint64 lastMotion = std::exchange(m_lastMotion, now);
        if (now - lastMotion >= m_frameInterval) {
            m_timer.stop();
            const qint64 lastSample = std::exchange(m_lastSample, now);
            const std::optional<QPoint> before = m_lastPointer;
            TimeGetcolorTimer();
            // A watcher may hear of a motion before the reader shows it (on Wayland, Qt's
            // event over our own window before the screen share's cursor): that sample was
            // not the motion's, whose report is still to be sampled at once, not a frame on.
            if (m_lastPointer == before) {
                m_lastMotion = lastMotion;
                m_lastSample = lastSample;
            }
            return;
        }
    }
    if (m_timer.isActive())
        return; // a sample is due within this frame anyway
    // A frame counts from when its sample was due, not from when a late timer got round to
    // it: that lateness would otherwise hold every sample part of a frame behind the motion.
    const qint64 due = m_lastSample + m_frameInterval;
    // A device moves about once a frame, some motions a little early; waiting out those few
    // milliseconds would cost a wakeup each. Such a change takes its frame's place at once,
    // so that there is still one sample a frame.
    if (now >= due - m_frameInterval / 4) {
        m_lastSample = std::max(now, due);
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
    if (!m_hotkeyMethod)
        return;
    if (eventDriven()) {
        // After a report of pixels only, the square last read is the one to read again.
        m_screen.setReadAhead(!m_pointerMayHaveMoved);
        m_pointerMayHaveMoved = false;
    }
    std::optional<QPoint> at;
    try {
        at = m_screen.pointerPosition();
    } catch (...) {
        return;
    }
    m_lastPointer = at;
    if (!at)
        return;
    followScreenRate(*at);
    if (const std::optional<COLORREF> c = sampleAt(*at))
        emit liveSampled(*c);
}

std::optional<COLORREF> Sampler::sampleAt(QPoint at)
{
    try {
        const bool zoom = m_zoomOn && m_zoomRadius > 0;
        // The average needs its square even without the magnifier: the radius that holds it.
        const int radius =
            zoom ? Magnifier::radiusFor(m_zoomRadius, m_sampleSize) : m_sampleSize / 2 + 1;
        if (m_watcher)
            m_watcher->setAreaOfInterest(
                zoom || m_sampleSize > 1
                    ? QRect(at - QPoint(radius, radius), QSize(2 * radius, 2 * radius))
                    : QRect(at, QSize(1, 1)));
        COLORREF c = 0;
        if (zoom || m_sampleSize > 1) {
            // One read serves both: the pointer's pixel is the centre of the square.
            const QImage square = m_screen.square(at, radius);
            if (square.isNull())
                return std::nullopt;
            const std::optional<COLORREF> average =
                SampleOfSquare(square, at, radius, m_sampleSize, m_screen);
            if (!average)
                return std::nullopt;
            c = *average;
            if (zoom)
                drawMagnifierFrom(square);
        } else {
            const std::optional<QRgb> p = m_screen.pixel(at);
            if (!p)
                return std::nullopt;
            c = RGB(qRed(*p), qGreen(*p), qBlue(*p));
        }
        ShowSample(at, c);
        return m_current; // as shown: through the profile where values are managed
    } catch (...) {
        return std::nullopt;
    }
}

void Sampler::setSampleSize(int size)
{
    m_sampleSize = usableSampleSize(size);
    resampleSoon();
    emit sampleSizeChanged(m_sampleSize);
}

void Sampler::DrawMagnifier(QPoint at)
{
    if (m_zoomRadius <= 0)
        return;
    const QImage square = m_screen.square(at, Magnifier::radiusFor(m_zoomRadius, m_sampleSize));
    if (!square.isNull())
        drawMagnifierFrom(square);
}

void Sampler::drawMagnifierFrom(const QImage &square)
{
    // The label may have lost the picture meanwhile (a drag's end removes it).
    if (sameBytes(square, m_lastSquare) && m_sampleSize == m_lastSampleSize &&
        m_w.img_zoom->pixmap().cacheKey() == m_zoomKey)
        return;
    m_lastSquare = square;
    m_lastSampleSize = m_sampleSize;
    // Drawn in turn into one of two pictures: the one the label no longer shows is reused.
    QImage &picture = m_zoomPictures[m_zoomPicture];
    m_zoomPicture = 1 - m_zoomPicture;
    Magnifier::renderInto(picture, square, {Magnifier::Side, Magnifier::Side}, m_sampleSize);
    showCoveringPicture(m_w.img_zoom, QPixmap::fromImage(picture));
    m_zoomKey = m_w.img_zoom->pixmap().cacheKey();
}

void Sampler::setDisplayProfiles(DisplayProfiles *profiles)
{
    m_managed = profiles ? std::make_unique<ManagedColour>(*profiles) : nullptr;
    // A profile set or taken away while the pointer rests would otherwise show, and give the
    // hot key, the old value until it moves. Queued: profileAt() may say so within a sample.
    if (profiles)
        connect(profiles, &DisplayProfiles::changed, this, &Sampler::displayProfilesChanged,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void Sampler::displayProfilesChanged()
{
    m_saidWhyUnmanaged = false;
    if (m_colourManaged)
        resampleSoon();
}

COLORREF Sampler::shownColour(QPoint at, COLORREF device)
{
    return m_colourManaged && m_managed ? m_managed->convert(at, device).colour : device;
}

COLORREF Sampler::managed(QPoint at, COLORREF device)
{
    if (!m_colourManaged || !m_managed)
        return device;
    const ManagedColour::Result result = m_managed->convert(at, device);
    switch (result.outcome) {
    case ManagedColour::Outcome::NoProfile:
        if (!m_saidWhyUnmanaged)
            sayWhyUnmanaged(tr("sRGB (colour-managed) is on, but this monitor announces no colour "
                               "profile: values are shown as the screen has them"));
        break;
    case ManagedColour::Outcome::BadProfile:
        if (!m_saidWhyUnmanaged)
            sayWhyUnmanaged(tr("sRGB (colour-managed) is on, but this monitor's colour profile "
                               "cannot be used (%1): values are shown as the screen has them")
                                .arg(m_managed->profileError()));
        break;
    case ManagedColour::Outcome::Converted:
    case ManagedColour::Outcome::Clipped:
        // A profile came: what was said of the monitor is no longer so.
        withdrawWhyUnmanaged();
        break;
    }
    m_w.lab_rgb->setNote(result.outcome == ManagedColour::Outcome::Clipped
                             ? tr("≈ outside sRGB: the nearest sRGB value")
                             : QString());
    return result.colour;
}

void Sampler::sayWhyUnmanaged(const QString &why)
{
    m_saidWhyUnmanaged = true;
    m_whyUnmanaged = why;
    emit message(why);
}

void Sampler::withdrawWhyUnmanaged()
{
    if (!m_whyUnmanaged.isEmpty())
        emit messageWithdrawn(std::exchange(m_whyUnmanaged, QString()));
}

void Sampler::setColourManaged(bool managed)
{
    m_colourManaged = managed;
    // Said again if turned on again; gone with the item turned off.
    m_saidWhyUnmanaged = false;
    if (!managed)
        withdrawWhyUnmanaged();
    if (!managed)
        m_w.lab_rgb->setNote(QString());
    resampleSoon();
}

void Sampler::ShowSample(QPoint at, COLORREF c)
{
    c = managed(at, c);
    m_current = c;

    // Built only for a colour or a format it was not built for: most samples keep the value.
    const std::pair<COLORREF, int> shown{c, m_format};
    if (m_shownValue != shown) {
        if (m_format >= FormatRGB && m_format < FormatCount) {
            m_w.lab_rgb->setText(
                RGBTextToValueText(rgbText(GetRValue(c), GetGValue(c), GetBValue(c)), m_format),
                StatusText::Paint::WithNext);
            m_shownValue = shown;
        } else if (m_formats.isFormat(m_format)) {
            m_w.lab_rgb->setText(m_formats.valueText(c, m_format), StatusText::Paint::WithNext);
            m_shownValue = shown;
        }
    }
    m_w.lab_xy->setText(QLatin1Char('[') % QString::number(at.x()) % QLatin1String(", ") %
                        QString::number(at.y()) % QLatin1Char(']'));
    // The coordinates' paint takes the value and the magnifier along: one flush for the three.
    m_w.lab_rgb->paintPending();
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
        clearCoveringPicture(m_w.img_zoom);
        m_lastSquare = QImage();
        m_zoomKey = 0;
    }
    emit zoomChanged(m_zoomOn, m_zoomRadius);
    resampleSoon();
}

void Sampler::capture(CaptureSource source)
{
    // A drop ends the drag whose samples the magnifier showed.
    if (source == CaptureSource::FrozenDrop || source == CaptureSource::SwatchDrop)
        clearMagnifier();
    // Heard at once: a capture is what the user waits for.
    m_w.lab_rgb->announce(tr("已取色 %1").arg(SpokenColour(m_current, valueText())));
    emit colourCaptured(m_current, valueText(), source);
}

void Sampler::captureAt(QPoint at, CaptureSource source)
{
    // The frozen picture: the window's texts, magnifier and the colour come from the pixel.
    if (sampleAt(at))
        capture(source);
}

void Sampler::sampleDragAt(QPoint at)
{
    if (const std::optional<COLORREF> c = sampleAt(at))
        emit dragSampled(*c);
}
