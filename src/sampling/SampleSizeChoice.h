#pragma once

#include <QObject>

class IniSettings;
class QActionGroup;
class QMenu;

// 设置 → 取样大小: one pixel or the average of a square, kept in the settings file when
// chosen (the close writes the designed keys alone).
class SampleSizeChoice : public QObject
{
    Q_OBJECT
public:
    // The menu its submenu goes into, after the items already there.
    struct Widgets
    {
        QMenu *N1;
    };

    explicit SampleSizeChoice(const Widgets &widgets, QObject *parent = nullptr);

    // Start-up: the stored size, checked and told through sizeChosen; from then on each
    // choice is stored.
    void load(IniSettings &settings);
    int size() const { return m_size; }

signals:
    void sizeChosen(int size);
    void writeFailed(const QString &error);

private:
    void choose(int size);

    QActionGroup *m_items;
    IniSettings *m_settings = nullptr;
    int m_size = 1;
};
