#include "HotkeyCapture.h"

#include "ColorListHandlers.h"
#include "Mixer.h"
#include "TFormHotkey.h"
#include "core/IniSettings.h"
#include "core/PickerState.h"
#include "platform/GlobalHotkey.h"
#include "platform/ScreenReader.h"
#include "sampling/Sampler.h"

#include <QAction>

#include <cstdio>

quint16 HotkeyAtomTable::add()
{
    // Atoms live in 0xC000 ... 0xFFFF; the table never fills in practice, as every add
    // of ours follows a remove.
    for (int tries = 0; tries < 0x4000; ++tries) {
        const quint16 atom = m_next;
        m_next = m_next == 0xFFFF ? First : quint16(m_next + 1);
        if (!m_inUse.contains(atom)) {
            m_inUse.insert(atom);
            return atom;
        }
    }
    return 0;
}

HotkeyCapture::HotkeyCapture(const Widgets &widgets, PickerState &state, GlobalHotkey &hotkey,
                             Collaborators collaborators, QWidget *window, QObject *parent)
    : QObject(parent), m_w(widgets), m_state(state), m_hotkey(hotkey), m_owners(collaborators),
      m_dialog(new TFormHotkey(state, window))
{
    // The field names keys as the grab finds them.
    m_dialog->setKeyboardLookup(keyboardLookup());
    connect(&m_hotkey, &GlobalHotkey::activated, this, &HotkeyCapture::WMHotKey);
    connect(&m_hotkey, &GlobalHotkey::registrationFailed, this,
            [this](quint32 id, const QString &message) {
                if (id == m_hotkeyAtom && m_registering)
                    reportFailure(message);
            });
    connect(m_w.MSethotkey, &QAction::triggered, this, &HotkeyCapture::MSethotkeyClick);
    connect(m_w.Mhotkey, &QAction::triggered, this, [this] { MhotkeyClick(m_w.Mhotkey); });
    connect(m_w.MDrag, &QAction::triggered, this, [this] { MhotkeyClick(m_w.MDrag); });
    connect(m_w.Mhotkey, &QAction::toggled, this, &HotkeyCapture::methodChanged);
    connect(m_dialog, &TFormHotkey::hotkeyChosen, this, &HotkeyCapture::applyChosenHotkey);
}

// The dialog is a child of the main window and goes with it.
HotkeyCapture::~HotkeyCapture() = default;

KeyboardLookup HotkeyCapture::keyboardLookup() const
{
    return
        [&hotkey = m_hotkey](quint32 nativeScanCode) { return hotkey.keySymbols(nativeScanCode); };
}

void HotkeyCapture::WMHotKey(quint32 id)
{
    if (id != m_hotkeyAtom)
        return;
    if (m_liveScreen && !m_liveScreen->canReadScreen()) {
        emit frozenPickRequested(); // the pick captures and moves the slot itself
        return;
    }
    InsertCapture();
    m_state.CurrentSlot = m_state.CurrentSlot == 9 ? 1 : m_state.CurrentSlot + 1;
}

void HotkeyCapture::InsertCapture()
{
    // Read the components first: each slider's change handler may run in between.
    const COLORREF colour = RGB(m_state.CurR, m_state.CurG, m_state.CurB);
    m_owners.list.insertCapture(m_owners.sampler.valueText(), colour);
    m_owners.mixer.showColour(colour);
}

bool HotkeyCapture::hotkeyMethod() const
{
    return m_w.Mhotkey->isChecked();
}

bool HotkeyCapture::dragMethod() const
{
    return m_w.MDrag->isChecked();
}

void HotkeyCapture::setHotkeyMethod(bool hotkeyMethod)
{
    m_w.Mhotkey->setChecked(hotkeyMethod);
    m_w.MDrag->setChecked(!hotkeyMethod);
}

void HotkeyCapture::MSethotkeyClick()
{
    m_dialog->exec();
}

void HotkeyCapture::MhotkeyClick(QAction *sender)
{
    sender->setChecked(true);
    m_w.Minfo->setText(hintCaption(m_w.MDrag->isChecked(), storedText()));
}

void HotkeyCapture::applyStoredCaptions()
{
    applyCaptions(storedText());
}

void HotkeyCapture::registerAtStartup()
{
    m_registering = true;
    registerShortCut(TextToShortCut(storedText()));
}

void HotkeyCapture::unregisterAtShutdown()
{
    m_registering = false;
    releaseRegistration();
}

void HotkeyCapture::applyChosenHotkey(TShortCut value, const QString &text)
{
    if (!m_registering)
        return;
    applyCaptions(text);
    releaseRegistration();
    registerShortCut(value);
}

QString HotkeyCapture::menuCaption(const QString &hotkeyText)
{
    return QStringLiteral("热键设置(") + hotkeyText + u')';
}

QString HotkeyCapture::hintCaption(bool dragMethod, const QString &hotkeyText)
{
    if (dragMethod)
        return QStringLiteral("调色盘拖动取色");
    return QStringLiteral("热键 ( ") + hotkeyText + QStringLiteral(" ) 取色");
}

QString HotkeyCapture::storedText() const
{
    if (!m_state.Settings)
        return SettingsKeys::Hotkey.defaultText();
    return m_state.Settings->ReadString(SettingsKeys::Hotkey);
}

void HotkeyCapture::applyCaptions(const QString &hotkeyText)
{
    m_w.MSethotkey->setText(menuCaption(hotkeyText));
    m_w.Minfo->setText(hintCaption(m_w.MDrag->isChecked(), hotkeyText));
}

void HotkeyCapture::registerShortCut(TShortCut shortCut)
{
    const KeyAndShift split = ShortCutToKey(shortCut);
    m_hotkeyAtom = m_atoms.add();
    m_hotkeyText = ShortCutToText(shortCut);
    if (m_hotkey.registerHotKey(m_hotkeyAtom, ShiftStateToModifiers(split.shift), split.key))
        return;
    reportFailure(m_hotkey.errorString());
}

void HotkeyCapture::reportFailure(const QString &reason)
{
    // The window keeps showing the stored text; this line tells why nothing answers it.
    const QString line =
        QStringLiteral("the hot key %1 could not be registered: %2")
            .arg(m_hotkeyText.isEmpty() ? QStringLiteral("(none)") : m_hotkeyText, reason);
    std::fputs(QStringLiteral("colvane: %1\n").arg(line).toUtf8().constData(), stderr);
    std::fflush(stderr);
    emit registrationFailed(line);
}

void HotkeyCapture::releaseRegistration()
{
    m_hotkey.unregisterHotKey(m_hotkeyAtom);
    m_atoms.remove(quint16(m_hotkeyAtom & 0xFFFF));
}
