#pragma once

#include "platform/DisplayProfiles.h"

#include <QDBusConnection>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTimer>

class QDBusObjectPath;
class QScreen;

// The display profiles colord keeps for the monitors a Wayland compositor registered with it
// (GNOME and KDE do; the colour-management protocol has no client API in Qt). Each colord
// display device is matched to a Qt screen by its output name, and its default profile's
// file is read; a screen covers the device pixels of its logical geometry times its device
// pixel ratio, as the screen-cast streams place it.
//
// Everything is asked asynchronously: until colord has answered there is no profile, and
// without colord there never is. colord's device and profile signals, taken only from the
// owner of its bus name, and Qt's screen changes bring a new reading.
class ColordDisplayProfiles : public DisplayProfiles
{
    Q_OBJECT
public:
    // bus: where colord is, the system bus on a desktop.
    explicit ColordDisplayProfiles(const QDBusConnection &bus = QDBusConnection::systemBus(),
                                   QObject *parent = nullptr);
    ~ColordDisplayProfiles() override;

    QByteArray profileAt(QPoint devicePoint) override;

    // Beyond any display profile (large tables reach a few MB): a file that long is refused.
    static constexpr qint64 MaxProfileBytes = 4 << 20;

private slots:
    void onColordSignal(const QDBusObjectPath &);

private:
    void watchScreen(QScreen *screen);
    void reload();
    void askDevice(const QString &path);
    void askProfile(const QString &output, const QString &path);
    void readProfile(const QString &output, const QString &fileName);
    void answered();
    QByteArray readFile(const QString &fileName);

    QDBusConnection m_bus;
    // Signals come in bursts (a compositor registers every monitor at once): one reading.
    QTimer m_reloadSoon;
    // Answers of an earlier reading that a newer one overtook are dropped.
    quint64 m_reading = 0;
    int m_waitingFor = 0;
    QHash<QString, QByteArray> m_incoming;
    // By output name; the same shared bytes while a profile stays the same.
    QHash<QString, QByteArray> m_profiles;
    bool m_saidNoColord = false;
    QSet<QString> m_saidUnreadable;
};
