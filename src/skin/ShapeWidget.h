#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel outline drawn inside its bounds.
class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget *parent = nullptr);

    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor &colour);
    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_brush = Qt::white;
    QColor m_pen = Qt::black;
};
