#include "StatusPanels.h"

#include "PaintedItemsAccessible.h"
#include "SkinAccessibility.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

StatusPanels::StatusPanels(QWidget *parent) : QWidget(parent)
{
    installSkinAccessibility();
}

void StatusPanels::setPanels(const QVector<int> &widths)
{
    m_widths = widths;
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

void StatusPanels::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    for (int i = 0; i < panelCount(); ++i) {
        const QRect panel = panelRect(i);
        const QRect box(panel.left(), 2, panel.width() - 2, height() - 2);
        painter.setPen(shadow);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(light);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(box.adjusted(2, 0, -2, 0),
                         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_texts.at(i));
    }
}

void StatusPanels::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(event->position().toPoint());
}
