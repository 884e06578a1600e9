#include "ColorListHandlers.h"
#include "colour/Contrast.h"
#include "colour/NamedColours.h"
#include "colour/ValueFormats.h"

#include "ColorFile.h"
#include "ListUndo.h"
#include "RowMenu.h"
#include "colour/ExColor.h"
#include "core/FileVersion.h"
#include "core/PickerState.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>

void ColorListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    ListBoxDrawItem(painter, option, index);
}

// No width of its own: a row is as wide as the list shows, less a scroll bar once the rows
// need one, and its text is cut to that.
QSize ColorListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {0, RowHeight};
}

namespace {

// The row's text from (left + 2, top + 2), clear of the outline on the right.
QRect textRoom(const QRect &row)
{
    return row.adjusted(2, 2, -2, 0);
}

QFont rowFont(const QFont &listFont)
{
    QFont font = listFont;
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

QString ColorListDelegate::shownText(const QString &text, const QRect &row, const QFont &font)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, textRoom(row).width());
}

bool ColorListDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                  const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const auto *list = qobject_cast<const ColorList *>(index.model());
    const QString text = list ? list->rowText(index.row()) : QString();
    if (!text.isEmpty() && shownText(text, option.rect, rowFont(option.font)) != text)
        QToolTip::showText(event->globalPos(), text, view, option.rect);
    else
        QToolTip::hideText();
    return true;
}

void ColorListDelegate::ListBoxDrawItem(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index)
{
    const auto *list = qobject_cast<const ColorList *>(index.model());
    if (!list || !list->hasRow(index.row()))
        return;
    const COLORREF fillColour = list->colorOfRow(index.row());
    const QColor fill(GetRValue(fillColour), GetGValue(fillColour), GetBValue(fillColour));
    // The stored complement, unless it is too close to the fill to be read (a mid grey).
    const COLORREF textColour = ReadableTextColour(fillColour, list->fontColorOfRow(index.row()));
    const QColor text(GetRValue(textColour), GetGValue(textColour), GetBValue(textColour));
    const QRect row = option.rect;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(row, Qt::white);
    painter->fillRect(row.adjusted(1, 1, -1, -1), fill);

    // Crisp glyphs, as the list's small bitmap font had: every text pixel is exactly the
    // text colour, never a blend with the fill.
    const QFont font = rowFont(option.font);
    painter->setPen(text);
    painter->setFont(font);
    painter->drawText(textRoom(row), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      shownText(list->rowText(index.row()), row, font));

    // The text colour stays visible on every fill, as the inverted dots of a classic
    // focus rectangle do.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(text, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(row.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

ColorListHandlers::ColorListHandlers(const Widgets &widgets, PickerState &state, QWidget *window,
                                     QObject *parent)
    : QObject(parent), m_w(widgets), m_state(state), m_window(window)
{
    QListView *view = m_w.ListBox;
    state.List.setSpokenRow(&SpokenColour);
    view->setModel(&state.List);
    view->installEventFilter(this);
    view->setItemDelegate(new ColorListDelegate(view));
    view->setUniformItemSizes(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape(QFrame::NoFrame);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, Qt::white);
    view->setPalette(palette);
    QFont font = view->font();
    font.setPixelSize(12);
    view->setFont(font);

    askOpenName = [this] { return runFileDialog(false); };
    askSaveName = [this] { return runFileDialog(true); };
    askYesNo = [this](const QString &question, const QString &title) {
        return QMessageBox::warning(m_window, title, question, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    };
    showError = [this](const QString &text) {
        QMessageBox::critical(m_window, ApplicationTitle(), text);
    };
    showInformation = [this](const QString &text) {
        QMessageBox::information(m_window, ApplicationTitle(), text);
    };

    m_undo = std::make_unique<ListUndo>(
        state.List, [this](const QVector<COLORREF> &rows, int keptTop) { showRows(rows, keptTop); },
        window);
    m_delete = new QAction(tr("删除"), view);
    m_delete->setObjectName(QStringLiteral("MDeleteRow"));
    m_delete->setShortcut(QKeySequence::Delete);
    m_delete->setShortcutContext(Qt::WidgetShortcut);
    view->addAction(m_delete);
    connect(m_delete, &QAction::triggered, this,
            [this] { deleteRow(m_w.ListBox->currentIndex().row()); });
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &ColorListHandlers::showRowMenu);

    connect(view, &QAbstractItemView::doubleClicked, this, &ColorListHandlers::ListBoxDblClick);
    connect(m_w.Mopen, &QAction::triggered, this, &ColorListHandlers::MopenClick);
    connect(m_w.Msave, &QAction::triggered, this, &ColorListHandlers::MsaveClick);
    connect(m_w.Mclear, &QAction::triggered, this, &ColorListHandlers::MclearClick);
    connect(m_w.Button1, &QPushButton::clicked, this, &ColorListHandlers::Button1Click);
    // activated: only the user's choice rewrites the texts, not a selection made in code.
    // After the six of the designed box, the CSS forms; a format's name is the same in
    // every language.
    for (const ValueFormatName &format : ValueFormatNames().subspan(m_w.combox_rgb->count()))
        m_w.combox_rgb->addItem(QString::fromUtf8(format.boxText));
    connect(m_w.combox_rgb, &QComboBox::activated, this, &ColorListHandlers::combox_rgbChange);
    connect(m_w.combox_rgb, &QComboBox::currentIndexChanged, this,
            &ColorListHandlers::formatChanged);
}

ColorListHandlers::~ColorListHandlers() = default;

int ColorListHandlers::formatIndex() const
{
    return m_w.combox_rgb->currentIndex();
}

void ColorListHandlers::setFormatIndex(int index)
{
    m_w.combox_rgb->setCurrentIndex(index);
}

void ColorListHandlers::setTemplateFormats(const TemplateFormats &formats)
{
    const QString selected = selectedTemplate();
    m_formats = formats;
    QComboBox *box = m_w.combox_rgb;
    {
        // One change of format at the end, not one for each item removed.
        const QSignalBlocker quiet(box);
        while (box->count() > FormatCount)
            box->removeItem(box->count() - 1);
        for (int i = 0; i < formats.count(); ++i)
            box->addItem(formats.at(i).name);
        // The box keeps its designed width; its list opens as wide as the longest name.
        box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) +
                                     box->view()->frameWidth() * 2 + 8);
        if (!selected.isEmpty())
            box->setCurrentIndex(formats.restoredIndex(FormatCount, selected));
    }
    if (selected.isEmpty())
        return;
    emit formatChanged(box->currentIndex());
    // The template's text may have changed under the same name.
    combox_rgbChange();
}

