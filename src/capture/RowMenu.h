#pragma once

#include "colour/TemplateFormats.h"
#include "core/Colorref.h"

#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

// The list's context menu: over a row 复制 (its text as the row shows it), 复制为 → each
// format of the format box, 删除 and 放入调色板; then, over a row or not, 撤销 and 重做.
// The copies go to the clipboard.
namespace RowMenu {

struct Row
{
    COLORREF colour;
    QString text;
};

struct Commands
{
    QAction *remove; // deletes the list's current row
    std::function<void()> toMixer;
    QAction *undo;
    QAction *redo;
};

// The formats as the box lists them: formatNames.at(i) is format i of formats.
// The menu deletes itself once closed.
QMenu *make(QWidget *parent, const std::optional<Row> &row, const QStringList &formatNames,
            const TemplateFormats &formats, const Commands &commands);

} // namespace RowMenu
