#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

// A status bar of fixed-width text panels; the last panel takes the rest of the width. A text
// wider than its panel is cut at the end with "…" and shown whole in the panel's tool tip.
// Assistive tools read it as a status bar whose panels are its texts.
class StatusPanels : public QWidget
{
    Q_OBJECT
public:
    explicit StatusPanels(QWidget *parent = nullptr);

    void setPanels(const QVector<int> &widths);
    int panelCount() const { return int(m_widths.size()); }
    int panelWidth(int panel) const { return m_widths.value(panel); }
    QString panelText(int panel) const { return m_texts.value(panel); }
    void setPanelText(int panel, const QString &text);
    // Where a panel is drawn, in the bar's coordinates.
    QRect panelRect(int panel) const;
    // Where a panel draws its text, and the text as drawn there.
    QRect textRect(int panel) const;
    QString shownText(int panel) const;

signals:
    void clicked(QPoint localPos);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect box(int panel) const;

    QVector<int> m_widths;
    QStringList m_texts;
};
