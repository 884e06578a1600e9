#pragma once

#include "PaletteLayout.h"
#include "PaletteTables.h"

#include <QWidget>

#include <vector>

// All cells of one palette, painted as one transparent layer over its panel. Each cell
// is filled with its colour inside a one-pixel black outline and has a tooltip of its
// own; the cells take no clicks. From the keyboard (Tab) the arrow keys walk the cells and
// Ctrl+C, Enter or Space copies the current cell's value; assistive tools read the grid as a
// table of the cells, each by its colour's name and value.
class PaletteGrid : public QWidget
{
    Q_OBJECT
public:
    PaletteGrid(std::vector<PaletteCell> cells, QWidget *panel);

    const std::vector<PaletteCell> &cells() const { return m_cells; }
    const PaletteLayout &layout() const { return m_layout; }
    // The cell under a point of the panel, or nullptr in a gap or outside the grid.
    const PaletteCell *cellAt(QPoint pos) const;

    // The cell the keys are on.
    int currentCell() const { return m_current; }
    void setCurrentCell(int cell);
    // "#RRGGBB", what a copy puts on the clipboard.
    static QString valueText(const PaletteCell &cell);
    // The name and value assistive tools read: the table's name, or the nearest CSS name.
    static QString spokenText(const PaletteCell &cell);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void tellFocusedCell();

    std::vector<PaletteCell> m_cells;
    PaletteLayout m_layout;
    int m_current = 0;
};
