#include "FrozenPick.h"

#include "core/IniSettings.h"
#include "sampling/FrozenPicker.h"

#include <QAction>
#include <QMenu>

FrozenPick::FrozenPick(const Widgets &widgets, ScreenSnapshot &snapshot, FrozenScreenReader &reader,
                       QObject *parent)
    : QObject(parent), m_picker(new FrozenPicker(snapshot, reader, this))
{
    if (widgets.N1) {
        QAction *command = widgets.N1->addAction(tr("冻结屏幕取色(&P)"));
        command->setObjectName(QStringLiteral("MFrozenPick"));
        connect(command, &QAction::triggered, this, &FrozenPick::start);
    }
    connect(m_picker, &FrozenPicker::picked, this,
            [this](QPoint at) { emit picked(at, m_dragging); });
    connect(m_picker, &FrozenPicker::failed, this, &FrozenPick::message);
    connect(m_picker, &FrozenPicker::waiting, this, &FrozenPick::message);
    connect(m_picker, &FrozenPicker::notice, this, &FrozenPick::message);
}

FrozenPick::~FrozenPick() = default;

void FrozenPick::setZoom(bool on, int radius)
{
    m_zoomOn = on;
    m_zoomRadius = radius;
}

void FrozenPick::applyLook()
{
    FrozenLook look;
    look.zoomOn = m_zoomOn;
    look.zoomRadius = m_zoomRadius;
    look.format = m_format;
    look.formats = m_formats;
    look.sampleSize = m_sampleSize;
    look.shownColour = m_shownColour;
    if (m_settings)
        look.hotkey = TextToShortCut(m_settings->ReadString(SettingsKeys::Hotkey));
    look.keyboard = m_keyboard;
    m_picker->setLook(look);
}

void FrozenPick::start()
{
    m_dragging = false;
    applyLook();
    m_picker->start();
}

void FrozenPick::startDrag(QWidget *swatch)
{
    // The picked lambda reads this flag when the pick arrives, so it stays set until startDrag
    // returns and marks those picks as drops.
    m_dragging = true;
    applyLook();
    m_picker->startDrag(swatch);
    m_dragging = false;
}
