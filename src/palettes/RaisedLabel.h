#pragma once

#include <QColor>
#include <QLabel>

// A caption label whose text stands out from the form: a light edge above left and a
// shadow below right, then the text in the label's own colour. Transparent.
class RaisedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit RaisedLabel(QWidget *parent = nullptr);

    QColor shadowColor() const { return m_shadow; }
    void setShadowColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_highlight{Qt::white};
    QColor m_shadow;
};
