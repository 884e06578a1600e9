#include "PaletteOpener.h"

#include "FollowGeometry.h"
#include "TFormColor.h"
#include "core/PickerState.h"
#include "ui_TFormColor.h"
#include "ui_TFormGetcolor.h"

#include <QGuiApplication>
#include <QScreen>

PaletteOpener::PaletteOpener(Ui::TFormGetcolor &ui, PickerState &state, QWidget *mainWindow,
                             QObject *parent)
    : QObject(parent), m_state(state), m_mainWindow(mainWindow)
{
    connect(ui.Button3, &QAbstractButton::clicked, this, &PaletteOpener::Button3Click);
    connect(ui.N14, &QAction::triggered, this, &PaletteOpener::N14Click);
}

void PaletteOpener::createIfNeeded()
{
    if (!m_state.PaletteWindow)
        m_state.PaletteWindow = new TFormColor(m_mainWindow);
}

void PaletteOpener::Button3Click()
{
    if (m_state.PaletteWindow)
        m_state.PaletteWindow->raise();
    else
        createIfNeeded();
    showWindow();
}

void PaletteOpener::N14Click()
{
    createIfNeeded();
    TFormColor *window = m_state.PaletteWindow;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Only until the follow rule, which runs on this very move, decides.
        window->move(MenuOpenLeft(m_mainWindow->frameGeometry(), window->frameGeometry().width(),
                                  screen->geometry().width()),
                     window->y());
    }
    window->setOuterHeight(355);
    window->form().bsSkinComboBox1->setCurrentIndex(0);
    showWindow();
}

void PaletteOpener::showWindow()
{
    // A window minimised from its caption would stay out of sight after a plain show.
    if (m_state.PaletteWindow->isMinimized())
        m_state.PaletteWindow->showNormal();
    else
        m_state.PaletteWindow->show();
}
