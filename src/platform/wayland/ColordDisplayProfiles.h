#pragma once

#include "platform/DisplayProfiles.h"

#include <QDBusConnection>
#include <QHash>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTimer>

#include <optional>

class QDBusObjectPath;
class QScreen;

// The display profiles colord keeps for the monitors a Wayland compositor registered with it
// (GNOME and KDE do; the colour-management protocol has no client API in Qt). Each colord
// display device is matched to a Qt screen by its output name, and its default profile's
// file is read. The screens' device pixels lie as the frozen screen lays them out, each at
// the exact scale of its device size (setOutputSizes) over its logical one; a screen whose
// device size is not told is taken at Qt's ratio, right at whole-number scales alone.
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

    // Each output's own size in device pixels, by output name, as the compositor tells it.
    void setOutputSizes(const QHash<QString, QSize> &sizes);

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
    const QHash<QString, QRect> &deviceAreas();
    void screensMoved();

    QDBusConnection m_bus;
    // Signals come in bursts (a compositor registers every monitor at once): one reading.
    QTimer m_reloadSoon;
    // Answers of an earlier reading that a newer one overtook are dropped.
    quint64 m_reading = 0;
    int m_waitingFor = 0;
    QHash<QString, QByteArray> m_incoming;
    // By output name; the same shared bytes while a profile stays the same.
    QHash<QString, QByteArray> m_profiles;
    QHash<QString, QSize> m_outputSizes;
    // Each screen's device rectangle by name, worked out again after the screens changed.
    std::optional<QHash<QString, QRect>> m_deviceAreas;
    bool m_saidNoColord = false;
    QSet<QString> m_saidUnreadable;
};
