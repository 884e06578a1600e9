#pragma once

#include <QObject>
#include <QStyledItemDelegate>
#include <functional>

namespace Ui {
class TFormGetcolor;
}
struct PickerState;
class QModelIndex;
class QWidget;

// Draws a list row in its colour: the fill inside a white outline, the text in the
// complement, no selection highlight, a dotted frame on the row with the keyboard focus.
class ColorListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static void ListBoxDrawItem(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index);
};

// The colour list of the main window and the "文件" menu: open, save, clear, and the
// double click that puts a row into the value box and the mixer.
class ColorListHandlers : public QObject
{
    Q_OBJECT
public:
    ColorListHandlers(Ui::TFormGetcolor &ui, PickerState &state, QWidget *window,
                      QObject *parent = nullptr);

    void ListBoxDblClick(const QModelIndex &index);
    void MopenClick();
    void MsaveClick();
    void MclearClick();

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

private:
    QString runFileDialog(bool save) const;

    Ui::TFormGetcolor &m_ui;
    PickerState &m_state;
    QWidget *m_window;
};
