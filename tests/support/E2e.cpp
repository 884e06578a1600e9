#include "E2e.h"

#include "SessionHarness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QTest>
#include <QTranslator>

#include <QThread>
#include <memory>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <csignal>

namespace e2e {

namespace {

QString programFile()
{
    return QStringLiteral(COLVANE_BIN);
}

// Owns one xcb connection. xcb_connect returns an object even when it fails, so ok() has to be
// asked before other use, and the destructor releases a failed connection too.
struct Connection
{
    explicit Connection(const XServer &x)
        : c(xcb_connect(x.display().toUtf8().constData(), nullptr))
    {
    }
    ~Connection() { xcb_disconnect(c); }
    bool ok() const { return c && !xcb_connection_has_error(c); }
    xcb_screen_t *screen(int number = 0) const
    {
        // Each step lowers rem, which is 0 past the last root. With two screens, number 1 takes
        // one step and gives the second; number 2 takes two and gives null.
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < number && it.rem; ++i)
            xcb_screen_next(&it);
        return it.rem ? it.data : nullptr;
    }
    // Returns once the server has handled every request sent before.
    bool sync() const
    {
        // The server handles a client's requests in order, so the reply to this harmless query
        // proves the earlier ones are done. An error from an earlier request does not change the
        // result; a broken connection does.
        xcb_get_input_focus_reply_t *reply =
            xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        free(reply);
        return reply != nullptr;
    }
    xcb_connection_t *c;
};

} // namespace

// QFile::copy does not overwrite, so dir should be fresh: a second call with another fixture would
// leave the first libKVline.so in place.
QString programCopy(const QTemporaryDir &dir, const QString &fixture)
{
    const QString bin = QFileInfo(programFile()).absolutePath();
    const QString target = dir.filePath(QStringLiteral("colvane"));
    QFile::copy(programFile(), target);
    // The program's own libraries go where the program is, as an install has them at hand.
    for (const QString &library :
         {QStringLiteral("libcolvane-fetch.so"), QStringLiteral("libcolvane-pipewire.so")})
        QFile::copy(bin + u'/' + library, dir.filePath(library));
    if (!fixture.isEmpty())
        QFile::copy(bin + QStringLiteral("/kvline-fixtures/") + fixture +
                        QStringLiteral("/libKVline.so"),
                    dir.filePath(QStringLiteral("libKVline.so")));
    return target;
}

QStringList rowTexts(const QJsonObject &probe)
{
    QStringList texts;
    for (const QJsonValue &row : probe.value(QStringLiteral("rows")).toArray())
        texts << row.toObject().value(QStringLiteral("text")).toString();
    return texts;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    // The condition is tested at once and then again between rounds of event processing, so it may
    // depend on signals or process state that the event loop delivers.
    return QTest::qWaitFor(condition, timeoutMs);
}

XServer::XServer() : XServer(Options{}) {}

XServer::XServer(Options options, const QStringList &extraArguments)
{
    // start() can fail after the display name is set, when the window manager does not appear.
    // Clearing the name makes isRunning() report that failure as well.
    if (!start(options, extraArguments))
        m_display.clear();
}

