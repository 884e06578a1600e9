#pragma once

#include "core/Colorref.h"

#include <QObject>

class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;
class ShapeWidget;

// The RGB mixer below the main part of the window: three sliders compose the colour of
// the swatch, and "调色板" folds the mixer area in and out by the window's height. While the
// window's height hides the area, its controls are hidden too: no key or assistive tool
// reaches what cannot be seen.
class Mixer : public QObject
{
    Q_OBJECT
public:
    // The widgets the mixer alone writes.
    struct Widgets
    {
        QScrollBar *SB_R, *SB_G, *SB_B;
        ShapeWidget *Shape;
        QLabel *lab_r, *lab_g, *lab_b;
        QPushButton *Button2;
        QWidget *bevel;
    };

    // Outer heights of the main window, caption included.
    static constexpr int CollapsedHeight = 246;
    static constexpr int ExpandedHeight = 339;
    // Any height in this band counts as collapsed; everything else collapses on a click.
    static constexpr int CollapsedBandLow = 230;
    static constexpr int CollapsedBandHigh = 255;

    Mixer(const Widgets &widgets, QWidget *window, QObject *parent = nullptr);

    // Moves the sliders to colour, red first; each moved slider repaints the swatch.
    void showColour(COLORREF colour);

    // TFormGetcolor: the sliders SB_R, SB_G, SB_B change.
    void SB_RChange();
    // TFormGetcolor: the button "调色板" folds the mixer in or out.
    void Button2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followWindowHeight();
    // The swatch's name says the colour the sliders compose.
    void nameSwatch();

    Widgets m_w;
    QWidget *m_window;
    bool m_showingColour = false;
};
