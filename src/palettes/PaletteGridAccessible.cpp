#include "PaletteGridAccessible.h"

#include "PaletteGrid.h"
#include "skin/AccessibleParts.h"

namespace {

class GridAccessible : public AccessibleParts, public QAccessibleTableInterface
{
public:
    explicit GridAccessible(PaletteGrid *grid) : AccessibleParts(grid, QAccessible::Table) {}

    const PaletteGrid *grid() const { return static_cast<const PaletteGrid *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return AccessibleParts::interface_cast(type);
    }

    int partCount() const override { return int(grid()->cells().size()); }
    QString partText(int part, QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return {};
        return PaletteGrid::spokenText(grid()->cells().at(std::size_t(part)));
    }
    QRect partRect(int part) const override { return grid()->cells().at(std::size_t(part)).bounds; }
    QAccessible::Role partRole() const override { return QAccessible::Cell; }
    QAccessible::State partState(int part) const override
    {
        QAccessible::State state = AccessibleParts::partState(part);
        state.focusable = true;
        state.focused = grid()->hasFocus() && part == grid()->currentCell();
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
    QAccessibleInterface *makePart(int part) const override;
};

class CellAccessible : public AccessiblePart, public QAccessibleTableCellInterface
{
public:
    CellAccessible(const GridAccessible *grid, int cell) : AccessiblePart(grid, cell) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return AccessiblePart::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return gridOf()->grid()->layout().columnOf(part()); }
    int rowIndex() const override { return gridOf()->grid()->layout().rowOf(part()); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    const GridAccessible *gridOf() const { return static_cast<const GridAccessible *>(owner()); }
};

QAccessibleInterface *GridAccessible::makePart(int part) const
{
    return new CellAccessible(this, part);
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