bool XServer::start(const Options &options, const QStringList &extraArguments)
{
    // With -displayfd 1 the server picks a free display and writes its number to standard output.
    // -noreset keeps root properties and other server state when the last client leaves, which
    // matters because the helpers connect and disconnect for single requests.
    QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"),
                          QStringLiteral("-noreset"),   QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"),        QStringLiteral("-ac")};
    for (int i = 0; i < options.screens.size(); ++i)
        arguments << QStringLiteral("-screen") << QString::number(i) << options.screens.at(i);
    if (options.xinerama)
        arguments << QStringLiteral("+xinerama");
    arguments << extraArguments;
    m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    m_xvfb.setStandardErrorFile(QProcess::nullDevice());
    m_xvfb.start(QStringLiteral("Xvfb"), arguments);
    if (!m_xvfb.waitForStarted(5000))
        return false;
    QByteArray number;
    const QDeadlineTimer deadline(10000);
    // The number may arrive in pieces, and the newline marks it complete; without that check "12"
    // could be taken for "1". The short reads let a server that exits early end the loop before
    // the deadline.
    while (!number.contains('\n') && !deadline.hasExpired() &&
           m_xvfb.state() == QProcess::Running) {
        m_xvfb.waitForReadyRead(200);
        number += m_xvfb.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return false;
    // "99\n" becomes ":99". This must come before the window manager starts, since environment()
    // and run() read it.
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    if (options.windowManager) {
        m_windowManager.setProcessEnvironment(environment());
        m_windowManager.setStandardOutputFile(QProcess::nullDevice());
        m_windowManager.setStandardErrorFile(QProcess::nullDevice());
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // openbox announces itself on the root window once it manages windows.
        if (!waitFor(
                [this] {
                    return run(*this, QStringLiteral("xprop"),
                               {QStringLiteral("-root"),
                                QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                        .contains(QStringLiteral("window id"));
                },
                10000))
            return false;
    }
    return true;
}

XServer::~XServer()
{
    // The window manager goes first, while its server is still there to disconnect from.
    for (QProcess *process : {&m_windowManager, &m_xvfb}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000))
            process->kill();
        process->waitForFinished(1000);
    }
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    // These would point the program at the outer session or change its scale and language. LC_ALL,
    // LC_MESSAGES and LANGUAGE in particular would override the LANG set below.
    for (const char *name :
         {"WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "SESSION_MANAGER",
          "DBUS_SESSION_BUS_ADDRESS", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    // The program as designed, whatever the machine's locale; a test may name another.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return env;
}

QString translated(const QString &language, const char *context, const char *source)
{
    static QHash<QString, std::shared_ptr<QTranslator>> catalogues;
    // The reference is to the slot in the cache, so assigning to it stores the catalogue. A failed
    // load stays there too: the warning comes once per language and its texts fall back to the
    // source.
    std::shared_ptr<QTranslator> &catalogue = catalogues[language];
    if (!catalogue) {
        catalogue = std::make_shared<QTranslator>();
        if (!catalogue->load(QStringLiteral("colvane_") + language,
                             QStringLiteral(COLVANE_CATALOGUE_DIR)))
            qWarning("no catalogue colvane_%s in %s", qPrintable(language), COLVANE_CATALOGUE_DIR);
    }
    const QString text = catalogue->translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString designed(const char *context, const char *source)
{
    return translated(QStringLiteral("zh_CN"), context, source);
}

QString run(const XServer &x, const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(x.environment());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // A program that cannot start, a timeout, a crash and a non-zero exit code all end here; the
    // kill matters for the timeout, where the process is still running.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // Success without output must differ from failure, which is a null string. xdotool() depends
    // on this, as a pointer move prints nothing.
    return output.isNull() ? QStringLiteral("") : output;
}

bool xdotool(const XServer &x, const QStringList &arguments)
{
    return !run(x, QStringLiteral("xdotool"), arguments).isNull();
}

bool moveByDevice(const XServer &x, QPoint at, int screen)
{
    Connection connection(x);
    const xcb_screen_t *target = connection.ok() ? connection.screen(screen) : nullptr;
    if (!target)
        return false;
    // Detail 0: absolute coordinates on the given root.
    xcb_test_fake_input(connection.c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, target->root,
                        qint16(at.x()), qint16(at.y()), XCB_NONE);
    // The connection closes on return, so the request has to be sent and handled first. The caller
    // can then count on the server having processed the motion.
    return connection.sync();
}

QImage grabRoot(const XServer &x, QRect area)
{
    Connection connection(x);
    if (!connection.ok())
        return {};
    // The area must lie within the root of screen 0; otherwise the server answers with an error
    // and the result is a null image.
    xcb_get_image_cookie_t cookie = xcb_get_image(
        connection.c, XCB_IMAGE_FORMAT_Z_PIXMAP, connection.screen()->root, qint16(area.x()),
        qint16(area.y()), quint16(area.width()), quint16(area.height()), ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(connection.c, cookie, nullptr);
    if (!reply)
        return {};
    // This image only wraps the reply's buffer, so the deep copy has to be made before the reply
    // is freed. The row length of width * 4 needs a root stored at 32 bits per pixel, as with the
    // default 24-bit screen.
    QImage image(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4,
                 QImage::Format_RGB32);
    QImage copy = image.copy();
    free(reply);
    return copy;
}

QColor pixel(const XServer &x, QPoint at)
{
    const QImage image = grabRoot(x, QRect(at, QSize(1, 1)));
    // An invalid colour marks a failed grab, so it cannot be mistaken for black.
    return image.isNull() ? QColor() : QColor(image.pixel(0, 0));
}

bool setRootProperty(const XServer &x, const QByteArray &name, const QByteArray &bytes)
{
    Connection connection(x);
    const xcb_screen_t *screen = connection.ok() ? connection.screen() : nullptr;
    if (!screen)
        return false;
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection.c, xcb_intern_atom(connection.c, 0, quint16(name.size()), name.constData()),
        nullptr);
    if (!atom)
        return false;
    // Replacing the value with zero bytes would leave an empty property behind, which a reader can
    // tell from a missing one.
    if (bytes.isEmpty())
        xcb_delete_property(connection.c, screen->root, atom->atom);
    else
        xcb_change_property(connection.c, XCB_PROP_MODE_REPLACE, screen->root, atom->atom,
                            XCB_ATOM_CARDINAL, 8, quint32(bytes.size()), bytes.constData());
    std::free(atom);
    connection.sync();
    return true;
}

QString clipboardText(const XServer &x)
{
    return run(x, QStringLiteral("xclip"),
               {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")},
               3000);
}

QStringList visibleWindows(const XServer &x, const QString &namePattern)
{
    return run(x, QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                namePattern})
        .split(u'\n', Qt::SkipEmptyParts);
}

bool typeIntoDialog(const XServer &x, const QString &title, const QString &fileName)
{
    const QString pattern = u'^' + title;
    QString dialog;
    if (!waitFor([&] {
            dialog = visibleWindows(x, pattern).value(0);
            return !dialog.isEmpty();
        }))
        return false;
    QTest::qWait(300);
    if (!xdotool(
            x, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), fileName}))
        return false;
    QTest::qWait(200);
    // A completion list may take the first Return; a question box of the same title that
    // follows is not this dialog.
    for (int attempt = 0; attempt < 3 && visibleWindows(x, pattern).contains(dialog); ++attempt) {
        xdotool(x, {QStringLiteral("key"), QStringLiteral("Return")});
        QTest::qWait(300);
    }
    return !visibleWindows(x, pattern).contains(dialog);
}

bool waitForWindowNamed(const XServer &x, const QString &pattern, int timeoutMs)
{
    return waitFor(
        [&] {
            // xdotool prints the ids of the matching windows. No match and a failed command both
            // count as not there yet, so the polling goes on.
            return !run(x, QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), pattern})
                        .isEmpty();
        },
        timeoutMs);
}

