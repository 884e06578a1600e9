#pragma once

#include "core/KeyTable.h"

#include <QObject>
#include <QString>
#include <array>

// A system-wide key combination that reports its identifier when pressed, whichever
// program has the focus.
class GlobalHotkey : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Hot-key modifier flags, the values a shortcut's Shift/Ctrl/Alt map to.
    using Modifier = Hotkey::Modifier;
    using enum Hotkey::Modifier;

    // Grabs virtualKey (a Windows-style virtual-key code) with the modifiers under id.
    // Returns false, and holds nothing for id, when the combination cannot be had
    // (another program holds it, or the key does not exist on this keyboard);
    // errorString() then says why. A backend that has to ask the desktop returns true once
    // it has asked, and a refusal arrives later as registrationFailed.
    virtual bool registerHotKey(quint32 id, quint32 modifiers, quint32 virtualKey) = 0;
    virtual void unregisterHotKey(quint32 id) = 0;
    virtual QString errorString() const = 0;

    // What the physical key with this native scan code (QKeyEvent::nativeScanCode) types
    // now: the key symbols of levels 1 and 2 of groups 1 and 2, 0 where there is none.
    // All zero when the keyboard cannot be read; a field then names the key as Qt does.
    virtual std::array<quint32, 4> keySymbols(quint32 nativeScanCode) const
    {
        Q_UNUSED(nativeScanCode);
        return {};
    }

signals:
    void activated(quint32 id);
    // A registration that registerHotKey accepted did not come about, or no longer holds;
    // message says why, as errorString() would have.
    void registrationFailed(quint32 id, const QString &message);
    // A backend that asks the desktop: the desktop is asking the user to approve the key.
    void waitingForApproval(quint32 id);
    // A registration that no longer held (registrationFailed) holds again.
    void registrationRestored(quint32 id);
};
