#pragma once

#include "colour/TemplateFormats.h"
#include "core/Colorref.h"

#include <QObject>
#include <QStyledItemDelegate>
#include <QVector>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class QWidget;
class ListUndo;
struct PickerState;

// Draws a list row in its colour: the fill inside a white outline, the text in the
// complement where it reads (else black or white), no selection highlight, a dotted frame
// on the row with the keyboard focus. A text wider than its row is cut at the end with "…"
// and shown whole in the row's tool tip.
class ColorListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    static void ListBoxDrawItem(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index);
    // A row's text as drawn in a row of this rectangle and font.
    static QString shownText(const QString &text, const QRect &row, const QFont &font);
};

// The colour list of the main window, its value box and format, and the "文件" menu:
// open, save, clear, and the double click that puts a row into the value box and the mixer;
// Delete, the rows' context menu, and Ctrl+Z and Ctrl+Shift+Z over the list's changes.
class ColorListHandlers : public QObject
{
    Q_OBJECT
public:
    // The widgets the list handlers alone write.
    struct Widgets
    {
        QListView *ListBox;
        QLineEdit *edt_rgb;
        QPushButton *Button1;
        QComboBox *combox_rgb;
        QAction *Mopen, *Msave, *Mclear;
    };

    ColorListHandlers(const Widgets &widgets, PickerState &state, QWidget *window,
                      QObject *parent = nullptr);
    ~ColorListHandlers() override;

    // TFormGetcolor: a row of the colour list is double-clicked.
    void ListBoxDblClick(const QModelIndex &index);
    // TFormGetcolor: 文件 → 打开.
    void MopenClick();
    // TFormGetcolor: 文件 → 另存为.
    void MsaveClick();
    // TFormGetcolor: 文件 → 全部清除.
    void MclearClick();
    // TFormGetcolor: the button "复制" copies the value box.
    void Button1Click();
    // TFormGetcolor: the user picks another format in combox_rgb.
    void combox_rgbChange();

    // A capture's row on top, selected, its text in the value box.
    void insertCapture(const QString &text, COLORREF colour);
    // Imported colours on top, the first one the top row, their texts in the format in
    // force; the bottom rows make room. The value box keeps its row.
    void insertRowsOnTop(const QVector<COLORREF> &colours);
    // Delete, or 删除 in a row's menu: the row goes; Ctrl+Z brings it back.
    void deleteRow(int row);
    // The kept history at start-up: the rows as the window closed with them, nothing to undo.
    void showHistory(const QVector<COLORREF> &colours);
    // A list another copy or `colvane --import` wrote: shown as a change Ctrl+Z takes back.
    void takeChangeFromElsewhere(const QVector<COLORREF> &colours);
    const ListUndo &undo() const { return *m_undo; }
    // combox_rgb's index: read at close, set at start-up from the settings.
    int formatIndex() const;
    void setFormatIndex(int index);
    // The user's templates after the built-in formats. A selected template stays selected
    // by its name, or else the first format takes its place; either way the value box and
    // the rows are written again in the format now in force.
    void setTemplateFormats(const TemplateFormats &formats);
    // The template selected in combox_rgb; empty for a built-in format or none.
    QString selectedTemplate() const;

    // The dialogs, replaceable so tests run without modal windows. An empty name means
    // the user cancelled.
    std::function<QString()> askOpenName;
    std::function<QString()> askSaveName;
    std::function<bool(const QString &question, const QString &title)> askYesNo;
    std::function<void(const QString &text)> showError;
    std::function<void(const QString &text)> showInformation;

    static QString fileFilter();
    // A typed name without an extension gets ".kvc": file names are case-sensitive
    // here, so the suffix matches the filter's lower case.
    static QString withDefaultSuffix(const QString &fileName);

protected:
    // Enter on the list's current row chooses it, as a double click does.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The format index changed, by the user or by code.
    void formatChanged(int index);
    // 全部清除 emptied the list.
    void listCleared();
    // A double-clicked row's colour, or one sent from its menu, for the mixer.
    void rowChosen(COLORREF colour);
    // Every change of the rows' colours, and the list's count of captures so far.
    void rowsChanged(const QVector<COLORREF> &colours, quint64 captures);

private:
    QString runFileDialog(bool save) const;
    void showValue(const QString &text);
    void describeSelection();
    void showRows(const QVector<COLORREF> &colours, int keptTop);
    void tellRowsChanged();
    void showRowMenu(const QPoint &at);

    Widgets m_w;
    TemplateFormats m_formats;
    PickerState &m_state;
    QWidget *m_window;
    std::unique_ptr<ListUndo> m_undo;
    QAction *m_delete;
};
