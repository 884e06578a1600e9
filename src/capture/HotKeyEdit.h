#pragma once

#include "core/ShortcutText.h"

#include <QLineEdit>

// A field that takes a key combination instead of text: the key pressed with its
// modifiers becomes the value, shown in the stored text form. A key without Ctrl or Alt
// gets Alt added, so the value is always a usable global combination or empty.
// Tab, and Enter and Esc without Ctrl or Alt, are left to the dialog.
class HotKeyEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit HotKeyEdit(QWidget *parent = nullptr);

    TShortCut value() const { return m_value; }
    void setValue(TShortCut value);

signals:
    void valueChanged(TShortCut value);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    TShortCut m_value = scAlt | 'C';
};