QString ColorListHandlers::selectedTemplate() const
{
    return m_formats.templateName(formatIndex());
}

void ColorListHandlers::insertCapture(const QString &text, COLORREF colour)
{
    m_state.SelectedIndex = 0;
    m_state.List.insertTop(text, colour);
    showValue(text);
    describeSelection();
    tellRowsChanged();
}

void ColorListHandlers::deleteRow(int row)
{
    ColorList &list = m_state.List;
    if (!list.hasRow(row))
        return;
    QVector<COLORREF> after = list.coloursTopFirst();
    after.removeAt(row);
    m_undo->change(after, [this, row] {
        m_state.List.deleteRow(row);
        tellRowsChanged();
    });
    // The value box keeps its text; the rows under it move up one.
    if (m_state.SelectedIndex == row)
        m_state.SelectedIndex = -1;
    else if (m_state.SelectedIndex > row)
        --m_state.SelectedIndex;
    describeSelection();
    // The next row takes its place, so that Delete again takes that one.
    m_w.ListBox->setCurrentIndex(list.index(std::min(row, list.count() - 1)));
}

void ColorListHandlers::showHistory(const QVector<COLORREF> &colours)
{
    showRows(colours, 0);
}

void ColorListHandlers::takeChangeFromElsewhere(const QVector<COLORREF> &colours)
{
    m_undo->change(colours);
}

void ColorListHandlers::showRows(const QVector<COLORREF> &colours, int keptTop)
{
    const int format = m_w.combox_rgb->currentIndex();
    QStringList texts;
    texts.reserve(colours.size());
    for (int row = 0; row < colours.size(); ++row)
        texts.append(row < keptTop ? m_state.List.rowText(row)
                                   : m_formats.valueText(colours.at(row), format));
    m_state.List.replaceAll(colours, texts);
    tellRowsChanged();
}

