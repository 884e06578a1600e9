#pragma once

#include "ScreenReader.h"

#include <QHash>
#include <QImage>
#include <QString>

// A picture of the whole desktop taken at one moment, in device pixels: image pixel (0, 0)
// is device pixel (0, 0) of the readers that answer from it. areas gives each screen's
// part of the image by QScreen::name(), so that a window on that screen can map its own
// logical coordinates onto the picture's pixels. deviceSizes gives a screen's own size in
// device pixels where its area has another: the picture's maker resampled that screen.
struct FrozenDesktop
{
    QImage image;
    QHash<QString, QRect> areas;
    // Device pixels; where the picture's maker could tell.
    std::optional<QPoint> pointer;
    QHash<QString, QSize> deviceSizes;
    // The picture holds the cursor, drawn where the pointer was when it was taken.
    bool showsCursor = false;
};

// A screen that stands still: while a picture is frozen it answers every read from the
// picture, and its pointer is wherever the window over the picture last saw it. Otherwise
// it answers from the live reader it was given, or, without one (where the desktop
// cannot be read, as on Wayland), with nothing.
class FrozenScreenReader : public ScreenReader
{
public:
    explicit FrozenScreenReader(ScreenReader *live = nullptr) : m_live(live) {}

    void freeze(FrozenDesktop desktop);
    void thaw();
    bool isFrozen() const { return !m_desktop.image.isNull(); }
    const FrozenDesktop &desktop() const { return m_desktop; }
    // Device pixels of the picture; nothing while the pointer is over none of our windows.
    void setPointer(std::optional<QPoint> at) { m_pointer = at; }

    bool canReadScreen() const override;
    std::optional<QPoint> pointerPosition() override;
    std::optional<QRgb> pixel(QPoint at) override;
    QImage square(QPoint centre, int radius) override;
    QVector<QRect> monitors() override;
    void setReadAhead(bool on) override;

private:
    ScreenReader *m_live;
    FrozenDesktop m_desktop;
    std::optional<QPoint> m_pointer;
};
