#pragma once

#include <QPoint>
#include <QWidget>

class QMenu;
class QToolButton;

// The self-drawn caption: text without an icon and three buttons, system menu,
// minimise and roll-up. Dragging it moves the window.
class CaptionBar : public QWidget
{
    Q_OBJECT
public:
    // The button size and the room left for the text are worked out from this.
    static constexpr int Height = 24;

    explicit CaptionBar(QWidget *window);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }
    // The roll-up button says what a press does now: roll up, or roll down again.
    void setRolledUp(bool rolledUp);
    QMenu *systemMenu() const { return m_systemMenu; }

signals:
    void minimiseRequested();
    void rollUpRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QToolButton *makeButton(const QString &objectName, const QString &glyph, const QString &name);

    // Both the parent of the bar and the window it moves and closes; not owned.
    QWidget *m_window;
    QString m_caption;
    QMenu *m_systemMenu;
    QToolButton *m_menuButton;
    QToolButton *m_minimiseButton;
    QToolButton *m_rollUpButton;
    // True from a left press that the window system did not take until the release.
    bool m_manualMove = false;
    QPoint m_pressOffset;
};
