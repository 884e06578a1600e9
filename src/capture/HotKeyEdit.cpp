#include "HotKeyEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

HotKeyEdit::HotKeyEdit(QWidget *parent) : QLineEdit(parent)
{
    // Read-only keeps paste, the edit menu and input methods out; keys still arrive.
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setText(ShortCutToText(m_value));
}

void HotKeyEdit::setValue(TShortCut value)
{
    const bool changed = value != m_value;
    m_value = value;
    setText(ShortCutToText(value));
    if (changed)
        emit valueChanged(value);
}

void HotKeyEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool ctrlOrAlt = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    const int key = event->key();
    if (!ctrlOrAlt && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        event->ignore(); // the dialog's buttons
        return;
    }
    event->accept();
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        setValue(0);
        return;
    }
    TShortCut value = KeyPressToShortCut(key, modifiers, event->nativeScanCode(), m_keyboard);
    if (value == 0)
        return; // a modifier on its own, or a key we cannot name
    if (!(value & (scCtrl | scAlt)))
        value |= scAlt; // no modifier, or Shift alone, is not a global combination
    setValue(value);
}

void HotKeyEdit::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}

void HotKeyEdit::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}

void HotKeyEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    deselect(); // the combination is replaced by a key press, never edited as text
}
