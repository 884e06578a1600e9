#include "CaptureNotice.h"

#include "core/IniSettings.h"

#include <QAction>
#include <QMenu>

#include <utility>

CaptureNotice::CaptureNotice(const Widgets &widgets, QObject *parent)
    : QObject(parent), m_item(widgets.N1->addAction(tr("取色通知")))
{
    m_item->setObjectName(QStringLiteral("MNotifyOnCapture"));
    m_item->setCheckable(true);
    connect(m_item, &QAction::toggled, this, &CaptureNotice::onToggled);
    connect(&m_notifier, &DesktopNotifier::unavailable, this, &CaptureNotice::message);
}

void CaptureNotice::load(IniSettings &settings)
{
    m_item->setChecked(settings.ReadBool(SettingsKeys::NotifyOnCapture));
    m_settings = &settings;
}

bool CaptureNotice::notifiesCaptures() const
{
    return m_item->isChecked();
}

void CaptureNotice::captured(COLORREF colour, const QString &text)
{
    const bool asked = std::exchange(m_notifyNext, false);
    if ((asked || notifiesCaptures()) && !text.isEmpty())
        m_notifier.notify(text, colour);
}

void CaptureNotice::onToggled(bool on)
{
    if (m_settings && !m_settings->WriteBool(SettingsKeys::NotifyOnCapture, on))
        emit writeFailed(m_settings->errorString());
}