// The connection is a member because the server destroys a client's windows when it disconnects.
// The windows are in tile order, so a tile's number is its index here.
struct ColourBoard::Impl
{
    explicit Impl(const XServer &x) : connection(x) {}
    Connection connection;
    QVector<xcb_window_t> windows;
};

ColourBoard::ColourBoard(const XServer &x, QVector<Tile> tiles) : d(std::make_unique<Impl>(x))
{
    if (!d->connection.ok())
        return;
    xcb_connection_t *c = d->connection.c;
    xcb_screen_t *screen = d->connection.screen();
    // One override-redirect window per tile: the background pixel paints it without
    // any drawing of ours, and no window manager touches it.
    for (const Tile &tile : tiles) {
        const xcb_window_t window = xcb_generate_id(c);
        // The values must follow the order of the mask's bits: background pixel, then
        // override-redirect. The mask drops the alpha byte, so opaque red 0xFFFF0000 becomes pixel
        // 0xFF0000.
        const quint32 values[] = {tile.colour.rgb() & 0xFFFFFF, 1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, qint16(tile.rect.x()),
                          qint16(tile.rect.y()), quint16(tile.rect.width()),
                          quint16(tile.rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                          values);
        xcb_map_window(c, window);
        d->windows.append(window);
    }
    // This round trip sends the buffered requests and waits for them, so the tiles are mapped when
    // the constructor returns.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

bool ColourBoard::setColour(int tile, const QColor &colour)
{
    if (!d->connection.ok() || tile < 0 || tile >= d->windows.size())
        return false;
    const quint32 pixel = colour.rgb() & 0xFFFFFF;
    xcb_change_window_attributes(d->connection.c, d->windows.at(tile), XCB_CW_BACK_PIXEL, &pixel);
    // A new background pixel does not repaint what is already shown; clearing does. Width and
    // height 0 reach to the window's far edges, and the first 0 asks for no expose events.
    xcb_clear_area(d->connection.c, 0, d->windows.at(tile), 0, 0, 0, 0);
    return d->connection.sync();
}

bool ColourBoard::grabPointer(int tile)
{
    if (!d->connection.ok() || tile < 0 || tile >= d->windows.size())
        return false;
    xcb_connection_t *c = d->connection.c;
    const xcb_window_t window = d->windows.at(tile);
    const quint32 events = XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_BUTTON_PRESS;
    // With its own selection the tile takes motion and presses over it, which the server would
    // otherwise pass up to the root window.
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &events);
    // The grab can be refused, for instance while another client holds the pointer, so the status
    // is checked as well as the reply. No method here releases it: it ends with the board's
    // window.
    xcb_grab_pointer_reply_t *reply = xcb_grab_pointer_reply(
        c,
        xcb_grab_pointer(c, 0, window, XCB_EVENT_MASK_POINTER_MOTION, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    const bool grabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    free(reply);
    return grabbed;
}

bool ColourBoard::takeMotion(bool take)
{
    if (!d->connection.ok())
        return false;
    const quint32 events = take ? XCB_EVENT_MASK_POINTER_MOTION : XCB_EVENT_MASK_NO_EVENT;
    for (xcb_window_t window : std::as_const(d->windows))
        xcb_change_window_attributes(d->connection.c, window, XCB_CW_EVENT_MASK, &events);
    return d->connection.sync();
}

std::unique_ptr<ColourBoard> PrimaryTiles::show(const XServer &x)
{
    return std::make_unique<ColourBoard>(x, QVector<ColourBoard::Tile>{{Red, QColor(255, 0, 0)},
                                                                       {Green, QColor(0, 128, 0)},
                                                                       {Blue, QColor(0, 0, 255)}});
}

ColourBoard::~ColourBoard()
{
    if (!d->connection.ok())
        return;
    for (xcb_window_t window : std::as_const(d->windows))
        xcb_destroy_window(d->connection.c, window);
    xcb_flush(d->connection.c);
}

Colvane::Colvane(const XServer &x) : m_x(x)
{
    // QFile does not create directories, and writeSettings() is meant to work before start().
    QDir().mkpath(configDir());
}

Colvane::~Colvane()
{
    if (isRunning()) {
        m_process.kill();
        // The process should be gone before m_home removes its directory.
        m_process.waitForFinished(3000);
    }
}

void Colvane::writeSettings(const QByteArray &content) const
{
    QFile file(settingsPath());
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray Colvane::readSettings() const
{
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QProcessEnvironment Colvane::programEnvironment() const
{
    QProcessEnvironment env = m_x.environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataDir());
    env.insert(QStringLiteral("HOME"), m_home.path());
    return env;
}

int Colvane::runCommand(const QStringList &arguments, QByteArray *output, QByteArray *errors,
                        const QString &outputFile) const
{
    QProcess command;
    QProcessEnvironment env = programEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    command.setProcessEnvironment(env);
    if (!outputFile.isEmpty())
        command.setStandardOutputFile(outputFile);
    command.start(programFile(), arguments);
    if (!command.waitForFinished(10000)) {
        command.kill();
        command.waitForFinished(1000);
        return -1;
    }
    if (output)
        *output = command.readAllStandardOutput();
    if (errors)
        *errors = command.readAllStandardError();
    return command.exitStatus() == QProcess::NormalExit ? command.exitCode() : -1;
}

bool Colvane::start(const QProcessEnvironment &extra, const QString &binary)
{
    QProcessEnvironment env = programEnvironment();
    env.insert(QStringLiteral("COLVANE_TEST_PROBE"), m_home.filePath(QStringLiteral("probe.json")));
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(m_home.path());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(binary.isEmpty() ? programFile() : binary, {});
    return m_process.waitForStarted(5000);
}

QJsonObject Colvane::probe() const
{
    return harness::readProbe(m_home.filePath(QStringLiteral("probe.json")));
}

bool Colvane::waitForProbe(const std::function<bool(const QJsonObject &)> &condition,
                           int timeoutMs) const
{
    // The probe is read afresh for each check. Before the first report it can be an empty object,
    // so the condition should cope with one.
    return waitFor([&] { return condition(probe()); }, timeoutMs);
}

bool Colvane::waitForWindow(int timeoutMs)
{
    // The first wait also ends when the program exits, so a crash at startup does not use up the
    // timeout; isRunning() then tells the two apart. Both waits get the full timeoutMs, up to 20 s
    // together by default.
    return waitFor([this] { return !isRunning() || !probe().isEmpty(); }, timeoutMs) &&
           isRunning() && waitFor([this] { return frame().width() > 0; }, timeoutMs);
}

QRect Colvane::frame() const
{
    const QJsonArray f = probe().value(QStringLiteral("frame")).toArray();
    // Without four numbers the result is a null rectangle of width 0, which waitForWindow() takes
    // as not shown yet.
    if (f.size() != 4)
        return {};
    return QRect(f.at(0).toInt(), f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt());
}

bool Colvane::clickClient(QPoint clientPos, int button) const
{
    // The client area is taken to start 24 pixels below the frame's top. With the frame at (100,
    // 50), client point (56, 11) is screen point (156, 85). The frame must be known, so call
    // waitForWindow() first.
    const QPoint at = frame().topLeft() + QPoint(0, 24) + clientPos;
    return xdotool(m_x,
                   {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QString::number(button)});
}

bool Colvane::captureByHotKey(QPoint at, const QString &rgb) const
{
    const qsizetype before = rowTexts(probe()).size();
    return xdotool(m_x, {QStringLiteral("mousemove"), QString::number(at.x()),
                         QString::number(at.y())}) &&
           waitForProbe([&](const QJsonObject &p) {
               return p.value(QStringLiteral("lab_rgb")).toString() == rgb;
           }) &&
           xdotool(m_x, {QStringLiteral("key"), QStringLiteral("alt+c")}) &&
           waitForProbe([&](const QJsonObject &p) { return rowTexts(p).size() == before + 1; });
}

bool Colvane::fileMenu(int item) const
{
    if (!clickClient(QPoint(16, 11)))
        return false;
    QTest::qWait(400);
    for (int i = 0; i < item; ++i) {
        if (!xdotool(m_x, {QStringLiteral("key"), QStringLiteral("Down")}))
            return false;
    }
    return xdotool(m_x, {QStringLiteral("key"), QStringLiteral("Return")});
}

bool Colvane::openHotkeyDialog() const
{
    // The menu has no title to wait for: a short pause for it to open.
    if (!clickClient(QPoint(56, 11)))
        return false;
    QTest::qWait(400);
    // The entry is reached by its position, so a change in the menu's order changes what opens
    // here.
    for (const char *step : {"Down", "Down", "Down", "Return"})
        if (!xdotool(m_x, {QStringLiteral("key"), QString::fromLatin1(step)}))
            return false;
    // The title is matched whole and in Chinese, so the program must be running in that language.
    if (!waitForWindowNamed(m_x, QStringLiteral("^热键设置$")))
        return false;
    QTest::qWait(300); // until the field has the focus
    return true;
}

bool Colvane::terminate(int timeoutMs)
{
    // A finished process has id 0, and kill() with 0 would signal the test's own process group.
    if (!isRunning())
        return false;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    return waitForExit(timeoutMs);
}

bool Colvane::waitForExit(int timeoutMs)
{
    // waitForFinished() returns false for a process that has already ended, so the state is asked
    // first.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

QByteArray Colvane::standardError()
{
    // Reading empties the process's buffer, so the text is gathered here and repeated calls return
    // it from the start.
    m_stderr += m_process.readAllStandardError();
    return m_stderr;
}

} // namespace e2e
