#pragma once

#include <QLabel>
#include <QTimer>

// The line over the status bar: one message at a time, cut to the bar's width, the whole of
// it with its details in the tool tip. It gives the status bar back after ShowTime, at once
// on a click, and when its sender takes the message back because it is no longer true.
class HintLine : public QLabel
{
    Q_OBJECT
public:
    static constexpr int ShowTime = 30000;

    explicit HintLine(QWidget *parent);

    void say(const QString &line, const QString &details);
    // Hides the line if it is the one on show.
    void withdraw(const QString &line);
    // The line on show; empty while hidden.
    QString line() const;
    // Over this rectangle of the parent.
    void place(const QRect &over);
    void setShowTime(int milliseconds) { m_timer.setInterval(milliseconds); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_line;
    QTimer m_timer;
};
