#include "HotkeyCapture.h"
#include "core/Logging.h"

#include "TFormHotkey.h"
#include "core/IniSettings.h"
#include "platform/GlobalHotkey.h"
#include "platform/ScreenReader.h"

#include <QAction>
#include <QCoreApplication>

#include <cstdio>

// m_next moves on even when the atom is freed at once: after 0xC000 is added and removed, the next
// add gives 0xC001, and after 0xFFFF the search wraps to 0xC000. With all 0x4000 atoms in use the
// result is 0.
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

HotkeyCapture::HotkeyCapture(const Widgets &widgets, GlobalHotkey &hotkey, QWidget *window,
                             QObject *parent)
    : QObject(parent), m_w(widgets), m_hotkey(hotkey), m_window(window)
{
    connect(&m_hotkey, &GlobalHotkey::activated, this, &HotkeyCapture::WMHotKey);
    connect(&m_hotkey, &GlobalHotkey::registrationFailed, this,
            [this](quint32 id, const QString &message) {
                if (id == m_hotkeyAtom && m_registering)
                    reportFailure(message);
            });
    connect(&m_hotkey, &GlobalHotkey::registrationRestored, this, [this](quint32 id) {
        if (id == m_hotkeyAtom && m_registering)
            reportRegistered();
    });
    connect(&m_hotkey, &GlobalHotkey::waitingForApproval, this, [this](quint32 id) {
        if (id == m_hotkeyAtom && m_registering)
            emit awaitingApproval(
                QCoreApplication::translate(
                    "HotkeyCapture",
                    "the desktop asks you to approve the hot key %1: answer its dialog")
                    .arg(m_hotkeyText));
    });
    connect(m_w.MSethotkey, &QAction::triggered, this, &HotkeyCapture::MSethotkeyClick);
    connect(m_w.Mhotkey, &QAction::triggered, this, [this] { MhotkeyClick(m_w.Mhotkey); });
    connect(m_w.MDrag, &QAction::triggered, this, [this] { MhotkeyClick(m_w.MDrag); });
    connect(m_w.Mhotkey, &QAction::toggled, this, &HotkeyCapture::methodChanged);
}

// The dialog is a child of the main window and goes with it.
HotkeyCapture::~HotkeyCapture() = default;

// Made when first opened: the window's first frame does not wait for a dialog, its fonts
// and its layout.
TFormHotkey *HotkeyCapture::dialog()
{
    if (m_dialog)
        return m_dialog;
    m_dialog = new TFormHotkey(m_window);
    // The field names keys as the grab finds them.
    m_dialog->setKeyboardLookup(keyboardLookup());
    m_dialog->setSettings(m_settings);
    if (m_desktopOwnsBinding)
        m_dialog->setDesktopOwnsBinding(true);
    connect(m_dialog, &TFormHotkey::hotkeyChosen, this, &HotkeyCapture::applyChosenHotkey);
    return m_dialog;
}

void HotkeyCapture::setDesktopOwnsBinding(bool owns)
{
    m_desktopOwnsBinding = owns;
    if (m_dialog)
        m_dialog->setDesktopOwnsBinding(owns);
}

KeyboardLookup HotkeyCapture::keyboardLookup() const
{
    // The lambda holds the service, not this object, so a copy of the lookup may outlive
    // HotkeyCapture but not the GlobalHotkey.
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
    emit captureRequested();
}

void HotkeyCapture::setSettings(IniSettings *settings)
{
    m_settings = settings;
    if (m_dialog)
        m_dialog->setSettings(settings);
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
    // setChecked emits toggled but not triggered: methodChanged goes out if the state changes,
    // while the hint text stays until applyStoredCaptions or a click rewrites it.
    m_w.Mhotkey->setChecked(hotkeyMethod);
    m_w.MDrag->setChecked(!hotkeyMethod);
}

void HotkeyCapture::MSethotkeyClick()
{
    dialog()->exec();
}

void HotkeyCapture::MhotkeyClick(QAction *sender)
{
    sender->setChecked(true);
    m_w.Minfo->setText(hintCaption(m_w.MDrag->isChecked(), storedText(), registered()));
}

void HotkeyCapture::applyStoredCaptions()
{
    applyCaptions(storedText());
}

void HotkeyCapture::registerAtStartup()
{
    // Set before registering, so that a signal emitted during the call already passes the checks
    // in the constructor.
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
    // Must precede registerShortCut, which overwrites m_hotkeyAtom; the old identifier would be
    // lost and its registration could not be released.
    releaseRegistration();
    registerShortCut(value);
}

QString HotkeyCapture::menuCaption(const QString &hotkeyText)
{
    return QCoreApplication::translate("HotkeyCapture", "热键设置(%1)").arg(hotkeyText);
}

QString HotkeyCapture::hintCaption(bool dragMethod, const QString &hotkeyText, bool registered)
{
    if (dragMethod)
        return QCoreApplication::translate("HotkeyCapture", "调色盘拖动取色");
    if (!registered)
        return QCoreApplication::translate("HotkeyCapture", "热键 ( %1 ) 不可用").arg(hotkeyText);
    return QCoreApplication::translate("HotkeyCapture", "热键 ( %1 ) 取色").arg(hotkeyText);
}

QString HotkeyCapture::storedText() const
{
    if (!m_settings)
        return SettingsKeys::Hotkey.defaultText();
    return m_settings->ReadString(SettingsKeys::Hotkey);
}

void HotkeyCapture::applyCaptions(const QString &hotkeyText)
{
    m_captionText = hotkeyText;
    m_w.MSethotkey->setText(menuCaption(hotkeyText));
    m_w.Minfo->setText(hintCaption(m_w.MDrag->isChecked(), hotkeyText, registered()));
}

void HotkeyCapture::registerShortCut(TShortCut shortCut)
{
    const KeyAndShift split = ShortCutToKey(shortCut);
    m_hotkeyAtom = m_atoms.add();
    m_hotkeyText = ShortCutToText(shortCut);
    if (m_hotkey.registerHotKey(m_hotkeyAtom, ShiftStateToModifiers(split.shift), split.key))
        reportRegistered();
    else
        reportFailure(m_hotkey.errorString());
}

void HotkeyCapture::reportFailure(const QString &reason)
{
    // The window keeps the stored text, saying that it does not answer; this line says why.
    const QString line =
        QCoreApplication::translate("HotkeyCapture", "the hot key %1 could not be registered: %2")
            .arg(m_hotkeyText.isEmpty() ? QCoreApplication::translate("HotkeyCapture", "(none)")
                                        : m_hotkeyText,
                 reason);
    printUserMessage(line);
    m_failure = line;
    applyCaptions(m_captionText.isEmpty() ? storedText() : m_captionText);
    emit registrationFailed(line);
}

// A backend that asks the desktop has only asked by now; its refusal would come later.
void HotkeyCapture::reportRegistered()
{
    const QString failure = std::exchange(m_failure, QString());
    if (failure.isEmpty())
        return;
    applyCaptions(m_captionText.isEmpty() ? storedText() : m_captionText);
    emit registrationRestored(failure);
}

void HotkeyCapture::releaseRegistration()
{
    m_hotkey.unregisterHotKey(m_hotkeyAtom);
    // m_hotkeyAtom keeps its old value here; registerShortCut replaces it.
    m_atoms.remove(quint16(m_hotkeyAtom & 0xFFFF));
}
