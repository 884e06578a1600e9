#include "FrozenPick.h"

#include "HotkeyCapture.h"
#include "Swatches.h"
#include "core/IniSettings.h"
#include "core/PickerState.h"
#include "platform/FrozenScreenReader.h"
#include "sampling/FrozenPicker.h"
#include "sampling/Sampler.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

FrozenPick::FrozenPick(const Widgets &widgets, PickerState &state, ScreenSnapshot &snapshot,
                       FrozenScreenReader &reader, Collaborators collaborators, bool dragStartsPick,
                       QObject *parent)
    : QObject(parent), m_w(widgets), m_state(state), m_reader(reader), m_owners(collaborators),
      m_dragStartsPick(dragStartsPick), m_picker(new FrozenPicker(snapshot, reader, this))
{
    if (m_w.MFrozenPick)
        connect(m_w.MFrozenPick, &QAction::triggered, this, &FrozenPick::start);
    connect(m_picker, &FrozenPicker::picked, this, &FrozenPick::onPicked);
    connect(m_picker, &FrozenPicker::failed, this, &FrozenPick::message);
}

FrozenPick::~FrozenPick() = default;

void FrozenPick::setupSlots()
{
    if (!m_dragStartsPick)
        return;
    for (int slot = 1; slot <= 9; ++slot) {
        if (QLabel *swatch = m_owners.swatches.slotImage(slot))
            swatch->installEventFilter(this);
    }
}

void FrozenPick::applyLook()
{
    FrozenLook look;
    look.zoomOn = m_owners.sampler.zoomOn();
    look.zoomRadius = m_owners.sampler.zoomRadius();
    look.format = m_format;
    if (m_state.Settings)
        look.hotkey = TextToShortCut(m_state.Settings->ReadString(SettingsKeys::Hotkey));
    look.keyboard = m_owners.capture.keyboardLookup();
    m_picker->setLook(look);
}

void FrozenPick::start()
{
    m_dragging = false;
    applyLook();
    m_picker->start();
}

bool FrozenPick::eventFilter(QObject *watched, QEvent *event)
{
    auto *swatch = qobject_cast<QLabel *>(watched);
    if (!swatch || !m_owners.capture.dragMethod())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        m_swallowRelease = false;
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            m_pressed = swatch;
            m_pressAt = press->position().toPoint();
        }
        break; // the swatches still learn which slot is dragged
    }
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        if (m_pressed != swatch || !(move->buttons() & Qt::LeftButton) ||
            (move->position().toPoint() - m_pressAt).manhattanLength() <
                QApplication::startDragDistance())
            break;
        m_pressed = nullptr;
        m_dragging = true;
        applyLook();
        m_picker->startDrag(swatch);
        m_dragging = false;
        // The drop captured already; a release that still reaches the swatch must not
        // capture again as the end of a drag.
        m_swallowRelease = true;
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = nullptr;
        if (std::exchange(m_swallowRelease, false))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FrozenPick::onPicked(QPoint at)
{
    // The sampler reads the frozen picture: the window's texts, magnifier and the state a
    // capture commits all come from the pixel picked.
    const std::optional<COLORREF> colour = m_owners.sampler.sampleAt(at);
    if (!colour)
        return;
    if (m_dragging) {
        m_owners.swatches.showDragColour(*colour);
        m_owners.sampler.clearMagnifier();
        m_owners.capture.InsertCapture();
        return;
    }
    m_owners.swatches.showLiveColour(*colour);
    m_owners.capture.InsertCapture();
    m_state.CurrentSlot = m_state.CurrentSlot == 9 ? 1 : m_state.CurrentSlot + 1;
}
