#include "Mixer.h"

#include "ui_TFormGetcolor.h"

#include <QPalette>

Mixer::Mixer(Ui::TFormGetcolor &ui, QWidget *window, QObject *parent)
    : QObject(parent), m_ui(ui), m_window(window)
{
    // Until a slider first moves, the swatch shows the window colour while the sliders
    // read 255: the swatch follows changes, not positions.
    const QPalette palette = ui.Shape->palette();
    ui.Shape->setBrushColor(palette.color(QPalette::Base));
    ui.Shape->setPenColor(palette.color(QPalette::Button));

    // valueChanged fires only when the position really changes, so a capture of the
    // colour already mixed leaves the mixer untouched.
    for (QScrollBar *slider : {ui.SB_R, ui.SB_G, ui.SB_B})
        connect(slider, &QScrollBar::valueChanged, this, &Mixer::SB_RChange);
    connect(ui.Button2, &QPushButton::clicked, this, &Mixer::Button2Click);
}

void Mixer::SB_RChange()
{
    const int r = m_ui.SB_R->value();
    const int g = m_ui.SB_G->value();
    const int b = m_ui.SB_B->value();
    m_ui.Shape->setBrushColor(QColor(r & 0xFF, g & 0xFF, b & 0xFF));
    m_ui.lab_r->setText(QStringLiteral("R: ") + QString::number(r));
    m_ui.lab_g->setText(QStringLiteral("G: ") + QString::number(g));
    m_ui.lab_b->setText(QStringLiteral("B: ") + QString::number(b));
}

void Mixer::Button2Click()
{
    // The caption bar is ours, so the outer height is the frame geometry's; a window
    // manager frame, where there is one, is left out of the client height we set.
    const int outer = m_window->frameGeometry().height();
    const int frame = outer - m_window->height();
    const bool collapsed = outer >= CollapsedBandLow && outer <= CollapsedBandHigh;
    const int target = (collapsed ? ExpandedHeight : CollapsedHeight) - frame;
    if (m_window->minimumHeight() == m_window->maximumHeight())
        m_window->setFixedHeight(target);
    else
        m_window->resize(m_window->width(), target);
    m_ui.bevel->setVisible(collapsed);
}
