#include "ColourManagement.h"

#include "core/IniSettings.h"

#include <QAction>
#include <QMenu>

ColourManagement::ColourManagement(const Widgets &widgets, QObject *parent)
    : QObject(parent), m_item(widgets.N1->addAction(tr("sRGB（色彩管理）")))
{
    m_item->setObjectName(QStringLiteral("MColourManaged"));
    m_item->setCheckable(true);
    connect(m_item, &QAction::toggled, this, &ColourManagement::onToggled);
}

void ColourManagement::load(IniSettings &settings)
{
    m_item->setChecked(settings.ReadBool(SettingsKeys::ColourManaged));
    m_settings = &settings;
}

bool ColourManagement::isManaged() const
{
    return m_item->isChecked();
}

void ColourManagement::onToggled(bool managed)
{
    emit managedChanged(managed);
    if (m_settings && !m_settings->WriteBool(SettingsKeys::ColourManaged, managed))
        emit writeFailed(m_settings->errorString());
}
