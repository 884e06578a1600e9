#pragma once

#include <QObject>

namespace Ui {
class TFormGetcolor;
}
class QWidget;

// The RGB mixer below the main part of the window: three sliders compose the colour of
// the swatch, and "调色板" folds the mixer area in and out by the window's height.
class Mixer : public QObject
{
    Q_OBJECT
public:
    // Outer heights of the main window, caption included.
    static constexpr int CollapsedHeight = 246;
    static constexpr int ExpandedHeight = 339;
    // Any height in this band counts as collapsed; everything else collapses on a click.
    static constexpr int CollapsedBandLow = 230;
    static constexpr int CollapsedBandHigh = 255;

    Mixer(Ui::TFormGetcolor &ui, QWidget *window, QObject *parent = nullptr);

    void SB_RChange();
    void Button2Click();

private:
    Ui::TFormGetcolor &m_ui;
    QWidget *m_window;
};
