#include "ClipboardHold.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

ClipboardHold::ClipboardHold(QObject *parent) : QObject(parent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &ClipboardHold::clipboardChanged);
}

void ClipboardHold::hold(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    m_held = clipboard->ownsClipboard();
    if (!m_held)
        QTimer::singleShot(0, this, &ClipboardHold::released);
}

void ClipboardHold::clipboardChanged()
{
    if (m_held && !QGuiApplication::clipboard()->ownsClipboard()) {
        m_held = false;
        emit released();
    }
}
