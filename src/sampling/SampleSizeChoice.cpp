#include "SampleSizeChoice.h"

#include "ScreenSample.h"
#include "core/IniSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <array>

SampleSizeChoice::SampleSizeChoice(const Widgets &widgets, QObject *parent) : QObject(parent)
{
    QMenu *menu = widgets.N1->addMenu(tr("取样大小"));
    menu->setObjectName(QStringLiteral("MSampleSize"));
    m_items = new QActionGroup(menu);
    constexpr auto texts = std::to_array<const char *>(
        {QT_TR_NOOP("1 像素"), QT_TR_NOOP("3×3 平均"), QT_TR_NOOP("5×5 平均"),
         QT_TR_NOOP("7×7 平均"), QT_TR_NOOP("9×9 平均"), QT_TR_NOOP("15×15 平均")});
    static_assert(texts.size() == SampleSizes.size(), "one text for each size");
    for (std::size_t i = 0; i < SampleSizes.size(); ++i) {
        const int size = SampleSizes[i];
        QAction *item = menu->addAction(tr(texts[i]));
        item->setObjectName(QStringLiteral("MSample%1").arg(size));
        item->setCheckable(true);
        item->setChecked(size == 1);
        m_items->addAction(item);
        connect(item, &QAction::triggered, this, [this, size] { choose(size); });
    }
}

void SampleSizeChoice::load(IniSettings &settings)
{
    m_size = usableSampleSize(settings.ReadInteger(SettingsKeys::SampleSize));
    for (QAction *item : m_items->actions())
        item->setChecked(item->objectName() == QStringLiteral("MSample%1").arg(m_size));
    m_settings = &settings;
    emit sizeChosen(m_size);
}

void SampleSizeChoice::choose(int size)
{
    m_size = size;
    emit sizeChosen(size);
    if (m_settings && !m_settings->WriteInteger(SettingsKeys::SampleSize, size))
        emit writeFailed(m_settings->errorString());
}