void ColorListHandlers::tellRowsChanged()
{
    emit rowsChanged(m_state.List.coloursTopFirst(), m_state.List.captureCount());
}

void ColorListHandlers::showRowMenu(const QPoint &at)
{
    const ColorList &list = m_state.List;
    const QModelIndex index = m_w.ListBox->indexAt(at);
    std::optional<RowMenu::Row> row;
    if (list.hasRow(index.row())) {
        // The menu's 删除 takes the current row: the one the menu is for.
        m_w.ListBox->setCurrentIndex(index);
        row = RowMenu::Row{list.colorOfRow(index.row()), list.rowText(index.row())};
    }
    QStringList formatNames;
    for (int format = 0; format < m_w.combox_rgb->count(); ++format)
        formatNames.append(m_w.combox_rgb->itemText(format));
    const COLORREF colour = row ? row->colour : 0;
    QMenu *menu = RowMenu::make(m_w.ListBox, row, formatNames, m_formats,
                                {m_delete, [this, colour] { emit rowChosen(colour); },
                                 m_undo->undoAction(), m_undo->redoAction()});
    menu->popup(m_w.ListBox->viewport()->mapToGlobal(at));
}

void ColorListHandlers::insertRowsOnTop(const QVector<COLORREF> &colours)
{
    const int format = m_w.combox_rgb->currentIndex();
    QStringList texts;
    texts.reserve(colours.size());
    for (COLORREF colour : colours)
        texts.append(m_formats.valueText(colour, format));
    const int inserted = int(std::min<qsizetype>(colours.size(), ColorList::MaxEntries));
    QVector<COLORREF> after = colours.mid(0, inserted) + m_state.List.coloursTopFirst();
    after.resize(std::min<qsizetype>(after.size(), ColorList::MaxEntries));
    // An import is a change Ctrl+Z takes back; the rows below keep their texts.
    m_undo->change(after, [this, colours, texts] {
        m_state.List.insertTopRows(colours, texts);
        tellRowsChanged();
    });
    // The value box's row moved down (or off the bottom); a format change rewrites it there.
    if (m_state.SelectedIndex >= 0) {
        m_state.SelectedIndex += inserted;
        if (!m_state.List.hasRow(m_state.SelectedIndex))
            m_state.SelectedIndex = -1;
    }
    describeSelection();
}

// A value longer than the box shows its start, as it is read; the tool tip has it whole.
void ColorListHandlers::showValue(const QString &text)
{
    m_w.edt_rgb->setText(text);
    m_w.edt_rgb->setCursorPosition(0);
}

namespace {

bool fitsItsBox(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    // QLineEdit keeps two pixels on either side of its text.
    return box->fontMetrics().horizontalAdvance(box->text()) <= contents.width() - 4;
}

} // namespace

// In the value box's tool tip, out of the designed layout's way: the value when the box
// cuts it, the nearest CSS name of the colour shown, for those who cannot tell it by sight,
// and its contrast with the next row, for text on a background of the other.
void ColorListHandlers::describeSelection()
{
    const ColorList &list = m_state.List;
    const int row = m_state.SelectedIndex;
    if (!list.hasRow(row)) {
        m_w.edt_rgb->setToolTip(QString());
        return;
    }
    const COLORREF colour = list.colorOfRow(row);
    QString tip = fitsItsBox(m_w.edt_rgb) ? QString() : m_w.edt_rgb->text() + u'\n';
    tip += NearestNameText(colour);
    if (list.hasRow(row + 1)) {
        const double ratio = ContrastRatio(colour, list.colorOfRow(row + 1));
        tip +=
            u'\n' + tr("Contrast with the next row: %1 %2")
                        .arg(ContrastRatioText(ratio), ContrastGradeText(ContrastGradeOf(ratio)));
    }
    m_w.edt_rgb->setToolTip(tip);
}

QString ColorListHandlers::fileFilter()
{
    return QCoreApplication::translate("ColorListHandlers", "Kevra颜色文件(*.kvc)");
}

