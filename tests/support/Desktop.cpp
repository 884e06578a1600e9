#include "Desktop.h"

#include "PixelPattern.h"
#include "SessionHarness.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

#include <csignal>

namespace desktop {

// Returns without doing anything once COLVANE_DESKTOP equals the name. An unset variable reads as
// a null string, so a plain run is handed to the script.
void enter(const char *name, const char *script, int argc, char *argv[])
{
    if (qEnvironmentVariable("COLVANE_DESKTOP") != QLatin1String(name))
        harness::execUnder(script, argc, argv);
}

bool input(const QByteArray &line)
{
    const bool ok = harness::sendPointerCommand(line);
    // The wait runs the event loop, so windows of the test itself can receive what the command
    // caused before the caller goes on. The result only tells whether the command was sent.
    QTest::qWait(30);
    return ok;
}

bool moveTo(QPoint at)
{
    return input(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y()).toLatin1());
}

bool click(QPoint at)
{
    if (!moveTo(at))
        return false;
    QTest::qWait(250); // the widget under the pointer lights up before it takes a press
    return input("down 272") && input("up 272");
}

// Presses in the given order and releases in reverse: codes A, B give down A, down B, up B, up A,
// so the first key is held around the others.
bool keys(std::initializer_list<int> codes)
{
    for (int code : codes)
        if (!input("keydown " + QByteArray::number(code)))
            return false;
    for (auto code = std::rbegin(codes); code != std::rend(codes); ++code)
        if (!input("keyup " + QByteArray::number(*code)))
            return false;
    return true;
}

namespace {

// Waits for one Response of a portal request.
class Response : public QObject
{
    Q_OBJECT
public:
    QVariantMap results;
    // Anything but zero counts as failure in screenshot(), so a request that never gets an answer
    // is not taken for a success.
    uint code = 2;
    bool received = false;

public slots:
    void take(uint response, const QVariantMap &values)
    {
        code = response;
        results = values;
        received = true;
    }
};

} // namespace

// Returns a null image when the call fails, the answer does not come in time, the request is
// refused or the file cannot be loaded. The call and the wait for its answer may each take 10
// seconds.
QImage screenshot()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    static int counter = 0;
    // A new token for each call gives each request its own object path, so a late answer to an
    // earlier request is not taken for this one.
    const QString token = QStringLiteral("colvane_test%1").arg(++counter);
    // The portal builds the request path from the caller's unique bus name without its colon and
    // with dots replaced: ":1.42" becomes "1_42".
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString request =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    Response response;
    // Subscribed before the call is made, because the answer could otherwise arrive before anyone
    // listens for it.
    bus.connect(QStringLiteral("org.freedesktop.portal.Desktop"), request,
                QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                &response, SLOT(take(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"));
    call << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), false}};
    const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
    QImage image;
    if (reply.type() == QDBusMessage::ReplyMessage &&
        QTest::qWaitFor([&] { return response.received; }, 10000) && response.code == 0) {
        const QString file =
            QUrl(response.results.value(QStringLiteral("uri")).toString()).toLocalFile();
        image.load(file);
        // The portal leaves a file behind for each screenshot; repeated polling would pile them
        // up.
        QFile::remove(file);
    }
    bus.disconnect(QStringLiteral("org.freedesktop.portal.Desktop"), request,
                   QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                   &response, SLOT(take(uint, QVariantMap)));
    return image;
}

// The tolerance is inclusive and applies to each channel by itself: with 10, a red of 210 matches
// 200 and 211 does not. Alpha is ignored.
bool looksLike(QRgb pixel, QColor colour, int tolerance)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance &&
           qAbs(qGreen(pixel) - colour.green()) <= tolerance &&
           qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Flood-fills each patch of the colour and returns the mean position of the largest one, or a null
