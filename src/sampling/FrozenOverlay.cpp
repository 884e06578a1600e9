#include "FrozenOverlay.h"

#include "Magnifier.h"
#include "ScreenSample.h"
#include "colour/ExColor.h"
#include "core/Logging.h"
#include "core/OutputPixels.h"
#include "core/PrecisionKeys.h"
#include "platform/FrozenScreenReader.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include <cmath>
#include <utility>

FrozenOverlay::FrozenOverlay(FrozenScreenReader &reader, QRect area, const FrozenLook &look,
                             QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_reader(reader), m_area(area), m_look(look)
{
    setObjectName(QStringLiteral("FrozenOverlay"));
    // paintEvent fills every exposed pixel, black if there is no picture, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Closing only hides the window; the object stays until its owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Without tracking, moves would arrive only while a button is held, and the loupe would stand
    // still.
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setWindowTitle(QStringLiteral("colvane pick"));
}

OutputPixels FrozenOverlay::pixels() const
{
    // The window covers its screen: its own coordinates are the screen's logical ones.
    return {QPointF(0, 0), outputScale(ownSize(), size()), QRect(m_area.topLeft(), ownSize())};
}

QPoint FrozenOverlay::toPicture(QPoint own) const
{
    return m_area.topLeft() + correspondingPixel(own - m_area.topLeft(), ownSize(), m_area.size());
}

QPoint FrozenOverlay::toOwn(QPoint picture) const
{
    return m_area.topLeft() +
           correspondingPixel(picture - m_area.topLeft(), m_area.size(), ownSize());
}

QPoint FrozenOverlay::devicePixelAt(QPointF local) const
{
    return toPicture(devicePixelUnder(local, pixels()));
}

QPoint FrozenOverlay::movedBy(QPoint from, QPoint step) const
{
    const QRect own(m_area.topLeft(), ownSize());
    const QPoint to = toOwn(from) + step;
    return toPicture(QPoint(std::clamp(to.x(), own.left(), own.right()),
                            std::clamp(to.y(), own.top(), own.bottom())));
}

QRect FrozenOverlay::loupeAt(QPointF local) const
{
    // The 2 is a one-unit border on either side; the height adds two lines of text. Without zoom
    // the width stays and only the image's height goes. paintEvent lays out its rows by the same
    // sums.
    const QSize size(Magnifier::Side + 2,
                     (m_look.zoomOn ? Magnifier::Side + 2 : 0) + 2 * TextHeight);
    QPoint topLeft = local.toPoint() + LoupeOffset;
    // Kept on the screen: to the other side of the pointer near an edge.
    if (topLeft.x() + size.width() > width())
        topLeft.setX(int(local.x()) - LoupeOffset.x() - size.width());
    // Each axis flips by itself, so in the bottom right corner the loupe goes above and to the
    // left of the pointer.
    if (topLeft.y() + size.height() > height())
        topLeft.setY(int(local.y()) - LoupeOffset.y() - size.height());
    return QRect(topLeft, size);
}

void FrozenOverlay::pointAt(QPointF local)
{
    showAt(devicePixelAt(local), local);
}

QPointF FrozenOverlay::localOf(QPoint at) const
{
    return logicalCentreOf(toOwn(at), pixels());
}

void FrozenOverlay::showPoint(QPoint at)
{
    showAt(at, localOf(at));
}

void FrozenOverlay::clearPoint()
{
    if (!m_pointer)
        return;
    m_pointer.reset();
    update(m_loupe.adjusted(-1, -1, 1, 1));
    m_loupe = QRect();
}

void FrozenOverlay::showAt(QPoint at, QPointF local)
{
    m_pointer = at;
    m_reader.setPointer(at);

    const QRect before = m_loupe;
    m_loupe = loupeAt(local);
    // The sample the pick captures, as the live window takes it.
    std::optional<COLORREF> sample;
    if (m_look.zoomOn && m_look.zoomRadius > 0) {
        const int radius = Magnifier::radiusFor(m_look.zoomRadius, m_look.sampleSize);
        const QImage square = m_reader.square(at, radius);
        sample = SampleOfSquare(square, at, radius, m_look.sampleSize, m_reader);
        m_magnifier =
            Magnifier::render(square, {Magnifier::Side, Magnifier::Side}, m_look.sampleSize);
    } else {
        sample = SampleScreen(m_reader, at, m_look.sampleSize);
        m_magnifier = QImage();
    }
    COLORREF colour = sample.value_or(0);
    if (sample && m_look.shownColour)
        colour = m_look.shownColour(at, colour);
    m_coordinates = QStringLiteral("[%1, %2]").arg(at.x()).arg(at.y());
    m_value = m_look.formats.valueText(colour, m_look.format);
    update(before.adjusted(-1, -1, 1, 1));
    update(m_loupe.adjusted(-1, -1, 1, 1));
    emit pointerMoved(at);
}

void FrozenOverlay::seeThrough()
{
    m_seeThrough = true;
    m_loupe = QRect();
    setCursor(Qt::BlankCursor);
    repaint();
}

void FrozenOverlay::paintEvent(QPaintEvent *event)
{
    // For the figures: the frozen screen's first frame, the end of the pick's start.
    if (!std::exchange(m_painted, true))
        qCDebug(lcPick, "the overlay's first frame painted");
    QPainter painter(this);
    if (m_seeThrough) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(event->rect(), Qt::transparent);
        return;
    }
    const QImage &picture = m_reader.desktop().image;
    // Only what was exposed: a full-screen copy on every move would cost a frame's time.
    const qreal sx = width() > 0 ? qreal(m_area.width()) / width() : 1;
    const qreal sy = height() > 0 ? qreal(m_area.height()) / height() : 1;
    for (const QRect &r : event->region()) {
        const QRectF source(m_area.x() + r.x() * sx, m_area.y() + r.y() * sy, r.width() * sx,
                            r.height() * sy);
        if (picture.isNull())
            painter.fillRect(r, Qt::black);
        else
            painter.drawImage(QRectF(r), picture, source);
    }
    if (m_loupe.isEmpty() || !event->region().intersects(m_loupe))
        return;
    painter.fillRect(m_loupe, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(m_loupe.adjusted(0, 0, -1, -1));
    int y = m_loupe.top() + 1;
    if (!m_magnifier.isNull()) {
        painter.drawImage(QRect(m_loupe.left() + 1, y, Magnifier::Side, Magnifier::Side),
                          m_magnifier);
        y += Magnifier::Side + 1;
    }
    const QRect line(m_loupe.left() + 4, y, m_loupe.width() - 8, TextHeight);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, m_coordinates);
    painter.drawText(line.translated(0, TextHeight), Qt::AlignLeft | Qt::AlignVCenter, m_value);
}

