#include "Swatches.h"

#include "HotkeyCapture.h"
#include "core/PickerState.h"
#include "platform/ScreenReader.h"
#include "sampling/Sampler.h"
#include "ui_TFormGetcolor.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRandomGenerator>

namespace {

constexpr int SwatchSide = 20;

void fillSwatch(QLabel *swatch, const QColor &colour)
{
    QPixmap picture(SwatchSide, SwatchSide);
    picture.fill(colour);
    swatch->setPixmap(picture);
}

} // namespace

Swatches::Swatches(Ui::TFormGetcolor &ui, PickerState &state, Sampler &sampler,
                   HotkeyCapture &capture, QObject *parent)
    : QObject(parent), m_ui(ui), m_state(state), m_sampler(sampler), m_capture(capture)
{
    connect(m_ui.N3, &QAction::triggered, this, &Swatches::N3Click);
}

Swatches::~Swatches()
{
    restoreCursor();
}

void Swatches::setupSlots()
{
    QWidget *form = m_ui.img1->parentWidget();
    for (int k = 1; k <= 9; ++k) {
        const QString name = QStringLiteral("img") + QString::number(k);
        QLabel *swatch = form->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
        m_state.SlotImages[size_t(k)] = swatch;
        if (!swatch)
            continue;
        swatch->setToolTip(QStringLiteral("调色盘") + QString::number(k));
        swatch->installEventFilter(this);
    }
}

int Swatches::tagOf(const QObject *swatch) const
{
    for (int k = 1; k <= 9; ++k) {
        if (m_state.SlotImages[size_t(k)] == swatch)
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
    case QEvent::MouseButtonDblClick: // the second press of a quick double click
        img1MouseDown(swatch, static_cast<QMouseEvent *>(event)->button());
        return true;
    case QEvent::MouseMove:
        img1MouseMove(swatch);
        return true;
    case QEvent::MouseButtonRelease:
        img1MouseUp(swatch, static_cast<QMouseEvent *>(event)->button());
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void Swatches::img1MouseDown(QLabel *sender, Qt::MouseButton button)
{
    m_state.DragSlot = tagOf(sender);
    // Qt sends every later move and the release to the pressed widget, wherever the
    // pointer goes, until the buttons are up: that is the capture moves rely on.
    if (button == Qt::LeftButton)
        m_captured = true;
}

void Swatches::img1MouseMove(QLabel *)
{
    if (!m_captured || !m_ui.MDrag->isChecked())
        return;
    try {
        ScreenReader *screen = m_state.ScreenDC;
        if (!screen)
            return;
        // Device pixels of the root window, whatever Qt's scale factor is.
        const std::optional<QPoint> at = screen->pointerPosition();
        if (!at)
            return;
        setCrossHair();
        const int slot = m_state.DragSlot;
        m_sampler.sampleAt(*at,
                           slot >= 1 && slot <= 9 ? m_state.SlotImages[size_t(slot)] : nullptr);
    } catch (...) {
        // A failed move is forgotten; the next one tries again.
    }
}

void Swatches::img1MouseUp(QLabel *, Qt::MouseButton)
{
    const bool dragMethod = m_ui.MDrag->isChecked();
    m_captured = false;
    // The cross-hair only ever shows while a drag samples; never leave it behind, even
    // when the method changed under the held button.
    restoreCursor();
    if (!dragMethod)
        return;
    m_ui.img_zoom->clear();
    m_capture.InsertCapture();
}

void Swatches::N3Click()
{
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    for (int k = 1; k <= 9; ++k) {
        const int blue = int(random.bounded(255u));
        const int green = int(random.bounded(255u));
        const int red = int(random.bounded(255u));
        if (QLabel *swatch = m_state.SlotImages[size_t(k)])
            fillSwatch(swatch, QColor(red, green, blue));
    }
}

void Swatches::setCrossHair()
{
    if (m_crossHair)
        return;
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