// point if it has fewer than minPixels. The mean can lie outside a patch that is hollow or bent.
// Of patches equal in size, the first in reading order wins.
QPoint largestPatch(const QImage &screen, QColor colour, const QImage &before, int minPixels,
                    int tolerance, QSize maxSize)
{
    const int w = screen.width();
    const int h = screen.height();
    QVector<bool> seen(qsizetype(w) * h, false);
    // Pixels that already had the colour in the earlier picture count as visited, so only what
    // newly took the colour is found. A picture of another size, such as a null one, is ignored.
    if (before.size() == screen.size()) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                seen[y * w + x] = looksLike(before.pixel(x, y), colour, tolerance);
    }
    QPoint best;
    int bestSize = 0;
    QVector<QPoint> stack;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !looksLike(screen.pixel(x, y), colour, tolerance))
                continue;
            qint64 sumX = 0, sumY = 0;
            int size = 0;
            QRect bounds(x, y, 1, 1);
            seen[y * w + x] = true;
            stack.append({x, y});
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                sumX += p.x();
                sumY += p.y();
                ++size;
                bounds |= QRect(p, QSize(1, 1));
                for (QPoint n :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h ||
                        seen[n.y() * w + n.x()] || !looksLike(screen.pixel(n), colour, tolerance))
                        continue;
                    // Marked when pushed, not when popped, so that a pixel reached from several
                    // neighbours is counted once.
                    seen[n.y() * w + n.x()] = true;
                    stack.append(n);
                }
            }
            // An invalid maxSize sets no limit. A patch too large in either direction is still
            // filled, so its pixels are not examined again as smaller patches.
            const bool tooLarge = maxSize.isValid() && (bounds.width() > maxSize.width() ||
                                                        bounds.height() > maxSize.height());
            if (size > bestSize && !tooLarge) {
                bestSize = size;
                // Integer division rounds down: a row at x 10 to 13 sums to 46 and gives 11.
                best = QPoint(int(sumX / size), int(sumY / size));
            }
        }
    }
    return bestSize >= minPixels ? best : QPoint();
}

// Tries the corners, then the centre, of the area 20 pixels inside the window, and returns a null
// point if none qualifies. It relies on the place stored by locate(). A null awayFrom drops the
// distance condition; otherwise an offset of (40, 20), exactly 60, is still too near.
QPoint ColourWindow::topmostPoint(QPoint awayFrom)
{
    const QRect inside = m_onScreen.adjusted(20, 20, -20, -20);
    for (QPoint at : {inside.topLeft(), inside.topRight(), inside.bottomLeft(),
                      inside.bottomRight(), inside.center()})
        if ((awayFrom.isNull() || (at - awayFrom).manhattanLength() > 60) && isTopmostAt(at))
            return at;
    return {};
}

// Reads the interface's version property; an error reply or a timeout counts as not having it.
bool portalHas(const QString &interface)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << QStringLiteral("version");
    return QDBusConnection::sessionBus().call(get, QDBus::Block, 10000).type() ==
           QDBusMessage::ReplyMessage;
}

bool waitForScreen(const std::function<bool(const QImage &)> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QImage shot = screenshot();
        if (!shot.isNull() && condition(shot))
            return true;
        // Checked after the condition, so even a timeout of zero looks at one screenshot.
        if (deadline.hasExpired())
            return false;
        QTest::qWait(200);
    }
}

ColourWindow::ColourWindow(QColor colour, QSize size) : m_colour(colour)
{
    setWindowTitle(QStringLiteral("colour"));
    // Without tracking, Qt reports moves only while a button is held, and locate() would see
    // nothing.
    setMouseTracking(true);
    resize(size);
}

void ColourWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_colour);
}

void ColourWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_lastLocal = event->position().toPoint();
}

