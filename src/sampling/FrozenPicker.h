#pragma once

#include "FrozenOverlay.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QVector>

class FrozenScreenReader;
class QScreen;
class ScreenSnapshot;
struct FrozenDesktop;

// One pick from a frozen screen: a picture of the desktop, a FrozenOverlay on each screen
// over it, and the pixel picked there. Exactly one of picked, cancelled and failed ends
// each start(); picked comes while the picture is still frozen, so that its receivers read
// the same pixels through the reader. The pick has one point, wherever the pointer last was
// over the overlays: the keys aim it and take it from whichever overlay the desktop gives
// them to. Where the desktop's picture holds the cursor (KDE), a pick near where it is drawn
// takes a second picture through overlays that show nothing and hide the cursor, and reads
// the screen's own pixel there.
class FrozenPicker : public QObject
{
    Q_OBJECT
public:
    static constexpr char DragMimeType[] = "application/x-colvane-pick";

    FrozenPicker(ScreenSnapshot &snapshot, FrozenScreenReader &reader, QObject *parent = nullptr);
    ~FrozenPicker() override;

    void setLook(const FrozenLook &look) { m_look = look; }
    const FrozenLook &look() const { return m_look; }

    // Takes the picture and shows the overlays; nothing while a pick is under way.
    void start();
    // The same for a drag that leaves source: the desktop's drag carries the pointer onto
    // the overlays (where a pressed button would keep it on source), and the drop picks.
    // Returns when the drag ends.
    void startDrag(QWidget *source);
    void cancel();

    bool isActive() const { return m_phase != Phase::Idle; }
    bool isShown() const { return m_phase == Phase::Shown; }
    const QVector<FrozenOverlay *> &overlays() const { return m_overlays; }
    // Milliseconds from start() to the overlays being shown, for the figures.
    qint64 shownAfterMs() const { return m_shownAfter; }

signals:
    void shown();
    void pointerMoved(QPoint at);
    void picked(QPoint at, QRgb colour);
    void cancelled();
    void failed(const QString &message);
    // The picture is late: the desktop asks the user first.
    void waiting(const QString &message);
    // Once: the picture resampled a screen, whose values may then be no pixel's own. And
    // before a pick near where a picture that holds the cursor shows it, when no second
    // picture without the cursor could be had.
    void notice(const QString &message);

private:
    enum class Phase
    {
        Idle,
        Waiting,
        Shown,
        // A second picture, through the overlays, for a pick where the first shows the cursor.
        Retaking
    };
    void show(const FrozenDesktop &desktop);
    void retakeWithoutCursor(QPoint at);
    void onRetaken(const FrozenDesktop &desktop);
    void onRetakeFailed();
    void pickFromThePicture(QPoint at);
    void onFailed(const QString &message);
    void onPicked(QPoint at);
    void onPointerMoved(FrozenOverlay *overlay, QPoint at);
    void onNudged(FrozenOverlay *overlay, QPoint step);
    void onTakeRequested();
    void onScreenRemoved(QScreen *screen);
    void finish();

    ScreenSnapshot &m_snapshot;
    FrozenScreenReader &m_reader;
    FrozenLook m_look;
    Phase m_phase = Phase::Idle;
    QVector<FrozenOverlay *> m_overlays;
    // The pick's point, device pixels of the picture, and the overlay it is on.
    std::optional<QPoint> m_point;
    FrozenOverlay *m_pointOverlay = nullptr;
    std::optional<QPoint> m_pointerWhenTaken;
    QPoint m_retakeAt;
    bool m_saidResampled = false;
    QElapsedTimer m_clock;
    qint64 m_shownAfter = -1;
};
