#pragma once

#include "HistoryStore.h"
#include "core/Colorref.h"

#include <QObject>
#include <QVector>

class IniSettings;
class QAction;
class QMenu;

// 设置 → 保存取色历史: the list kept in the history file from one run to the next, on by
// default. Turning it off removes the file and keeps nothing more.
class HistoryKeeper : public QObject
{
    Q_OBJECT
public:
    // The menu its item goes into, after the items already there.
    struct Widgets
    {
        QMenu *N1;
    };

    // An empty path keeps no history (the windows' tests).
    HistoryKeeper(const Widgets &widgets, const QString &path, QObject *parent = nullptr);

    // Start-up, once the format is chosen: the stored choice, and the kept list through
    // historyRead.
    void load(IniSettings &settings);
    bool isKeeping() const;

    // TFormGetcolor: every change of the list.
    void listChanged(const QVector<COLORREF> &colours, quint64 captures);
    // TFormGetcolor: at close, the last change written.
    void flush();

signals:
    void historyRead(const QVector<COLORREF> &colours);
    void changedElsewhere(const QVector<COLORREF> &colours);
    // A fault of the history file, in one line.
    void message(const QString &line);
    void writeFailed(const QString &error);

private:
    void onToggled(bool keep);

    QAction *m_item;
    HistoryStore m_store;
    IniSettings *m_settings = nullptr;
};
