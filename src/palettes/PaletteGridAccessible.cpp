#include "PaletteGridAccessible.h"

#include "PaletteGrid.h"
#include "skin/PaintedItemsAccessible.h"

namespace {

class GridAccessible : public PaintedItemsAccessible, public QAccessibleTableInterface
{
public:
    explicit GridAccessible(PaletteGrid *grid) : PaintedItemsAccessible(grid, QAccessible::Table) {}

    const PaletteGrid *grid() const { return static_cast<const PaletteGrid *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return PaintedItemsAccessible::interface_cast(type);
    }

    int itemCount() const override { return int(grid()->cells().size()); }
    QString itemText(int item, QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return {};
        return PaletteGrid::spokenText(grid()->cells().at(std::size_t(item)));
    }
    QRect itemRect(int item) const override { return grid()->cells().at(std::size_t(item)).bounds; }
    QAccessible::Role itemRole() const override { return QAccessible::Cell; }
    QAccessible::State itemState(int item) const override
    {
        QAccessible::State state = PaintedItemsAccessible::itemState(item);
        state.focusable = true;
        state.focused = grid()->hasFocus() && item == grid()->currentCell();
        return state;
    }

    QAccessibleInterface *focusChild() const override
    {
        return grid()->hasFocus() ? child(grid()->currentCell()) : nullptr;
    }

    // The table: cells by row and column, no caption, headers or selection.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const int cell = grid()->layout().cellAt(row, column);
        return cell < 0 ? nullptr : child(cell);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->layout().columnCount(); }
    int rowCount() const override { return grid()->layout().rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

protected:
    QAccessibleInterface *makeItem(int item) const override;
};

class CellAccessible : public PaintedItemAccessible, public QAccessibleTableCellInterface
{
public:
    CellAccessible(const GridAccessible *grid, int cell) : PaintedItemAccessible(grid, cell) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return PaintedItemAccessible::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return gridOf()->grid()->layout().columnOf(item()); }
    int rowIndex() const override { return gridOf()->grid()->layout().rowOf(item()); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    const GridAccessible *gridOf() const { return static_cast<const GridAccessible *>(owner()); }
};

QAccessibleInterface *GridAccessible::makeItem(int item) const
{
    return new CellAccessible(this, item);
}

QAccessibleInterface *gridAccessible(const QString &, QObject *object)
{
    if (auto *grid = qobject_cast<PaletteGrid *>(object))
        return new GridAccessible(grid);
    return nullptr;
}

} // namespace

void installPaletteGridAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(gridAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
