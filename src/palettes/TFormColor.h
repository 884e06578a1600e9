#pragma once

#include "skin/SkinnedWindow.h"

#include <QTimer>

#include <array>
#include <memory>

namespace Ui {
class TFormColor;
}
class PaletteGrid;

// The standard palette window: four palettes of colour cells, one shown at a time, kept
// against the main window's left or right edge.
class TFormColor : public SkinnedWindow
{
    Q_OBJECT
public:
    // The main window owns the window and is the one it stays beside.
    explicit TFormColor(QWidget *mainWindow);
    ~TFormColor() override;

    // For the window's own tests; the main window goes through showPalette().
    const Ui::TFormColor &form() const { return *m_ui; }
    PaletteGrid *grid(int palette) const { return m_grids.at(std::size_t(palette)); }

    // Outer height, caption included; the width never changes.
    void setOuterHeight(int height);

    // Selects palette index (0 web-safe ... 3 system) in the window's own chooser.
    void showPalette(int index);

    // TFormColor: the chooser "选择色盘类型" changes.
    void bsSkinComboBox1Change(int index);
    // TFormColor: places the window beside the main window. Despite its name this is not
    // a timer: it runs on the move, resize and show events of either window, so it keeps
    // up without polling.
    void Timer1Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // TFormColor "标准色盘": builds the four palettes once.
    void FormCreate();
    void BuildWebSafePalette();
    void BuildBasicPalette();
    void BuildNamedPalette();
    void BuildSystemPalette();

    QPoint followTarget() const;
    void snapBack();

    std::unique_ptr<Ui::TFormColor> m_ui;
    QWidget *m_mainWindow;
    std::array<PaletteGrid *, 4> m_grids{};
    bool m_placing = false;
    // A window manager may move the window after us (placing, the end of a drag) or
    // refuse our position; one quiet retry after moves settle covers it, a bounded
    // number of times, so a refusing manager cannot make us loop.
    QTimer m_settle;
    int m_snapTries = 0;
    QPoint m_askedPos;
    QPoint m_refusedPos;
};
