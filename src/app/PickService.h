#pragma once

#include "CommandLine.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The running copy on the session bus: `colvane --pick` finds it by its well-known name
// and asks it to pick, instead of picking by itself.
class PickService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.colvane.Colvane")
public:
    static constexpr char ServiceName[] = "org.colvane.Colvane";
    static constexpr char ObjectPath[] = "/org/colvane/Colvane";

    // Takes the name when no other copy holds it; isRegistered() tells.
    explicit PickService(std::function<void(const PickDelivery &)> startPick,
                         QObject *parent = nullptr);
    ~PickService() override;
    bool isRegistered() const { return m_registered; }

    // Asks the copy that holds the name to pick, the value going where delivery says. False
    // when none answers (no bus, no copy, or no answer within timeoutMs); the asker then
    // picks by itself.
    static bool askRunningCopy(const PickDelivery &delivery = {}, int timeoutMs = 3000);

public slots:
    // org.colvane.Colvane.Pick: starts a pick and answers at once, unless the request comes
    // after deadline (of requestDeadline()): a copy that was stopped or stalled would
    // otherwise open a pick long after its asker picked by itself.
    Q_SCRIPTABLE void Pick(qlonglong deadline);
    // org.colvane.Colvane.PickWith: the same, the value also going where the words say:
    // "copy" (the clipboard), "notify" (a desktop notification); other words are ignored.
    Q_SCRIPTABLE void PickWith(const QStringList &options, qlonglong deadline);

private:
    // The moment, on the monotonic clock every process of this machine shares, after which a
    // request asked now with timeoutMs comes too late: its answer could no longer arrive
    // before the asker gives up.
    static qint64 requestDeadline(int timeoutMs);
    std::function<void(const PickDelivery &)> m_startPick;
    bool m_registered = false;
};