// Steps the pointer over a grid until this window reports it, then subtracts: pointer at (200,
// 180) seen as (30, 50) puts the origin at (170, 130). A window smaller than the 80 by 60 step can
// slip between the points. On failure it returns a null point and leaves the stored place as it
// was.
QPoint ColourWindow::locate()
{
    // A Wayland client never learns where its window is, but it does see the pointer in
    // its own coordinates.
    for (int y = 60; y < 720; y += 60) {
        for (int x = 40; x < 1280; x += 80) {
            // Reset before the move, since moveTo() already runs the event loop and may deliver
            // the event.
            m_lastLocal = {-1, -1};
            moveTo({x, y});
            if (QTest::qWaitFor([&] { return m_lastLocal.x() >= 0; }, 60)) {
                const QPoint origin = QPoint(x, y) - m_lastLocal;
                m_onScreen = QRect(origin, size());
                return origin;
            }
        }
    }
    return {};
}

bool ColourWindow::isTopmostAt(QPoint at)
{
    const QPoint local = at - m_onScreen.topLeft();
    m_lastLocal = {-1, -1};
    // Goes one pixel aside first, so that the second move is a real motion even if the pointer
    // already rests there. A window lying above would take the event, and the wait would run out.
    moveTo(at + QPoint(1, 1));
    moveTo(at);
    return QTest::qWaitFor([&] { return m_lastLocal == local; }, 1000);
}

Program::Program()
{
    QDir(m_home.path()).mkpath(QStringLiteral("config"));
    const QString bin = QFileInfo(QStringLiteral(COLVANE_BIN)).absolutePath();
    QFile::copy(QStringLiteral(COLVANE_BIN), m_home.filePath(QStringLiteral("colvane")));
    QFile::copy(bin + QStringLiteral("/kvline-fixtures/offline/libKVline.so"),
                m_home.filePath(QStringLiteral("libKVline.so")));
    for (const char *library : {"libcolvane-pipewire.so", "libcolvane-screencopy.so"})
        QFile::copy(bin + u'/' + QLatin1String(library), m_home.filePath(QLatin1String(library)));
}

