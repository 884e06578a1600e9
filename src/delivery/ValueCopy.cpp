#include "ValueCopy.h"

#include "core/IniSettings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <utility>

ValueCopy::ValueCopy(const Widgets &widgets, QObject *parent)
    : QObject(parent), m_item(widgets.N1->addAction(tr("取色后复制"))), m_valueBox(widgets.edt_rgb)
{
    m_item->setObjectName(QStringLiteral("MCopyOnCapture"));
    m_item->setCheckable(true);
    connect(m_item, &QAction::toggled, this, &ValueCopy::onToggled);
    // A key that a field or the list takes for itself never reaches the window; the value
    // box takes every Ctrl+C, even one with nothing selected to copy.
    widgets.window->installEventFilter(this);
    m_valueBox->installEventFilter(this);
}

void ValueCopy::load(IniSettings &settings)
{
    m_item->setChecked(settings.ReadBool(SettingsKeys::CopyOnCapture));
    m_settings = &settings;
}

bool ValueCopy::copiesCaptures() const
{
    return m_item->isChecked();
}

void ValueCopy::captured(const QString &text)
{
    const bool asked = std::exchange(m_copyNext, false);
    // A format that writes nothing would empty the clipboard.
    if ((asked || copiesCaptures()) && !text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

bool ValueCopy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
        return false;
    if (watched == m_valueBox && m_valueBox->hasSelectedText())
        return false;
    // A list copies its current row itself, and then lets the key go on to the window.
    const auto *list = qobject_cast<const QAbstractItemView *>(QApplication::focusWidget());
    if (list && list->currentIndex().isValid())
        return false;
    emit valueCopyAsked();
    return true;
}

void ValueCopy::onToggled(bool on)
{
    if (m_settings && !m_settings->WriteBool(SettingsKeys::CopyOnCapture, on))
        emit writeFailed(m_settings->errorString());
}
