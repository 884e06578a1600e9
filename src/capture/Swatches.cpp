#include "Swatches.h"

#include "colour/NamedColours.h"
#include "platform/ScreenReader.h"
#include "skin/CoveringPicture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>

namespace {

constexpr int SwatchSide = 20;

void fillSwatch(QLabel *swatch, const QColor &colour)
{
    QPixmap picture(SwatchSide, SwatchSide);
    picture.fill(colour);
    showCoveringPicture(swatch, picture);
}

} // namespace

Swatches::Swatches(const Widgets &widgets, ScreenReader &screen, QObject *parent)
    : QObject(parent), m_w(widgets), m_screen(screen)
{
    connect(m_w.N3, &QAction::triggered, this, &Swatches::N3Click);
}

Swatches::~Swatches()
{
    // The override cursor belongs to the whole application and would outlast this object if it
    // were destroyed in mid-drag.
    restoreCursor();
}

void Swatches::setupSlots()
{
    for (int k = 1; k <= 9; ++k) {
        QLabel *swatch = m_w.img[size_t(k - 1)];
        m_slotImages[size_t(k)] = swatch;
        if (!swatch)
            continue;
        swatch->setToolTip(QCoreApplication::translate("Swatches", "调色盘%1").arg(k));
        swatch->installEventFilter(this);
    }
    nameSwatches();
}

std::optional<COLORREF> Swatches::slotColour(int slot) const
{
    return slot >= 1 && slot <= 9 ? m_slotColours[size_t(slot)] : std::nullopt;
}

void Swatches::nameSwatches()
{
    for (int k = 1; k <= 9; ++k) {
        QLabel *swatch = m_slotImages[size_t(k)];
        if (!swatch)
            continue;
        const std::optional<COLORREF> colour = m_slotColours[size_t(k)];
        QString name;
        if (!m_dragMethod && k == m_currentSlot)
            name = tr("调色盘%1：跟随指针").arg(k);
        else if (colour)
            name = tr("调色盘%1：%2").arg(k).arg(SpokenColour(*colour));
        else
            name = tr("调色盘%1：空").arg(k);
        // Each call is heard, changed or not.
        if (swatch->accessibleName() != name)
            swatch->setAccessibleName(name);
    }
}

void Swatches::setDragMethod(bool dragMethod)
{
    m_dragMethod = dragMethod;
    nameSwatches();
}

QLabel *Swatches::slotImage(int slot) const
{
    return slot >= 1 && slot <= 9 ? m_slotImages[size_t(slot)] : nullptr;
}

int Swatches::tagOf(const QObject *swatch) const
{
    // A null argument would match a slot without a label, so eventFilter rules null out before it
    // asks.
    for (int k = 1; k <= 9; ++k) {
        if (m_slotImages[size_t(k)] == swatch)
            return k;
    }
    return 0;
}

