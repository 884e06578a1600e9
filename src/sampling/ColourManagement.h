#pragma once

#include <QObject>

class IniSettings;
class QAction;
class QMenu;

// 设置 → sRGB（色彩管理）: values through the monitor's profile, or the screen as it is;
// off by default, kept in the settings file when chosen.
class ColourManagement : public QObject
{
    Q_OBJECT
public:
    // The menu its item goes into, after the items already there.
    struct Widgets
    {
        QMenu *N1;
    };

    explicit ColourManagement(const Widgets &widgets, QObject *parent = nullptr);

    // Start-up: the stored choice, checked and told through managedChanged; reading it back
    // writes nothing.
    void load(IniSettings &settings);
    bool isManaged() const;

signals:
    void managedChanged(bool managed);
    void writeFailed(const QString &error);

private:
    void onToggled(bool managed);

    QAction *m_item;
    IniSettings *m_settings = nullptr;
};
