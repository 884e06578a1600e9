#pragma once

#include "ShortcutText.h"

#include <QObject>
#include <QSet>

class GlobalHotkey;
class QAction;
class QWidget;
class TFormHotkey;
struct PickerState;
namespace Ui {
class TFormGetcolor;
}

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

// The hot-key capture method: the global hot key, its dialog, the method items and the
// commit step both capture methods share.
class HotkeyCapture : public QObject
{
    Q_OBJECT
public:
    HotkeyCapture(Ui::TFormGetcolor &ui, PickerState &state, GlobalHotkey &hotkey, QWidget *window,
                  QObject *parent = nullptr);
    ~HotkeyCapture() override;

    void WMHotKey(quint32 id);
    void InsertCapture();
    void MSethotkeyClick();
    void MhotkeyClick(QAction *sender);

    // Start-up: both captions from the stored text, then the registration.
    void applyStoredCaptions();
    void registerAtStartup();
    void unregisterAtShutdown();

    // The dialog's OK after it stored the text: captions and a fresh registration. Only
    // between start-up's registration and shutdown: a window that never started (the
    // inert one) runs without a hot key, whatever the dialog says.
    void applyChosenHotkey(TShortCut value, const QString &text);

    TFormHotkey *dialog() const { return m_dialog; }

    static QString menuCaption(const QString &hotkeyText);
    static QString hintCaption(bool dragMethod, const QString &hotkeyText);

private:
    QString storedText() const;
    void applyCaptions(const QString &hotkeyText);
    void registerShortCut(TShortCut shortCut);
    void releaseRegistration();

    Ui::TFormGetcolor &m_ui;
    PickerState &m_state;
    GlobalHotkey &m_hotkey;
    HotkeyAtomTable m_atoms;
    TFormHotkey *m_dialog;
    bool m_registering = false;
};
