#include "MenuBarKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>

#include <utility>

MenuBarKeys::MenuBarKeys(QMenuBar *bar, QWidget *window)
    : QObject(window), m_bar(bar), m_window(window)
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(f10, &QShortcut::activated, this, &MenuBarKeys::openFirstMenu);
    window->installEventFilter(this);
}

void MenuBarKeys::openFirstMenu()
{
    for (QAction *menu : m_bar->actions()) {
        if (menu->isVisible() && menu->isEnabled()) {
            m_bar->setActiveAction(menu);
            return;
        }
    }
}

bool MenuBarKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        m_altAlone = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt;
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt &&
            std::exchange(m_altAlone, false) &&
            !m_bar->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, m_bar))
            openFirstMenu();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
        m_altAlone = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
