#pragma once

#include <QObject>

class HotkeyCapture;
class QLabel;
class Sampler;
struct PickerState;
namespace Ui {
class TFormGetcolor;
}

// The nine palette swatches: dragging one out of the window samples the screen under
// the pointer and the release commits the last sample; N3 fills them with random colours.
class Swatches : public QObject
{
    Q_OBJECT
public:
    Swatches(Ui::TFormGetcolor &ui, PickerState &state, Sampler &sampler, HotkeyCapture &capture,
             QObject *parent = nullptr);
    ~Swatches() override;

    // Start-up: the swatch table by control name, the hints and the mouse handlers.
    void setupSlots();

    void img1MouseDown(QLabel *sender, Qt::MouseButton button);
    void img1MouseMove(QLabel *sender);
    void img1MouseUp(QLabel *sender, Qt::MouseButton button);
    void N3Click();

    // Whether a left-button press on a swatch holds the pointer: moves sample only then.
    bool mouseCaptured() const { return m_captured; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int tagOf(const QObject *swatch) const;
    void setCrossHair();
    void restoreCursor();

    Ui::TFormGetcolor &m_ui;
    PickerState &m_state;
    Sampler &m_sampler;
    HotkeyCapture &m_capture;
    bool m_captured = false;
    bool m_crossHair = false;
};
