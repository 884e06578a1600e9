#pragma once

#include <QObject>

class IniSettings;
class QAction;
class QLineEdit;
class QMenu;
class QWidget;

// The value's ways to the clipboard besides 复制: Ctrl+C in the window means the value box
// unless the focus copies something of its own (a selection in the value box, the list's
// current row), and 设置 → 取色后复制 (off until chosen, kept in the settings file when chosen)
// puts every capture's value text there too.
class ValueCopy : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        QMenu *N1;          // its item goes in after the items already there
        QWidget *window;    // where a Ctrl+C that no other widget took ends up
        QLineEdit *edt_rgb; // the value box: a selection in it is copied as it is
    };

    explicit ValueCopy(const Widgets &widgets, QObject *parent = nullptr);

    // Start-up: the stored choice, checked; reading it back writes nothing.
    void load(IniSettings &settings);
    bool copiesCaptures() const;
    // The next capture goes to the clipboard whatever the item says (`colvane --pick --copy`
    // answered by this window), unless the pick ends without one.
    void copyNextCapture() { m_copyNext = true; }
    void forgetNextCapture() { m_copyNext = false; }
    // Every capture's value text.
    void captured(const QString &text);

signals:
    // Ctrl+C that means the value box: what 复制 copies.
    void valueCopyAsked();
    void writeFailed(const QString &error);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onToggled(bool on);

    QAction *m_item;
    QLineEdit *m_valueBox;
    IniSettings *m_settings = nullptr;
    bool m_copyNext = false;
};