Program::~Program()
{
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString Program::settingsPath() const
{
    // Where the program looks: the generic configuration folder.
    return m_home.filePath(QStringLiteral("config/Colvane.ini"));
}

void Program::writeSettings(const QByteArray &content) const
{
    // Opening for writing empties the file first, so the content replaces all earlier settings.
    // The folder must exist already; the constructor makes it.
    QFile file(settingsPath());
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray Program::readSettings() const
{
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Program::start(const QStringList &arguments)
{
    m_stderr.clear();
    QFile::remove(m_home.filePath(QStringLiteral("probe.json")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    // In English, the language of the desktop services' messages the tests check.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("COLVANE_TEST_PROBE"), m_home.filePath(QStringLiteral("probe.json")));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("colvane.pick.debug=true"));
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(m_home.path());
    if (arguments.isEmpty())
        m_process.setStandardOutputFile(QProcess::nullDevice());
    else
        m_process.setStandardOutputFile(QString()); // a pipe again
    m_process.start(m_home.filePath(QStringLiteral("colvane")), arguments);
    return m_process.waitForStarted(5000);
}

QJsonObject Program::probe() const
{
    return harness::readProbe(m_home.filePath(QStringLiteral("probe.json")));
}

bool Program::waitForProbe(const std::function<bool(const QJsonObject &)> &condition,
                           int timeoutMs) const
{
    return QTest::qWaitFor([&] { return condition(probe()); }, timeoutMs);
}

// Repeats a small nudge and return until the probe's lab_xy shows the point, as a single motion
// may come before the program is ready to follow it. Returns an empty object on timeout.
QJsonObject Program::follow(QPoint at, int timeoutMs) const
{
    QJsonObject shown;
    (void)QTest::qWaitFor(
        [&] {
            moveTo(at + QPoint(1, 0));
            moveTo(at);
            if (!waitForProbe(
                    [&](const QJsonObject &p) {
                        return p.value(QStringLiteral("lab_xy")).toString() == coordinates(at);
                    },
                    300))
                return false;
            shown = probe();
            return true;
        },
        timeoutMs);
    return shown;
}

bool Program::terminate(int timeoutMs)
{
    // Also guards the signal below: the process id is 0 when nothing runs, and kill() with 0 would
    // signal the test's own process group.
    if (!isRunning())
        return false;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    // The state is looked at first because waitForFinished() returns false for a process that has
    // already ended.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

QByteArray Program::waitForStandardError(const QByteArray &text, int timeoutMs)
{
    return QTest::qWaitFor([&] { return standardError().contains(text); }, timeoutMs)
               ? m_stderr
               : QByteArray();
}

// The event loop runs meanwhile: the test's own windows answer the desktop.
bool Program::waitForEnd(int timeoutMs)
{
    return QTest::qWaitFor([&] { return !isRunning(); }, timeoutMs);
}

QByteArray Program::standardError()
{
    // Reading drains the process's buffer, so the pieces are gathered and each call returns
    // everything so far.
    m_stderr += m_process.readAllStandardError();
    return m_stderr;
}

PatternWindow::PatternWindow(QScreen *screen)
{
    setWindowTitle(QStringLiteral("pattern"));
    setScreen(screen);
    setGeometry(screen->geometry());
    setMouseTracking(true);
}

void PatternWindow::mouseMoveEvent(QMouseEvent *event)
{
    // The window's own position keeps the fraction, which a widget's position drops.
    m_pointer = event->scenePosition();
}

QRgb PatternWindow::colourAt(QPoint bufferPixel)
{
    return patternColourAt(bufferPixel);
}

bool PatternWindow::isPaintedForScreen() const
{
    return m_paintedRatio == devicePixelRatioF() && m_paintedSize == screen()->geometry().size();
}

void PatternWindow::paintEvent(QPaintEvent *)
{
    m_paintedRatio = devicePixelRatioF();
    m_paintedSize = size();
    paintPixelPattern(*this);
}

QImage stillScreenshot(const std::function<bool(const QImage &)> &ready, int timeoutMs)
{
    QImage shot;
    const bool still = QTest::qWaitFor(
        [&] {
            QTest::qWait(200);
            const QImage before = screenshot();
            QTest::qWait(100);
            shot = screenshot();
            return !shot.isNull() && shot == before && ready(shot);
        },
        timeoutMs);
    return still ? shot.convertToFormat(QImage::Format_RGB32) : QImage();
}

bool standsOut(const QImage &screen, QPoint pixel)
{
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        if (screen.rect().contains(pixel + step) &&
            screen.pixel(pixel + step) == screen.pixel(pixel))
            return false;
    return true;
}

// Near each screen's top-left corner red climbs along a row and green stays low, as in the
// pattern and its blends, and not in a desktop's panel or wallpaper.
bool showsPatterns(const QImage &shot)
{
    QRect layout;
    for (const QScreen *screen : QGuiApplication::screens())
        layout |= screen->geometry();
    const qreal scale = qreal(shot.width()) / layout.width();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QPoint corner = (QPointF(screen->geometry().topLeft()) * scale).toPoint();
        for (int x = 10; x < 14; ++x) {
            const QRgb here = shot.pixel(corner + QPoint(x, 10));
            if (qGreen(here) > 40 || qRed(shot.pixel(corner + QPoint(x + 1, 10))) <= qRed(here))
                return false;
        }
    }
    return true;
}

// The event loop runs meanwhile: the test's own windows answer the desktop.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000) ||
        process.exitCode() != 0)
        return {};
    const QByteArray out = process.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out; // said nothing, and succeeded
}

QByteArray pickedLine(QRgb colour)
{
    return QByteArray::number(qRed(colour)) + ',' + QByteArray::number(qGreen(colour)) + ',' +
           QByteArray::number(qBlue(colour)) + '\n';
}

// follow() compares this text with the probe exactly, so the space after the comma matters: (5,
// -7) gives "[5, -7]".
QString coordinates(QPoint at)
{
    return QStringLiteral("[%1, %2]").arg(at.x()).arg(at.y());
}

QString rgbText(QColor colour)
{
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace desktop

#include "Desktop.moc"