// Supplies a first position only: once an event has set the pointer, or if the point lies outside
// m_area, it does nothing.
void FrozenOverlay::startAt(QPoint devicePoint)
{
    if (!m_pointer && m_area.contains(devicePoint))
        showAt(devicePoint, localOf(devicePoint));
}

void FrozenOverlay::enterEvent(QEnterEvent *event)
{
    // Shown under a still pointer, the window may see no motion before a key.
    if (!m_pointer)
        pointAt(event->scenePosition());
}

// The scene position, not position(): Qt rounds a widget's position to whole logical pixels
// and keeps the compositor's fraction only in the window's, which is this widget's own.
void FrozenOverlay::mouseMoveEvent(QMouseEvent *event)
{
    pointAt(event->scenePosition());
}

void FrozenOverlay::mousePressEvent(QMouseEvent *event)
{
    pointAt(event->scenePosition());
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    else if (event->button() == Qt::RightButton)
        emit cancelled();
}

void FrozenOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    // Picked on the release, so that no stray release reaches the window below.
    if (event->button() != Qt::LeftButton || !m_leftDown)
        return;
    m_leftDown = false;
    pointAt(event->scenePosition());
    emit picked(*m_pointer);
}

void FrozenOverlay::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit cancelled();
        return;
    }
    const PrecisionKey precise = PrecisionKeyFor(event->key(), event->modifiers());
    switch (precise.action) {
    case PrecisionKey::Action::Move:
        emit nudged(precise.step);
        return;
    case PrecisionKey::Action::Take:
        emit takeRequested();
        return;
    case PrecisionKey::Action::None:
        break;
    }
    // The key is named as the hot-key field named it, so whatever Qt calls it (PgDn, a pad
    // key, the 1 of an AZERTY row) it is the key that was stored. Super makes another
    // combination, as it does for the global grab.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!(modifiers & Qt::MetaModifier) &&
        SameStoredShortCut(
            KeyPressToShortCut(event->key(), modifiers, event->nativeScanCode(), m_look.keyboard),
            m_look.hotkey)) {
        emit takeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrozenOverlay::dragEnterEvent(QDragEnterEvent *event)
{
    // A swatch dragged out of the main window: the drag carries the pointer here, in whole
    // logical pixels (Qt's Wayland drag drops the fraction), floored as every position is.
    pointAt(event->position());
    // Qt sends the later moves and the drop only to a widget that accepted the enter.
    event->acceptProposedAction();
}

void FrozenOverlay::dragMoveEvent(QDragMoveEvent *event)
{
    pointAt(event->position());
    event->acceptProposedAction();
}

void FrozenOverlay::dropEvent(QDropEvent *event)
{
    pointAt(event->position());
    event->acceptProposedAction();
    emit picked(*m_pointer);
}
