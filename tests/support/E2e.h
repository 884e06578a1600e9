#pragma once

#include <QColor>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <functional>
#include <memory>

// Helpers that drive the real program in an X server of the test's own.
namespace e2e {

// An Xvfb on a free display number, optionally with openbox managing windows.
class XServer
{
public:
    struct Options
    {
        QStringList screens{QStringLiteral("1024x768x24")};
        bool xinerama = false;
        bool windowManager = false;
    };

    XServer();
    // extraArguments go to Xvfb, e.g. -extension DAMAGE.
    explicit XServer(Options options, const QStringList &extraArguments = {});
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; }
    // DISPLAY set, and nothing of the outer session leaking in.
    QProcessEnvironment environment() const;

private:
    bool start(const Options &options, const QStringList &extraArguments);

    QProcess m_xvfb;
    QProcess m_windowManager;
    QString m_display;
};

// Runs a command on the server and returns its standard output, or a null string on failure.
QString run(const XServer &x, const QString &program, const QStringList &arguments,
            int timeoutMs = 10000);
bool xdotool(const XServer &x, const QStringList &arguments);
// Moves the pointer the way a mouse does, through the XTEST device, onto X screen screen.
// xdotool mousemove warps it instead, which sends no raw motion.
bool moveByDevice(const XServer &x, QPoint at, int screen = 0);

// One device pixel of the root window.
QColor pixel(const XServer &x, QPoint at);
QImage grabRoot(const XServer &x, QRect area);
QString clipboardText(const XServer &x);
// Sets a property of 8-bit CARDINALs on the root window, as a colour manager sets a monitor's
// profile; empty bytes delete it. Returns once the server has done it.
bool setRootProperty(const XServer &x, const QByteArray &name, const QByteArray &bytes);
// The visible windows whose titles match the regular expression.
QStringList visibleWindows(const XServer &x, const QString &namePattern);
// Types a file name into the open or save dialog whose title starts with title, and Return;
// true once that dialog has gone.
bool typeIntoDialog(const XServer &x, const QString &title, const QString &fileName);
// Waits until a visible window's title matches the regular expression.
bool waitForWindowNamed(const XServer &x, const QString &pattern, int timeoutMs = 5000);

// An override-redirect window of coloured tiles that no window manager moves.
class ColourBoard
{
public:
    struct Tile
    {
        QRect rect;
        QColor colour;
    };
    ColourBoard(const XServer &x, QVector<Tile> tiles);
    ~ColourBoard();
    ColourBoard(const ColourBoard &) = delete;
    ColourBoard &operator=(const ColourBoard &) = delete;

    // Repaints a tile in another colour; returns once the server has done it.
    bool setColour(int tile, const QColor &colour);
    // Takes the pointer's motion on a tile and grabs the pointer there, as a popup menu does.
    bool grabPointer(int tile);
    // Every tile takes (or stops taking) the pointer's motion over it, as a toolkit's window
    // does, which keeps the motion from reaching the root window.
    bool takeMotion(bool take);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Red, green and blue tiles far from the program's window (255, 280, 386 x 246), for the
// tests that capture a few colours and follow them into the list, files and history.
struct PrimaryTiles
{
    static inline const QRect Red{20, 20, 60, 60};
    static inline const QRect Green{100, 20, 60, 60};
    static inline const QRect Blue{180, 20, 60, 60};
    static std::unique_ptr<ColourBoard> show(const XServer &x);
};

// The real program with a private configuration directory and a probe file.
class Colvane
{
public:
    explicit Colvane(const XServer &x);
    ~Colvane();

    QString configDir() const { return m_home.filePath(QStringLiteral("config")); }
    QString settingsPath() const { return configDir() + QStringLiteral("/Colvane.ini"); }
    QString dataDir() const { return m_home.filePath(QStringLiteral("data")); }
    QString historyPath() const { return dataDir() + QStringLiteral("/Colvane/history.kvc"); }
    QString workDir() const { return m_home.path(); }
    void writeSettings(const QByteArray &content) const;
    QByteArray readSettings() const;

    // Extra environment, e.g. QT_SCALE_FACTOR; binary overrides the program file.
    bool start(const QProcessEnvironment &extra = {}, const QString &binary = {});
    // Waits until the window shows (the probe reports it) or the program ends.
    bool waitForWindow(int timeoutMs = 10000);
    QJsonObject probe() const;
    bool waitForProbe(const std::function<bool(const QJsonObject &)> &condition,
                      int timeoutMs = 5000) const;
    QRect frame() const; // the main window's outer rectangle
    // Clicks at a point of the main window's client area (below the caption bar).
    bool clickClient(QPoint clientPos, int button = 1) const;
    // 文件 > the item'th command: 1 打开, 2 另存为, 3 全部清除, 4 导出…, 5 导入… (the arrow
    // keys pass over the separators).
    bool fileMenu(int item) const;
    // 设置 > 热键设置(…) through the menu; true once the dialog shows.
    bool openHotkeyDialog() const;
    // Points at a screen point, waits until the window shows its value rgb ("R,G,B") and
    // captures it with the hot key (Alt+C); true once the list has one row more.
    bool captureByHotKey(QPoint at, const QString &rgb) const;
    bool terminate(int timeoutMs = 10000); // SIGTERM: closes the ordinary way
    bool waitForExit(int timeoutMs = 10000);
    int exitCode() const { return m_process.exitCode(); }
    QByteArray standardError();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }
    // `colvane ARGUMENTS` with the same files and no display, as a script runs it: its exit
    // status (-1 when it did not finish), standard output (or into outputFile) and error.
    int runCommand(const QStringList &arguments, QByteArray *output = nullptr,
                   QByteArray *errors = nullptr, const QString &outputFile = {}) const;

private:
    QProcessEnvironment programEnvironment() const;

    const XServer &m_x;
    QTemporaryDir m_home;
    QProcess m_process;
    QByteArray m_stderr;
};

// A copy of the program in dir, beside the companion stand-in named by fixture ("online",
// "offline", "noexport"), or with no companion library when fixture is empty.
QString programCopy(const QTemporaryDir &dir, const QString &fixture);

// A text as the program shows it in a language ("zh_CN", "en"): through its catalogue.
QString translated(const QString &language, const char *context, const char *source);
// The same without a locale: the program as designed, in Chinese.
QString designed(const char *context, const char *source);

// The texts of the list's rows in a probe report, the top row first.
QStringList rowTexts(const QJsonObject &probe);

// Waits for a condition while the event loop runs.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);

} // namespace e2e
