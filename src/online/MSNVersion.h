#pragma once

#include <QRect>
#include <QTimer>
#include <QWidget>

class QScreen;

// The version reminder: a small frameless window that slides into view at the corner of
// the desktop next to its panel, stays a while, and slides away. A click anywhere on it
// raises clicked() and closes it. It never takes the keyboard focus.
class MSNVersion : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize PopupSize{258, 165};
    static constexpr int ScrollSpeed = 9; // pixels per frame
    static constexpr int PopupMarge = 2;  // gap to the desktop's edges
    static constexpr int DefaultTimeOut = 10000;

    enum class Phase
    {
        Hidden,
        SlidingIn,
        Shown,
        SlidingOut,
    };

    explicit MSNVersion(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QString text() const { return m_text; }
    void setText(const QString &text);
    void setTimeOut(int milliseconds) { m_stay.setInterval(milliseconds); }

    // The version reminder (MSNVersion): one toast with the current text, slid in at the
    // desktop's corner of screen (the primary one without).
    void ShowPopUp(const QScreen *screen = nullptr);

    Phase phase() const { return m_phase; }
    bool hovered() const { return m_hovered; }
    // Where the toast rests once fully in view.
    QRect restingGeometry() const { return m_resting; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Edge
    {
        Bottom,
        Top,
        Left,
        Right,
    };

    void slideStep();
    void applyReveal();
    void finish();

    QString m_title;
    QString m_text;
    Phase m_phase = Phase::Hidden;
    Edge m_edge = Edge::Bottom;
    QRect m_resting;
    int m_revealed = 0; // pixels in view along the sliding direction
    bool m_hovered = false;
    QTimer m_slide;
    QTimer m_stay;
};
