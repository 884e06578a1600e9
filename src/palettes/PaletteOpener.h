#pragma once

#include <QObject>

class QAbstractButton;
class QAction;
class QWidget;
class TFormColor;

// The main window's two commands that open the standard palette window: the "色盘"
// button and the menu command "查看标准色盘". The window is made on first use and kept
// for the rest of the run, owned by the main window.
class PaletteOpener : public QObject
{
    Q_OBJECT
public:
    // The widgets the opener alone handles.
    struct Widgets
    {
        QAbstractButton *Button3;
        QAction *N14;
    };

    PaletteOpener(const Widgets &widgets, QWidget *mainWindow, QObject *parent = nullptr);

    // TFormGetcolor: the button "色盘" shows the window as it was last left: same
    // palette, same height.
    void Button3Click();
    // TFormGetcolor: 设置 → 查看标准色盘 shows the web-safe palette at full height.
    void N14Click();

    // Null until first opened.
    TFormColor *paletteWindow() const { return m_window; }

private:
    void createIfNeeded();
    void showWindow();

    QWidget *m_mainWindow;
    TFormColor *m_window = nullptr;
};
