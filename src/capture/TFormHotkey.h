#pragma once

#include "HotKeyEdit.h"
#include "ShortcutText.h"

#include <QDialog>
#include <memory>

struct PickerState;
namespace Ui {
class TFormHotkey;
}

// The hot-key dialog: shows the stored hot key, and on OK stores the one typed and hands
// it on for registration. Created once and reused; it reloads the stored key each time.
class TFormHotkey : public QDialog
{
    Q_OBJECT
public:
    TFormHotkey(PickerState &state, QWidget *parent = nullptr);
    ~TFormHotkey() override;

    void Button2Click();
    void Button1Click();
    void FormShow();

    void setVisible(bool visible) override;

    // How the key field reads the keyboard layout.
    void setKeyboardLookup(HotKeyEdit::KeyboardLookup lookup);

signals:
    // The text is stored by now; the receiver updates the captions and registers.
    void hotkeyChosen(TShortCut value, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TFormHotkey> ui;
    PickerState &m_state;
};
