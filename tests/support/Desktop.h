#pragma once

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <optional>

// Helpers for the tests that run the real program on a headless GNOME or KDE desktop
// (support/with-gnome.sh, support/with-kde.sh): the desktop's own input, its Screenshot
// portal, and the program with a home of its own.
namespace desktop {

// Re-runs this test inside a desktop of its own unless it runs in one already (named by
// COLVANE_DESKTOP); returns only when it does.
void enter(const char *name, const char *script, int argc, char *argv[]);

// One line to the desktop's input (COLVANE_TEST_POINTER); true once it is written.
bool input(const QByteArray &line);
bool moveTo(QPoint at);
bool click(QPoint at);
// Presses the keys (evdev codes) in order and lets them go in the reverse order.
bool keys(std::initializer_list<int> codes);

// The whole screen through the Screenshot portal (the harness has given the permission);
// a null image when the portal does not answer.
QImage screenshot();
// Whether the screen's pixel at `at` is within `tolerance` of `colour` in every channel.
bool looksLike(QRgb pixel, QColor colour, int tolerance = 6);
// The centre of the largest patch of touching pixels that look like colour (a dialog's
// suggested button, whatever the desktop's layout); a null point when there is none of at
// least minPixels.
// Pixels that already looked so in `before` (the wallpaper, another window) do not count, nor
// does a patch wider or taller than maxSize (a wallpaper the dialog's shade has tinted).
QPoint largestPatch(const QImage &screen, QColor colour, const QImage &before = {},
                    int minPixels = 200, int tolerance = 6, QSize maxSize = {});
// Whether the desktop's portal offers the interface ("org.freedesktop.portal.X").
bool portalHas(const QString &interface);
// Takes screenshots until condition holds for one of them.
bool waitForScreen(const std::function<bool(const QImage &)> &condition, int timeoutMs);

// A window of one colour that reports where in it the pointer is, so the test learns
// where the desktop put it and that it is the topmost window there.
class ColourWindow : public QWidget
{
public:
    ColourWindow(QColor colour, QSize size);
    QColor colour() const { return m_colour; }
    // The point of the screen that the window's `local` point is on, found by moving the
    // pointer over the screen; an invalid point when the pointer never reached it.
    QPoint locate();
    // Moves the pointer to `at` and waits until the window sees it there.
    bool isTopmostAt(QPoint at);
    QRect screenRect() const { return m_onScreen; }
    // A point of the window where it is the topmost window, at least 60 pixels from
    // awayFrom when that is given; a null point when there is none.
    QPoint topmostPoint(QPoint awayFrom = {});

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QColor m_colour;
    QPoint m_lastLocal{-1, -1};
    QRect m_onScreen;
};

// A full-screen pattern of one device pixel over a screen: red and green count the columns
// and rows of the window's buffer, blue is a checkerboard, so that a pixel and each of its
// neighbours differ. Where Qt draws a fractional scale at the next whole one, the desktop
// shrinks the buffer and the screen shows blends: what it shows is read back.
class PatternWindow : public QWidget
{
public:
    explicit PatternWindow(QScreen *screen);
    static QRgb colourAt(QPoint bufferPixel);
    // Painted at the screen's present size and scale.
    bool isPaintedForScreen() const;
    // Where the desktop last told the window the pointer is, in logical pixels of the screen.
    std::optional<QPointF> pointer() const { return m_pointer; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QSize m_paintedSize;
    qreal m_paintedRatio = 0;
    std::optional<QPointF> m_pointer;
};

// The screen once two screenshots a moment apart agree and `ready` holds for them; a null
// image when it never stood still so within timeoutMs.
QImage stillScreenshot(const std::function<bool(const QImage &)> &ready, int timeoutMs = 10000);
// Whether each neighbour of the pixel shows another colour, so that a pick one off shows.
bool standsOut(const QImage &screen, QPoint pixel);
// Whether the picture shows a PatternWindow over every screen.
bool showsPatterns(const QImage &shot);
// A helper program's standard output; a null array when it failed or took 10 s.
QByteArray run(const QString &program, const QStringList &arguments);
// The line `colvane --pick` prints for a colour: "r,g,b\n".
QByteArray pickedLine(QRgb colour);

// The real program with a private home, configuration and probe file, beside the offline
// stand-in of its companion library (no notice page traffic).
class Program
{
public:
    Program();
    ~Program();

    QString settingsPath() const;
    void writeSettings(const QByteArray &content) const;
    QByteArray readSettings() const;
    // Without arguments its standard output is dropped; with them (--pick) it is kept.
    bool start(const QStringList &arguments = {});
    // Until the program's standard error holds the text, which it returns; empty if not.
    QByteArray waitForStandardError(const QByteArray &text, int timeoutMs = 10000);
    bool waitForEnd(int timeoutMs = 10000);
    int exitCode() const { return m_process.exitCode(); }
    QByteArray standardOutput() { return m_process.readAllStandardOutput(); }
    QJsonObject probe() const;
    bool waitForProbe(const std::function<bool(const QJsonObject &)> &condition,
                      int timeoutMs = 5000) const;
    // Moves the pointer to `at` until the probe shows it there; returns the probe then.
    QJsonObject follow(QPoint at, int timeoutMs = 5000) const;
    bool terminate(int timeoutMs = 10000); // SIGTERM: closes the ordinary way
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }
    QByteArray standardError();

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QByteArray m_stderr;
};

QString coordinates(QPoint at); // as the probe's lab_xy shows them: "[x, y]"
QString rgbText(QColor colour); // as lab_rgb shows it: "r,g,b"

} // namespace desktop
