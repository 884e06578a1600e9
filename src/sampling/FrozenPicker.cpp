#include "FrozenPicker.h"

#include "core/Logging.h"
#include "core/OutputPixels.h"
#include "platform/FrozenScreenReader.h"
#include "platform/ScreenSnapshot.h"

#include <QCoreApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int SeeThroughSettleMs = 100;

} // namespace

FrozenPicker::FrozenPicker(ScreenSnapshot &snapshot, FrozenScreenReader &reader, QObject *parent)
    : QObject(parent), m_snapshot(snapshot), m_reader(reader)
{
    connect(&m_snapshot, &ScreenSnapshot::taken, this, &FrozenPicker::show);
    connect(&m_snapshot, &ScreenSnapshot::failed, this, [this](const QString &message) {
        if (m_phase == Phase::Retaking)
            onRetakeFailed();
        else
            onFailed(message);
    });
    connect(&m_snapshot, &ScreenSnapshot::waiting, this, [this](const QString &message) {
        if (m_phase == Phase::Waiting)
            emit waiting(message);
    });
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::screenRemoved, this, &FrozenPicker::onScreenRemoved);
}

FrozenPicker::~FrozenPicker()
{
    finish();
}

void FrozenPicker::start()
{
    if (isActive())
        return;
    m_phase = Phase::Waiting;
    m_shownAfter = -1;
    m_clock.start();
    qCDebug(lcPick, "the picture asked for");
    m_snapshot.take();
}

void FrozenPicker::startDrag(QWidget *source)
{
    start();
    if (!isActive())
        return;
    auto *drag = new QDrag(source);
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(DragMimeType), QByteArray());
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
    // A drop on an overlay has picked by now; one anywhere else, or before the picture came,
    // is no pick. A drop that waits for a second picture without the cursor has picked.
    if (isActive() && m_phase != Phase::Retaking)
        cancel();
}

void FrozenPicker::cancel()
{
    if (!isActive())
        return;
    finish();
    emit cancelled();
}

void FrozenPicker::show(const FrozenDesktop &desktop)
{
    if (m_phase == Phase::Retaking) {
        onRetaken(desktop);
        return;
    }
    if (m_phase != Phase::Waiting)
        return; // cancelled meanwhile: the picture is not wanted any more
    m_reader.freeze(desktop);
    for (QScreen *screen : QGuiApplication::screens()) {
        const auto area = desktop.areas.constFind(screen->name());
        if (area == desktop.areas.cend() || area->isEmpty())
            continue;
        auto *overlay = new FrozenOverlay(m_reader, *area, m_look);
        // Seen through for a second picture without the cursor; elsewhere opaque, as an
        // X server without a compositor shows a translucent window black.
        overlay->setAttribute(Qt::WA_TranslucentBackground, desktop.showsCursor);
        overlay->setDeviceSize(desktop.deviceSizes.value(screen->name()));
        overlay->setScreen(screen);
        overlay->setGeometry(screen->geometry());
        connect(overlay, &FrozenOverlay::pointerMoved, this,
                [this, overlay](QPoint at) { onPointerMoved(overlay, at); });
        connect(overlay, &FrozenOverlay::nudged, this,
                [this, overlay](QPoint step) { onNudged(overlay, step); });
        connect(overlay, &FrozenOverlay::takeRequested, this, &FrozenPicker::onTakeRequested);
        connect(overlay, &FrozenOverlay::picked, this, &FrozenPicker::onPicked);
        connect(overlay, &FrozenOverlay::cancelled, this, &FrozenPicker::cancel);
        m_overlays.append(overlay);
    }
    if (m_overlays.isEmpty()) {
        onFailed(QCoreApplication::translate("FrozenPicker",
                                             "the screenshot covers none of the screens"));
        return;
    }
    QStringList resampled;
    for (FrozenOverlay *overlay : std::as_const(m_overlays)) {
        overlay->showFullScreen();
        overlay->raise();
        if (overlay->isResampled())
            resampled.append(overlay->screen()->name());
    }
    if (!resampled.isEmpty() && !std::exchange(m_saidResampled, true))
        emit notice(QCoreApplication::translate(
                        "FrozenPicker", "the desktop's screenshot shows %1 at another scale than "
                                        "its own: values there may be blends of neighbouring "
                                        "pixels")
                        .arg(resampled.join(QStringLiteral(", "))));
    // The overlay under the pointer is offered the keys; the desktop may give them to
    // another, which passes them on.
    FrozenOverlay *under = m_overlays.first();
    for (FrozenOverlay *overlay : std::as_const(m_overlays)) {
        if (desktop.pointer && overlay->area().contains(*desktop.pointer)) {
            overlay->startAt(*desktop.pointer);
            under = overlay;
        }
    }
    under->activateWindow();
    under->setFocus();
    m_phase = Phase::Shown;
    m_shownAfter = m_clock.elapsed();
    emit shown();
}

