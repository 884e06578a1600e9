#include "ShapeWidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent)
{
    // Both fills cover every pixel: what lies beneath is never painted for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeWidget::setBrushColor(const QColor &colour)
{
    if (colour == m_brush)
        return;
    m_brush = colour;
    update();
}

void ShapeWidget::setPenColor(const QColor &colour)
{
    if (colour == m_pen)
        return;
    m_pen = colour;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_pen);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_brush);
}
