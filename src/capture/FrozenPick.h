#pragma once

#include "core/Colorref.h"

#include <QObject>
#include <QPoint>

class FrozenPicker;
class FrozenScreenReader;
class HotkeyCapture;
class QAction;
class QLabel;
class Sampler;
class ScreenSnapshot;
class Swatches;
struct PickerState;

// The main window's pick from a frozen screen, where the screen cannot be read live
// (Wayland) or when another program asks for one: the menu command, a swatch drag (where
// the desktop keeps the pointer from us), the running copy's answer to `colvane --pick`.
// Through the frozen reader the sampler shows the picture under the overlay's pointer, and
// a pick is captured as the hot key captures; a drag's drop as a swatch release does.
class FrozenPick : public QObject
{
    Q_OBJECT
public:
    // The widgets the frozen pick alone writes: its menu command (absent where the menus
    // keep their designed tree).
    struct Widgets
    {
        QAction *MFrozenPick = nullptr;
    };
    struct Collaborators
    {
        Sampler &sampler;
        HotkeyCapture &capture;
        Swatches &swatches;
    };

    // dragStartsPick: a swatch drag in the drag method starts the pick instead of reading
    // the live screen.
    FrozenPick(const Widgets &widgets, PickerState &state, ScreenSnapshot &snapshot,
               FrozenScreenReader &reader, Collaborators collaborators, bool dragStartsPick,
               QObject *parent = nullptr);
    ~FrozenPick() override;

    // Start-up: the swatches' drag watch.
    void setupSlots();
    // The menu command and the D-Bus request.
    void start();
    void setFormat(int format) { m_format = format; }
    const FrozenPicker &picker() const { return *m_picker; }
    FrozenPicker &picker() { return *m_picker; }

signals:
    // A failed pick, in one line, for the hint area.
    void message(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLook();
    void onPicked(QPoint at);

    Widgets m_w;
    PickerState &m_state;
    FrozenScreenReader &m_reader;
    Collaborators m_owners;
    bool m_dragStartsPick;
    FrozenPicker *m_picker;
    int m_format = 0;
    bool m_dragging = false;
    bool m_swallowRelease = false;
    QLabel *m_pressed = nullptr;
    QPoint m_pressAt;
};