void FrozenPicker::onFailed(const QString &message)
{
    if (!isActive())
        return;
    finish();
    emit failed(message);
}

void FrozenPicker::onPicked(QPoint at)
{
    if (m_phase != Phase::Shown)
        return;
    if (m_reader.desktop().showsCursor && m_pointerWhenTaken && m_pointOverlay &&
        mayShowCursor(at, *m_pointerWhenTaken, m_pointOverlay->scale())) {
        retakeWithoutCursor(at);
        return;
    }
    pickFromThePicture(at);
}

void FrozenPicker::retakeWithoutCursor(QPoint at)
{
    m_phase = Phase::Retaking;
    m_retakeAt = at;
    for (FrozenOverlay *overlay : std::as_const(m_overlays))
        overlay->seeThrough();
    // A few of the compositor's frames for it to show the empty windows and the hidden
    // cursor before it draws the picture.
    QTimer::singleShot(SeeThroughSettleMs, this, [this] {
        if (m_phase == Phase::Retaking)
            m_snapshot.take();
    });
}

void FrozenPicker::onRetaken(const FrozenDesktop &desktop)
{
    // The same screens at the same scales: the second picture stands for the first, so that
    // the pick and what reads it take the screen's own pixels.
    if (desktop.image.size() == m_reader.desktop().image.size() &&
        desktop.areas == m_reader.desktop().areas) {
        m_reader.freeze(desktop);
        m_reader.setPointer(m_retakeAt);
        m_phase = Phase::Shown;
        pickFromThePicture(m_retakeAt);
        return;
    }
    onRetakeFailed();
}

void FrozenPicker::onRetakeFailed()
{
    m_phase = Phase::Shown;
    emit notice(QCoreApplication::translate(
        "FrozenPicker", "the desktop's screenshot shows the pointer here: the value may be "
                        "the pointer's own colour"));
    pickFromThePicture(m_retakeAt);
}

void FrozenPicker::pickFromThePicture(QPoint at)
{
    const QRgb colour = m_reader.pixel(at).value_or(0);
    emit picked(at, colour);
    finish();
}

void FrozenPicker::onPointerMoved(FrozenOverlay *overlay, QPoint at)
{
    if (m_pointOverlay != overlay) {
        if (m_pointOverlay)
            m_pointOverlay->clearPoint();
        qCDebug(lcPick, "the pick's point is on %s", qUtf8Printable(overlay->screen()->name()));
    }
    m_pointOverlay = overlay;
    // The first the overlays see of the pointer is where it rested when the picture was taken.
    if (!m_point)
        m_pointerWhenTaken = at;
    m_point = at;
    emit pointerMoved(at);
}

void FrozenPicker::onNudged(FrozenOverlay *overlay, QPoint step)
{
    // From the pointer's pixel, on its screen; before any, from the middle of the screen
    // whose window has the keys.
    FrozenOverlay *on = m_pointOverlay ? m_pointOverlay : overlay;
    on->showPoint(on->movedBy(m_point.value_or(on->area().center()), step));
}

void FrozenPicker::onTakeRequested()
{
    if (m_point) {
        onPicked(*m_point);
        return;
    }
    // Never a pick that a key cannot end: without a point there is nothing to wait for.
    onFailed(QCoreApplication::translate(
        "FrozenPicker", "no pixel was pointed at on the frozen screen; nothing was picked"));
}

void FrozenPicker::onScreenRemoved(QScreen *screen)
{
    if (m_phase != Phase::Shown)
        return;
    for (FrozenOverlay *overlay : std::as_const(m_overlays)) {
        if (overlay->screen() == screen) {
            onFailed(QStringLiteral("the screen %1 went away during the pick; nothing was "
                                    "captured")
                         .arg(screen->name()));
            return;
        }
    }
}

void FrozenPicker::finish()
{
    m_phase = Phase::Idle;
    m_point.reset();
    m_pointerWhenTaken.reset();
    m_pointOverlay = nullptr;
    const QVector<FrozenOverlay *> overlays = std::exchange(m_overlays, {});
    for (FrozenOverlay *overlay : overlays) {
        overlay->hide();
        overlay->deleteLater();
    }
    m_reader.thaw();
}
