#pragma once

#include "core/ShortcutText.h"

#include <QObject>
#include <QSet>

class GlobalHotkey;
class IniSettings;
class QAction;
class QWidget;
class ScreenReader;
class TFormHotkey;

// Identifiers for hot keys, handed out like global atoms: every add yields one that is
// not in use and differs from the one handed out before, so a press still queued for a
// registration that was replaced cannot be taken for the new one.
class HotkeyAtomTable
{
public:
    static constexpr quint16 First = 0xC000;

    quint16 add();
    void remove(quint16 atom) { m_inUse.remove(atom); }

private:
    QSet<quint16> m_inUse;
    quint16 m_next = First;
};

// The hot-key capture method: the global hot key, its dialog and the method items. A press
// asks for a capture (captureRequested); what is captured is the sampler's.
class HotkeyCapture : public QObject
{
    Q_OBJECT
public:
    // The widgets hot-key capture alone writes: the method items and the two captions.
    struct Widgets
    {
        QAction *Mhotkey, *MDrag, *MSethotkey, *Minfo;
    };
    HotkeyCapture(const Widgets &widgets, GlobalHotkey &hotkey, QWidget *window,
                  QObject *parent = nullptr);
    ~HotkeyCapture() override;

    // Where the hot key is stored; none: the default key, nothing written.
    void setSettings(IniSettings *settings);

    // TFormGetcolor: the global hot key was pressed.
    void WMHotKey(quint32 id);
    // TFormGetcolor: 设置 → 热键设置(...).
    void MSethotkeyClick();
    // TFormGetcolor: 设置 → 取色方式 → 热键取色 / 调色盘拖动取色.
    void MhotkeyClick(QAction *sender);

    // The method items, read and set by start-up and shutdown.
    bool hotkeyMethod() const;
    bool dragMethod() const;
    void setHotkeyMethod(bool hotkeyMethod);
    // The identifier of the current registration.
    quint32 hotkeyAtom() const { return m_hotkeyAtom; }

    // Start-up: both captions from the stored text, then the registration.
    void applyStoredCaptions();
    void registerAtStartup();
    void unregisterAtShutdown();

    // The dialog's OK after it stored the text: captions and a fresh registration. Only
    // between start-up's registration and shutdown: a window that never started (the
    // inert one) runs without a hot key, whatever the dialog says.
    void applyChosenHotkey(TShortCut value, const QString &text);

    TFormHotkey *dialog();
    // Wayland: the desktop decides the binding; the dialog says so.
    void setDesktopOwnsBinding(bool owns);
    // What a key types, as the hot-key service reads the layout: the field and the frozen
    // pick name a pressed key by it, as the grab does.
    KeyboardLookup keyboardLookup() const;

    // Wayland: a press captures the live pixel only while screen can be read; otherwise it
    // asks for a pick from a frozen screen (frozenPickRequested). Null: always captures.
    void setLiveScreen(const ScreenReader *screen) { m_liveScreen = screen; }

    static QString menuCaption(const QString &hotkeyText);
    // The caption on the menu bar; a hot key that is not registered says so there.
    static QString hintCaption(bool dragMethod, const QString &hotkeyText, bool registered = true);
    // Whether the current hot key is registered and answers.
    bool registered() const { return m_failure.isEmpty(); }

signals:
    // The method items changed; the sampler ticks only in the hot-key method.
    void methodChanged(bool hotkeyMethod);
    // A press over a screen that can be read: capture what the sampler shows.
    void captureRequested();
    // A press while the screen cannot be read live.
    void frozenPickRequested();
    // The hot key could not be registered, at once or later: one line for the hint area
    // (standard error has it already).
    void registrationFailed(const QString &line);
    // That line is no longer true: the key, or another one chosen since, holds now.
    void registrationRestored(const QString &line);
    // The desktop asks the user to approve the hot key (GNOME): one line for the hint area.
    void awaitingApproval(const QString &line);

private:
    QString storedText() const;
    void applyCaptions(const QString &hotkeyText);
    void registerShortCut(TShortCut shortCut);
    void reportFailure(const QString &reason);
    void reportRegistered();
    void releaseRegistration();

    Widgets m_w;
    GlobalHotkey &m_hotkey;
    IniSettings *m_settings = nullptr;
    HotkeyAtomTable m_atoms;
    quint32 m_hotkeyAtom = 0;
    QString m_hotkeyText;  // of the current registration, for its failure line
    QString m_failure;     // the failure line while the current key does not hold
    QString m_captionText; // the key's text in the captions
    const ScreenReader *m_liveScreen = nullptr;
    QWidget *m_window;
    TFormHotkey *m_dialog = nullptr;
    bool m_desktopOwnsBinding = false;
    bool m_registering = false;
};