QString ColorListHandlers::withDefaultSuffix(const QString &fileName)
{
    if (fileName.isEmpty() || QFileInfo(fileName).fileName().contains(u'.'))
        return fileName;
    return fileName + QStringLiteral(".kvc");
}

QString ColorListHandlers::runFileDialog(bool save) const
{
    QFileDialog dialog(m_window, save ? QCoreApplication::translate("ColorListHandlers", "另存为")
                                      : QCoreApplication::translate("ColorListHandlers", "打开"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A typed name that does not exist is reported by the open command itself.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(fileFilter());
    if (save)
        dialog.setDefaultSuffix(QStringLiteral("kvc"));
    // The save command asks its own overwrite question. Qt's own dialog (not a native
    // one) matches the filter without regard to case, so ".KVC" files show as well.
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

void ColorListHandlers::ListBoxDblClick(const QModelIndex &index)
{
    const ColorList &list = m_state.List;
    const int row = index.isValid() ? index.row() : m_w.ListBox->currentIndex().row();
    if (!list.hasRow(row))
        return;
    m_state.SelectedIndex = row;
    showValue(list.rowText(row));
    describeSelection();
    emit rowChosen(list.colorOfRow(row));
}

bool ColorListHandlers::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_w.ListBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ListBoxDblClick(m_w.ListBox->currentIndex());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ColorListHandlers::MopenClick()
{
    QString fileName = askOpenName();
    if (fileName.isEmpty())
        return;
    // A typed name without an extension means the colour file, unless a file of exactly
    // that name exists.
    if (!QFileInfo::exists(fileName))
        fileName = withDefaultSuffix(fileName);
    // The whole file is checked before the list changes: a bad line must not cost the
    // user the colours already in the list.
    const ColorFile::ReadResult file = ColorFile::read(fileName);
    if (!file.ok()) {
        showError(file.error);
        return;
    }
    if (m_w.combox_rgb->currentIndex() >= 0) {
        m_undo->change(file.colours);
    } else {
        // As designed, no format fills the entries and shows no rows.
        m_undo->change(file.colours, [this, colours = file.colours] {
            m_state.List.replaceAll(colours, {});
            tellRowsChanged();
        });
    }
    if (file.leftOut > 0) {
        showInformation(QCoreApplication::translate(
                            "ColorListHandlers",
                            "列表最多容纳 %1 个颜色：已打开文件的前 %1 行，其余 %2 行未打开。")
                            .arg(ColorFile::MaxColours)
                            .arg(file.leftOut));
    }
}

void ColorListHandlers::MsaveClick()
{
    const QString fileName = withDefaultSuffix(askSaveName());
    if (fileName.isEmpty())
        return;
    if (QFileInfo::exists(fileName) &&
        !askYesNo(QCoreApplication::translate("ColorListHandlers", "%1已存在。要替换它吗？")
                      .arg(fileName),
                  QCoreApplication::translate("ColorListHandlers", "另存为")))
        return;
    const QString reason = ColorFile::write(fileName, m_state.List.coloursTopFirst());
    if (!reason.isEmpty())
        showError(QCoreApplication::translate("ColorListHandlers", "Cannot create file \"%1\". %2")
                      .arg(fileName, reason));
}

void ColorListHandlers::MclearClick()
{
    // The entries keep their colours, as a clear of the rows alone leaves them.
    m_undo->change({});
    m_w.edt_rgb->clear();
    m_w.edt_rgb->setToolTip(QString());
    emit listCleared();
}

void ColorListHandlers::Button1Click()
{
    // An empty selection copies nothing, so the clipboard keeps what it held.
    m_w.edt_rgb->selectAll();
    m_w.edt_rgb->copy();
}

void ColorListHandlers::combox_rgbChange()
{
    ColorList &list = m_state.List;
    const int n = list.count();
    if (n == 0)
        return;
    const int format = m_w.combox_rgb->currentIndex();
    if (format < 0)
        return;
    // SelectedIndex outlives a clear or a shorter file: read only entries that exist.
    if (list.hasRow(m_state.SelectedIndex)) {
        showValue(m_formats.valueText(list.colorOfRow(m_state.SelectedIndex), format));
        describeSelection();
    }
    for (int row = 0; row < n; ++row)
        list.setRowText(row, m_formats.valueText(list.colorOfRow(row), format));
}
