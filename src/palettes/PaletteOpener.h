#pragma once

#include <QObject>

namespace Ui {
class TFormGetcolor;
}
struct PickerState;
class QWidget;

// The main window's two commands that open the standard palette window: the "色盘"
// button and the menu command "查看标准色盘". The window is made on first use and kept
// in PickerState::PaletteWindow, owned by the main window.
class PaletteOpener : public QObject
{
    Q_OBJECT
public:
    PaletteOpener(Ui::TFormGetcolor &ui, PickerState &state, QWidget *mainWindow,
                  QObject *parent = nullptr);

    // Shows the window as it was last left: same palette, same height.
    void Button3Click();
    // Shows the window with the web-safe palette at its full height.
    void N14Click();

private:
    void createIfNeeded();
    void showWindow();

    PickerState &m_state;
    QWidget *m_mainWindow;
};
