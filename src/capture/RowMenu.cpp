#include "RowMenu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>

namespace RowMenu {

namespace {

void copy(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void addRowItems(QMenu *menu, const Row &row, const QStringList &formatNames,
                 const TemplateFormats &formats, const Commands &commands)
{
    QAction *copyItem = menu->addAction(QCoreApplication::translate("RowMenu", "复制"), menu,
                                        [text = row.text] { copy(text); });
    copyItem->setObjectName(QStringLiteral("MCopyRow"));
    QMenu *copyAs = menu->addMenu(QCoreApplication::translate("RowMenu", "复制为"));
    copyAs->setObjectName(QStringLiteral("MCopyRowAs"));
    for (int format = 0; format < formatNames.size(); ++format) {
        const QString text = formats.valueText(row.colour, format);
        copyAs->addAction(formatNames.at(format), menu, [text] { copy(text); })
            ->setObjectName(QStringLiteral("MCopyAs%1").arg(format));
    }
    menu->addAction(commands.remove);
    menu->addAction(QCoreApplication::translate("RowMenu", "放入调色板"), menu, commands.toMixer)
        ->setObjectName(QStringLiteral("MRowToMixer"));
    menu->addSeparator();
}

} // namespace

QMenu *make(QWidget *parent, const std::optional<Row> &row, const QStringList &formatNames,
            const TemplateFormats &formats, const Commands &commands)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("RowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (row)
        addRowItems(menu, *row, formatNames, formats, commands);
    menu->addAction(commands.undo);
    menu->addAction(commands.redo);
    return menu;
}

} // namespace RowMenu
