#pragma once

#include <QObject>

class QMenuBar;
class QWidget;

// The menu bar from the keyboard alone, in every language: F10 opens its first menu, and so
// does Alt pressed and released by itself where the style does not already make that open
// the bar. Alt held for a system-wide hot key is no such press.
class MenuBarKeys : public QObject
{
    Q_OBJECT
public:
    MenuBarKeys(QMenuBar *bar, QWidget *window);

    // The hot key fired: the Alt held with it opens nothing on its release.
    void forgetAlt() { m_altAlone = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openFirstMenu();

    QMenuBar *m_bar;
    QWidget *m_window;
    bool m_altAlone = false;
};
