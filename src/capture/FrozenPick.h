#pragma once

#include "colour/TemplateFormats.h"
#include "core/Colorref.h"
#include "core/ShortcutText.h"

#include <QObject>
#include <QPoint>

#include <functional>

class FrozenPicker;
class FrozenScreenReader;
class IniSettings;
class QMenu;
class QWidget;
class ScreenSnapshot;

// The main window's pick from a frozen screen, where the screen cannot be read live
// (Wayland) or when another program asks for one: the menu command, a swatch drag handed
// over (where the desktop keeps the pointer from us), the running copy's answer to
// `colvane --pick`. The point picked goes out through picked; the capture is the sampler's.
class FrozenPick : public QObject
{
    Q_OBJECT
public:
    // The menu its command goes into, after the items already there; none where the menus
    // keep their designed tree.
    struct Widgets
    {
        QMenu *N1 = nullptr;
    };

    FrozenPick(const Widgets &widgets, ScreenSnapshot &snapshot, FrozenScreenReader &reader,
               QObject *parent = nullptr);
    ~FrozenPick() override;

    // Where the hot key is stored: a press of it over the overlay picks too.
    void setSettings(const IniSettings *settings) { m_settings = settings; }
    void setFormat(int format) { m_format = format; }
    void setTemplateFormats(const TemplateFormats &formats) { m_formats = formats; }
    void setZoom(bool on, int radius);
    void setSampleSize(int size) { m_sampleSize = size; }
    // The value shown for a sample's colour at a device point (the colour-managed one).
    void setShownColour(std::function<COLORREF(QPoint, COLORREF)> shown)
    {
        m_shownColour = std::move(shown);
    }
    // How a key press over the overlay is told apart from the stored hot key.
    void setKeyboardLookup(KeyboardLookup keyboard) { m_keyboard = std::move(keyboard); }

    // The menu command and the D-Bus request.
    void start();
    // A swatch dragged out of the window: the drop on the frozen screen picks. Returns
    // when the drag ends.
    void startDrag(QWidget *swatch);

    const FrozenPicker &picker() const { return *m_picker; }
    FrozenPicker &picker() { return *m_picker; }

signals:
    // A pick at a device point of the frozen picture, while it is still frozen; drop: by a
    // swatch's drag.
    void picked(QPoint at, bool drop);
    // A failed or waiting pick, in one line, for the hint area.
    void message(const QString &text);

private:
    void applyLook();

    FrozenPicker *m_picker;
    const IniSettings *m_settings = nullptr;
    KeyboardLookup m_keyboard;
    int m_format = 0;
    TemplateFormats m_formats;
    bool m_zoomOn = true;
    int m_zoomRadius = 21;
    int m_sampleSize = 1;
    std::function<COLORREF(QPoint, COLORREF)> m_shownColour;
    bool m_dragging = false;
};
