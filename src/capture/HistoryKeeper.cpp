#include "HistoryKeeper.h"

#include "core/IniSettings.h"

#include <QAction>
#include <QMenu>

HistoryKeeper::HistoryKeeper(const Widgets &widgets, const QString &path, QObject *parent)
    : QObject(parent), m_item(widgets.N1->addAction(tr("保存取色历史"))), m_store(path)
{
    m_item->setObjectName(QStringLiteral("MKeepHistory"));
    m_item->setCheckable(true);
    m_item->setChecked(SettingsKeys::KeepHistory.defaultValue);
    connect(m_item, &QAction::toggled, this, &HistoryKeeper::onToggled);
    connect(&m_store, &HistoryStore::changedElsewhere, this, &HistoryKeeper::changedElsewhere);
    connect(&m_store, &HistoryStore::message, this, &HistoryKeeper::message);
}

void HistoryKeeper::load(IniSettings &settings)
{
    {
        const QSignalBlocker quiet(m_item);
        m_item->setChecked(settings.ReadBool(SettingsKeys::KeepHistory));
    }
    m_settings = &settings;
    if (m_item->isChecked() && !m_store.path().isEmpty())
        emit historyRead(m_store.start());
}

bool HistoryKeeper::isKeeping() const
{
    return m_store.isKeeping();
}

void HistoryKeeper::listChanged(const QVector<COLORREF> &colours, quint64 captures)
{
    m_store.listChanged(colours, captures);
}

void HistoryKeeper::flush()
{
    m_store.flush();
}

void HistoryKeeper::onToggled(bool keep)
{
    if (m_settings && !m_settings->WriteBool(SettingsKeys::KeepHistory, keep))
        emit writeFailed(m_settings->errorString());
    if (!m_settings || m_store.path().isEmpty())
        return;
    if (keep) {
        m_store.keepFromNow();
        return;
    }
    if (const QString reason = m_store.stopAndRemove(); !reason.isEmpty())
        emit message(tr("The colour history %1 cannot be removed: %2").arg(m_store.path(), reason));
}
