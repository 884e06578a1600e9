#pragma once

#include "HotKeyEdit.h"
#include "core/ShortcutText.h"

#include <QDialog>
#include <memory>

class IniSettings;
namespace Ui {
class TFormHotkey;
}

// The hot-key dialog: shows the stored hot key, and on OK stores the one typed and hands
// it on for registration. Created once and reused; it reloads the stored key each time.
class TFormHotkey : public QDialog
{
    Q_OBJECT
public:
    explicit TFormHotkey(QWidget *parent = nullptr);
    ~TFormHotkey() override;

    // TFormHotkey "热键设置": the button "取消".
    void Button2Click();
    // TFormHotkey: the button "确定" stores and hands on the typed hot key.
    void Button1Click();
    // TFormHotkey: shows the stored hot key each time the dialog opens.
    void FormShow();

    void setVisible(bool visible) override;

    // Where the key is stored; none: the default key, nothing written.
    void setSettings(IniSettings *settings) { m_settings = settings; }
    // How the key field reads the keyboard layout.
    void setKeyboardLookup(KeyboardLookup lookup);
    // Wayland: a line says that the desktop, not this dialog, decides the binding.
    void setDesktopOwnsBinding(bool owns);

signals:
    // The text is stored by now; the receiver updates the captions and registers.
    void hotkeyChosen(TShortCut value, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TFormHotkey> ui;
    IniSettings *m_settings = nullptr;
};
