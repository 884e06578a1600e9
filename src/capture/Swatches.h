#pragma once

#include "core/Colorref.h"
#include "sampling/CaptureSource.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <optional>

class QAction;
class QLabel;
class ScreenReader;

// The nine palette swatches: in the drag method a swatch pressed and dragged out of the
// window samples the screen under the pointer (dragMoved) and its release commits the last
// sample (dropped); where the desktop keeps the pointer from us the drag is handed over
// (dragStarted) and the rest of that press is the taker's. N3 fills them with random
// colours. The current slot's swatch shows the live colour; each capture of the hot key or
// the frozen pick moves on to the next slot.
class Swatches : public QObject
{
    Q_OBJECT
public:
    // The widgets the swatches alone write.
    struct Widgets
    {
        std::array<QLabel *, 9> img; // img1 ... img9
        QAction *N3;
    };

    Swatches(const Widgets &widgets, ScreenReader &screen, QObject *parent = nullptr);
    ~Swatches() override;

    // Start-up: the swatch table, the hints and the mouse handlers.
    void setupSlots();
    // The method: only in the drag method does a swatch drag sample.
    void setDragMethod(bool dragMethod);
    // A drag is handed over through dragStarted, instead of sampling the live screen.
    void setDragHandedOver(bool handedOver) { m_handedOver = handedOver; }

    // TFormGetcolor: a swatch img1 ... img9 is pressed, dragged, released.
    void img1MouseDown(QLabel *sender, Qt::MouseButton button, QPoint at);
    void img1MouseMove(QLabel *sender, QPoint at, Qt::MouseButtons buttons);
    void img1MouseUp(QLabel *sender, Qt::MouseButton button);
    // TFormGetcolor: 设置 → 调色盘取随机色.
    void N3Click();

    // The sampler's live colour, shown in the current slot's swatch.
    void showLiveColour(COLORREF c);
    // A drag's colour, shown in the dragged swatch, when the drag sampled elsewhere.
    void showDragColour(COLORREF c) { showColour(m_dragSlot, c); }
    // A captured colour: where it shows, and whether the live colour moves on.
    void showCaptured(COLORREF c, CaptureSource source);
    // The list's 全部清除 empties every swatch too.
    void clearSwatches();

    // Whether a left-button press on a swatch holds the pointer: moves sample only then.
    bool mouseCaptured() const { return m_captured; }
    int dragSlot() const { return m_dragSlot; }
    // The slot whose swatch shows the live colour, 1 ... 9.
    int currentSlot() const { return m_currentSlot; }
    // The colour a swatch keeps; none while it is empty.
    std::optional<COLORREF> slotColour(int slot) const;
    QLabel *slotImage(int slot) const;

signals:
    // The press on slot moved past the drag distance, in the drag method.
    void dragStarted(int slot);
    // A live drag's move: the pointer is at this device point.
    void dragMoved(QPoint devicePoint);
    // The drag ended: its last sample is the capture, at devicePoint (none without one).
    void dropped(int slot, QPoint devicePoint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int tagOf(const QObject *swatch) const;
    void showColour(int slot, COLORREF c);
    // Each swatch's name says its colour, or that it follows the pointer; said when a swatch
    // comes to keep a colour, not with every live sample.
    void nameSwatches();
    void setCrossHair();
    void restoreCursor();

    Widgets m_w;
    ScreenReader &m_screen;
    std::array<QLabel *, 10> m_slotImages{}; // 1 ... 9; [0] unused
    std::array<std::optional<COLORREF>, 10> m_slotColours{};
    int m_currentSlot = 1;
    int m_dragSlot = 1;
    bool m_dragMethod = false;
    bool m_handedOver = false;
    bool m_captured = false;
    bool m_dragging = false;       // past the drag distance
    bool m_swallowRelease = false; // a handed-over drag ended this press already
    QPoint m_pressAt;
    QPoint m_lastPointer; // device pixels, where the drag last sampled
    bool m_crossHair = false;

    // What was last painted, so that a still colour is not painted again.
    QLabel *m_lastSwatch = nullptr;
    COLORREF m_lastSwatchColour = 0;
    qint64 m_swatchKey = 0;
};
