#include "StatusPanels.h"

#include "PaintedItemsAccessible.h"
#include "SkinAccessibility.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>

StatusPanels::StatusPanels(QWidget *parent) : QWidget(parent)
{
    installSkinAccessibility();
}

void StatusPanels::setPanels(const QVector<int> &widths)
{
    m_widths = widths;
    // Remaining panels keep their texts and new ones start empty; paintEvent indexes both lists,
    // so their lengths must match.
    m_texts.resize(widths.size());
    update();
}

void StatusPanels::setPanelText(int panel, const QString &text)
{
    if (panel < 0 || panel >= panelCount() || m_texts.at(panel) == text)
        return;
    m_texts[panel] = text;
    update();
    if (QAccessible::isActive()) {
        if (auto *items =
                dynamic_cast<PaintedItemsAccessible *>(QAccessible::queryAccessibleInterface(this)))
            items->itemNameChanged(panel);
    }
}

QRect StatusPanels::panelRect(int panel) const
{
    if (panel < 0 || panel >= panelCount())
        return {};
    int left = 0;
    for (int i = 0; i < panel; ++i)
        left += m_widths.at(i);
    const int width = panel == panelCount() - 1 ? this->width() - left : m_widths.at(panel);
    return QRect(left, 0, width, height());
}

QRect StatusPanels::box(int panel) const
{
    const QRect whole = panelRect(panel);
    return {whole.left(), 2, whole.width() - 2, height() - 2};
}

QRect StatusPanels::textRect(int panel) const
{
    return box(panel).adjusted(2, 0, -2, 0);
}

QString StatusPanels::shownText(int panel) const
{
    return fontMetrics().elidedText(m_texts.value(panel), Qt::ElideRight, textRect(panel).width());
}

bool StatusPanels::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const QPoint at = static_cast<QHelpEvent *>(event)->pos();
    for (int i = 0; i < panelCount(); ++i) {
        if (box(i).contains(at) && shownText(i) != m_texts.at(i)) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_texts.at(i), this,
                               box(i));
            return true;
        }
    }
    QToolTip::hideText();
    return true;
}

void StatusPanels::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    for (int i = 0; i < panelCount(); ++i) {
        const QRect panel = box(i);
        painter.setPen(shadow);
        painter.drawLine(panel.topLeft(), panel.topRight());
        painter.drawLine(panel.topLeft(), panel.bottomLeft());
        painter.setPen(light);
        painter.drawLine(panel.bottomLeft(), panel.bottomRight());
        painter.drawLine(panel.topRight(), panel.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(textRect(i), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         shownText(i));
    }
}

void StatusPanels::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the pressed widget even after the pointer has left it; that is no
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(event->position().toPoint());
}
