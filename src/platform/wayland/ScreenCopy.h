#pragma once

#include "StreamFrames.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

// One output as the compositor tells it: its name (QScreen::name()), the size of its current
// mode in device pixels, its transform (wl_output's, 0 for none) and, where the compositor
// copies screens, its own picture at its own scale, without the cursor.
struct OutputCopy
{
    QString name;
    QSize modeSize;
    int transform = 0;
    // The picture's rows, top row first; empty when there is none.
    QByteArray pixels;
    QSize size;
    qsizetype stride = 0;
    StreamPixelFormat format = StreamPixelFormat::BGRx;

    bool hasPicture() const { return !pixels.isEmpty(); }
    // The device size as the layout sees it: turned a quarter, its sides swap.
    QSize shownSize() const { return transform % 2 ? modeSize.transposed() : modeSize; }
    FrameView frame() const
    {
        return {reinterpret_cast<const uchar *>(pixels.constData()), size.width(), size.height(),
                stride, format};
    }
};

// What one copy found: every output, with its picture where the compositor copies screens
// (wlroots' screen copy); error one line for the log when the compositor could not be asked.
struct ScreenCopyResult
{
    QVector<OutputCopy> outputs;
    bool copiesScreens = false;
    QString error;
};

class ScreenCopyEvents
{
public:
    // Exactly once for each start() that returned true.
    virtual void screenCopied(const ScreenCopyResult &result) = 0;

protected:
    ~ScreenCopyEvents() = default;
};

// The Wayland side of the frozen screen: a connection of its own to the compositor, which
// lists the outputs and copies each one's pixels. It lives in a library of its own, loaded
// with the first pick or once colour management is on: an X11 session never maps
// libwayland-client. It answers from the event
// loop of the thread it was made in, never waiting for the compositor.
class ScreenCopy
{
public:
    virtual ~ScreenCopy() = default;

    // What a start() asks for: the outputs alone, or each one's picture too where the
    // compositor copies screens.
    enum class Asked
    {
        Outputs,
        Pictures
    };

    // False, with error one line for the log, when there is no compositor to ask.
    virtual bool start(Asked asked, QString *error) = 0;
    // Nothing more is told after it returns.
    virtual void stop() = 0;
};

using CreateScreenCopy = ScreenCopy *(*)(ScreenCopyEvents *events);
inline constexpr char CreateScreenCopyName[] = "colvaneCreateScreenCopy";

// Loads the library from programDir, else from the program's own library folder. Null, with
// error the loader's reason, when it cannot be loaded.
std::unique_ptr<ScreenCopy> loadScreenCopy(ScreenCopyEvents &events, const QString &programDir,
                                           QString *error);

// The library loaded at its first use, from libraryDir or else the program's folder, and
// never tried again once it could not be.
class LazyScreenCopy
{
public:
    LazyScreenCopy(ScreenCopyEvents &events, const QString &libraryDir);
    ~LazyScreenCopy();

    // Null when it cannot be loaded; error the loader's reason, on the first try only.
    ScreenCopy *get(QString *error);

private:
    ScreenCopyEvents &m_events;
    QString m_libraryDir;
    std::unique_ptr<ScreenCopy> m_copy;
    bool m_missing = false;
};
