#pragma once

#include "platform/GlobalHotkey.h"

// Wayland gives a program no key that works while another program has the focus (until
// the GlobalShortcuts portal): every registration is refused, saying so, rather than
// grabbed on XWayland, where it would fire only over X programs and capture a colour the
// sampler never saw.
class NoGlobalHotkey : public GlobalHotkey
{
    Q_OBJECT
public:
    using GlobalHotkey::GlobalHotkey;

    bool registerHotKey(quint32, quint32, quint32) override { return false; }
    void unregisterHotKey(quint32) override {}
    QString errorString() const override
    {
        return QStringLiteral("Wayland gives programs no global hot key; bind a desktop "
                              "shortcut to colvane --pick");
    }
};
