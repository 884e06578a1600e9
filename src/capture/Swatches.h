#pragma once

#include "core/Colorref.h"

#include <QObject>

#include <array>

class HotkeyCapture;
class QAction;
class QLabel;
class Sampler;
class ScreenReader;
struct PickerState;

// The nine palette swatches: dragging one out of the window samples the screen under
// the pointer and the release commits the last sample; N3 fills them with random colours.
// The swatch of the current slot shows the live colour.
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

    Swatches(const Widgets &widgets, PickerState &state, ScreenReader &screen, Sampler &sampler,
             HotkeyCapture &capture, QObject *parent = nullptr);
    ~Swatches() override;

    // Start-up: the swatch table, the hints and the mouse handlers.
    void setupSlots();

    // TFormGetcolor: a swatch img1 ... img9 is pressed, dragged, released.
    void img1MouseDown(QLabel *sender, Qt::MouseButton button);
    void img1MouseMove(QLabel *sender);
    void img1MouseUp(QLabel *sender, Qt::MouseButton button);
    // TFormGetcolor: 设置 → 调色盘取随机色.
    void N3Click();

    // The sampler's live colour, shown in the current slot's swatch.
    void showLiveColour(COLORREF c);
    // A drag's colour, shown in the dragged swatch, when the drag sampled elsewhere.
    void showDragColour(COLORREF c) { showColour(m_dragSlot, c); }
    // The list's 全部清除 empties every swatch too.
    void clearSwatches();

    // Whether a left-button press on a swatch holds the pointer: moves sample only then.
    bool mouseCaptured() const { return m_captured; }
    int dragSlot() const { return m_dragSlot; }
    QLabel *slotImage(int slot) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int tagOf(const QObject *swatch) const;
    void showColour(int slot, COLORREF c);
    void setCrossHair();
    void restoreCursor();

    Widgets m_w;
    PickerState &m_state;
    ScreenReader &m_screen;
    Sampler &m_sampler;
    HotkeyCapture &m_capture;
    std::array<QLabel *, 10> m_slotImages{}; // 1 ... 9; [0] unused
    int m_dragSlot = 1;
    bool m_captured = false;
    bool m_crossHair = false;

    // What was last painted, so that a still colour is not painted again.
    QLabel *m_lastSwatch = nullptr;
    COLORREF m_lastSwatchColour = 0;
    qint64 m_swatchKey = 0;
};
