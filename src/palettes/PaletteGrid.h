#pragma once

#include "PaletteTables.h"

#include <QWidget>

#include <vector>

// All cells of one palette, painted as one transparent layer over its panel. Each cell
// is filled with its colour inside a one-pixel black outline and has a tooltip of its
// own; the cells take no clicks.
class PaletteGrid : public QWidget
{
    Q_OBJECT
public:
    PaletteGrid(std::vector<PaletteCell> cells, QWidget *panel);

    const std::vector<PaletteCell> &cells() const { return m_cells; }
    // The cell under a point of the panel, or nullptr in a gap or outside the grid.
    const PaletteCell *cellAt(QPoint pos) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<PaletteCell> m_cells;
};
