#pragma once

// The main form's widgets each controller owns: the main window hands them over from here,
// and the controllers' tests from the same lists.
#include "capture/ColorListHandlers.h"
#include "capture/HotkeyCapture.h"
#include "capture/Mixer.h"
#include "capture/Swatches.h"
#include "palettes/PaletteOpener.h"
#include "sampling/Sampler.h"
#include "ui_TFormGetcolor.h"

namespace FormWidgets {

inline Sampler::Widgets sampler(const Ui::TFormGetcolor &ui)
{
    return {ui.lab_xy, ui.lab_rgb, ui.img_zoom, ui.Mzoom, ui.M9, ui.Mnot};
}

inline Mixer::Widgets mixer(const Ui::TFormGetcolor &ui)
{
    return {ui.SB_R,  ui.SB_G,  ui.SB_B,    ui.Shape, ui.lab_r,
            ui.lab_g, ui.lab_b, ui.Button2, ui.bevel};
}

inline ColorListHandlers::Widgets list(const Ui::TFormGetcolor &ui)
{
    return {ui.ListBox, ui.edt_rgb, ui.Button1, ui.combox_rgb, ui.Mopen, ui.Msave, ui.Mclear};
}

inline HotkeyCapture::Widgets hotkey(const Ui::TFormGetcolor &ui)
{
    return {ui.Mhotkey, ui.MDrag, ui.MSethotkey, ui.Minfo};
}

inline Swatches::Widgets swatches(const Ui::TFormGetcolor &ui)
{
    return {{ui.img1, ui.img2, ui.img3, ui.img4, ui.img5, ui.img6, ui.img7, ui.img8, ui.img9},
            ui.N3};
}

inline PaletteOpener::Widgets paletteOpener(const Ui::TFormGetcolor &ui)
{
    return {ui.Button3, ui.N14};
}

} // namespace FormWidgets
