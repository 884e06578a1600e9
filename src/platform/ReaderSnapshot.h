#pragma once

#include "ScreenSnapshot.h"

class ScreenReader;

// A picture of every monitor read through a live screen reader (X11): the picture is the
// monitors' bounding box from device pixel (0, 0), what no monitor covers black.
class ReaderSnapshot : public ScreenSnapshot
{
    Q_OBJECT
public:
    explicit ReaderSnapshot(ScreenReader &screen, QObject *parent = nullptr);

    void take() override;

    // The same, at once.
    static FrozenDesktop read(ScreenReader &screen);

private:
    ScreenReader &m_screen;
};
