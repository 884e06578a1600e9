/*
 * Paints a row of sunken text boxes from two parallel lists, widths and texts, and reports left
 * clicks by position; the setters schedule the repaint.
 */
#include "StatusPanels.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

StatusPanels::StatusPanels(QWidget *parent) : QWidget(parent) {}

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
}

void StatusPanels::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    int left = 0;
    for (int i = 0; i < panelCount(); ++i) {
        const bool last = i == panelCount() - 1;
        // With widths 100, 50, 80 in a 300-pixel bar, the last panel starts at 150 and gets 150,
        // not 80.
        const int width = last ? this->width() - left : m_widths.at(i);
        const QRect box(left, 2, width - 2, height() - 2);
        painter.setPen(shadow);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(light);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(box.adjusted(2, 0, -2, 0),
                         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_texts.at(i));
        left += width;
    }
}

void StatusPanels::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the pressed widget even after the pointer has left it; that is no
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(event->position().toPoint());
}
