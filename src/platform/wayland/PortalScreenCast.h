#pragma once

#include "PipeWireStream.h"
#include "PortalSession.h"

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <QVector>

// A screen share through the desktop portal's ScreenCast: the monitors with the pointer's
// position as metadata, persistent so that a restore token starts it again without the
// desktop's dialog. The session lives as long as this program's bus connection, or until
// stop() or the desktop closes it.
class PortalScreenCast : public QObject
{
    Q_OBJECT
public:
    // AvailableCursorModes: the pointer's position sent beside the frames.
    static constexpr uint CursorMetadata = 4;

    explicit PortalScreenCast(QObject *parent = nullptr);
    ~PortalScreenCast() override;

    // Whether the portal can share the screen with the pointer's position.
    void probe();
    void start(const QString &restoreToken);
    void stop();
    bool isActive() const { return !m_session.isEmpty(); }

    // The streams of a Start response; sources without a node are left out.
    static QVector<StreamSource> streamsOf(const QVariantMap &results);

signals:
    void availabilityKnown(bool available, const QString &reason);
    void started(const QDBusUnixFileDescriptor &remote, const QVector<StreamSource> &streams,
                 const QString &restoreToken);
    // refused: the user said no in the dialog or closed the share.
    void failed(const QString &message, bool refused);

private:
    void askCursorModes();
    void selectSources();
    void startSession();
    void openRemote(const QVector<StreamSource> &streams, const QString &token);
    void fail(const QString &message, bool refused = false);
    void call(const QString &method, QVariantList arguments,
              void (PortalScreenCast::*next)(uint, const QVariantMap &));
    void onCreated(uint code, const QVariantMap &results);
    void onSelected(uint code, const QVariantMap &results);
    void onStarted(uint code, const QVariantMap &results);
    enum class Step
    {
        Open,
        SetUp,
        Start
    };
    bool answeredOk(uint code, Step step);

    PortalSession m_session; // empty while no session is under way
    QString m_restoreToken;
    quint64 m_generation = 0; // answers for an older session are dropped
};