bool Swatches::eventFilter(QObject *watched, QEvent *event)
{
    auto *swatch = qobject_cast<QLabel *>(watched);
    if (!swatch || tagOf(swatch) == 0)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: { // the second press of a quick double click
        auto *press = static_cast<QMouseEvent *>(event);
        img1MouseDown(swatch, press->button(), press->position().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        img1MouseMove(swatch, move->position().toPoint(), move->buttons());
        return true;
    }
    case QEvent::MouseButtonRelease:
        img1MouseUp(swatch, static_cast<QMouseEvent *>(event)->button());
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void Swatches::img1MouseDown(QLabel *sender, Qt::MouseButton button, QPoint at)
{
    // Kept after the release, so showDragColour still finds the swatch once the drop is being
    // handled.
    m_dragSlot = tagOf(sender);
    m_swallowRelease = false;
    m_dragging = false;
    m_pressAt = at;
    // Without this reset, a press released before any sample would report the place where the
    // previous drag ended.
    m_lastPointer = QPoint();
    // Qt sends every later move and the release to the pressed widget, wherever the
    // pointer goes, until the buttons are up: that is the capture moves rely on.
    if (button == Qt::LeftButton)
        m_captured = true;
}

void Swatches::img1MouseMove(QLabel *, QPoint at, Qt::MouseButtons buttons)
{
    if (!m_captured || !m_dragMethod)
        return;
    // The distance is the sum of both axes: with a start distance of 10, a move of 6 across and 4
    // down begins the drag, 6 and 3 does not.
    if (!m_dragging && (buttons & Qt::LeftButton) &&
        (at - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
        if (m_handedOver) {
            // The taker's drag runs to its drop inside this call; its release is not ours.
            m_captured = false;
            // Set before the emit, so a release that arrives while the receiver is still running
            // is swallowed too.
            m_swallowRelease = true;
            emit dragStarted(m_dragSlot);
            return;
        }
        emit dragStarted(m_dragSlot);
    }
    // A drag to be handed over samples nothing, even short of the distance. Otherwise sampling
    // begins with the first move, and the distance only decides when dragStarted is sent.
    if (m_handedOver)
        return;
    try {
        // Device pixels of the root window, whatever Qt's scale factor is.
        const std::optional<QPoint> pointer = m_screen.pointerPosition();
        // Without a position the last sample stays, and a release now would report that one.
        if (!pointer)
            return;
        setCrossHair();
        m_lastPointer = *pointer;
        emit dragMoved(*pointer);
    } catch (...) {
        // A failed move is forgotten; the next one tries again.
    }
}

void Swatches::img1MouseUp(QLabel *, Qt::MouseButton)
{
    m_captured = false;
    m_dragging = false;
    // The cross-hair only ever shows while a drag samples; never leave it behind, even
    // when the method changed under the held button.
    restoreCursor();
    // The exchange clears the flag as it reads it, so one handed-over drag swallows one release.
    if (std::exchange(m_swallowRelease, false) || !m_dragMethod)
        return;
    emit dropped(m_dragSlot, m_lastPointer);
}

void Swatches::N3Click()
{
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    for (int k = 1; k <= 9; ++k) {
        const int blue = int(random.bounded(255u));
        const int green = int(random.bounded(255u));
        const int red = int(random.bounded(255u));
        if (QLabel *swatch = m_slotImages[size_t(k)]) {
            fillSwatch(swatch, QColor(red, green, blue));
            m_slotColours[size_t(k)] = RGB(red, green, blue);
        }
    }
    nameSwatches();
}

void Swatches::showLiveColour(COLORREF c)
{
    showColour(m_currentSlot, c);
}

void Swatches::showCaptured(COLORREF c, CaptureSource source)
{
    switch (source) {
    case CaptureSource::HotKey:
    case CaptureSource::FrozenPick:
        // Only the hot-key method has a live swatch to keep the colour; with the drag method
        // the press commits and moves the slot on, and every swatch keeps its colour.
        if (!m_dragMethod)
            showLiveColour(c);
        m_currentSlot = m_currentSlot == 9 ? 1 : m_currentSlot + 1;
        break;
    case CaptureSource::FrozenDrop:
        showDragColour(c);
        break;
    case CaptureSource::SwatchDrop:
        break; // its moves showed it
    }
    nameSwatches();
}

void Swatches::showColour(int slot, COLORREF c)
{
    QLabel *swatch = slotImage(slot);
    if (!swatch || (swatch == m_lastSwatch && c == m_lastSwatchColour &&
                    swatch->pixmap().cacheKey() == m_swatchKey))
        return;
    fillSwatch(swatch, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    m_slotColours[size_t(slot)] = c;
    m_lastSwatch = swatch;
    m_lastSwatchColour = c;
    m_swatchKey = swatch->pixmap().cacheKey();
}

void Swatches::clearSwatches()
{
    for (int slot = 1; slot <= 9; ++slot) {
        if (QLabel *swatch = m_slotImages[size_t(slot)])
            clearCoveringPicture(swatch);
        m_slotColours[size_t(slot)].reset();
    }
    nameSwatches();
}

void Swatches::setCrossHair()
{
    if (m_crossHair)
        return;
    // Qt stacks override cursors, so the flag pairs one push with one pop however many moves
    // arrive.
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    m_crossHair = true;
}

void Swatches::restoreCursor()
{
    if (!m_crossHair)
        return;
    m_crossHair = false;
    QGuiApplication::restoreOverrideCursor();
}
