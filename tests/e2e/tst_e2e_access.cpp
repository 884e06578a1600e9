// What an assistive tool sees of the real program over the AT-SPI bus, under Xvfb with a
// window manager: the windows' names and roles, the live value as the pointer moves, a
// capture said at once, the palette's cells walked by the keys.
#include "E2e.h"
#include "PrivateSessionBus.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace e2e;

namespace {

// Far from the program's window (255, 280, 386 x 246).
const QRect BlueTile(20, 20, 100, 100), OrangeTile(140, 20, 100, 100), GreenTile(20, 140, 100, 100);
const QColor Blue(0, 128, 255), Orange(255, 128, 0), Green(0, 160, 0);
const QString Python = QStringLiteral("/usr/bin/python3");
const QString Client = QStringLiteral(COLVANE_ATSPI_CLIENT);
const QString ValueDescription = designed("TFormGetcolor", "指针下的颜色值");

QString name(const QJsonObject &node)
{
    return node.value(QStringLiteral("name")).toString();
}

QString role(const QJsonObject &node)
{
    return node.value(QStringLiteral("role")).toString();
}

bool showing(const QJsonObject &node)
{
    return node.value(QStringLiteral("states")).toArray().contains(QStringLiteral("showing"));
}

QRect extents(const QJsonObject &node)
{
    const QJsonArray e = node.value(QStringLiteral("extents")).toArray();
    return e.size() == 4 ? QRect(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt()) : QRect();
}

QString pathOf(const QJsonObject &node)
{
    QStringList parts;
    for (const QJsonValue &index : node.value(QStringLiteral("path")).toArray())
        parts << QString::number(index.toInt());
    return parts.join(u'/');
}

// The accessibility bus of a session of the test's own, as a desktop session starts it.
class AccessibilityBus
{
public:
    ~AccessibilityBus()
    {
        m_launcher.terminate();
        if (!m_launcher.waitForFinished(3000))
            m_launcher.kill();
        m_launcher.waitForFinished(1000);
    }

    bool start(const XServer &x)
    {
        if (!m_session.start())
            return false;
        m_environment = x.environment();
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_session.address());
        m_launcher.setProcessEnvironment(m_environment);
        m_launcher.setStandardOutputFile(QProcess::nullDevice());
        m_launcher.setStandardErrorFile(QProcess::nullDevice());
        m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                         {QStringLiteral("--launch-immediately")});
        return m_launcher.waitForStarted(5000);
    }
    // For the program and the client: the session, and the bridge switched on.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = m_environment;
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        return env;
    }

private:
    PrivateSessionBus m_session;
    QProcess m_launcher;
    QProcessEnvironment m_environment;
};

// The events an assistive tool hears while the test acts.
class Listener
{
public:
    // Until the name or description until is heard, if one is given.
    Listener(const AccessibilityBus &bus, double seconds, const QStringList &types,
             const QString &until = {})
    {
        QStringList arguments{Client, QStringLiteral("events"), QStringLiteral("colvane"),
                              QString::number(seconds)};
        if (!until.isEmpty())
            arguments << QStringLiteral("--until") << until;
        m_client.setProcessEnvironment(bus.environment());
        m_client.start(Python, arguments + types);
    }
    ~Listener()
    {
        m_client.kill();
        m_client.waitForFinished(1000);
    }
    bool waitUntilListening()
    {
        return waitFor(
                   [this] {
                       m_output += m_client.readAllStandardOutput();
                       return m_output.startsWith("ready\n") ||
                              m_client.state() == QProcess::NotRunning;
                   },
                   30000) &&
               m_output.startsWith("ready\n");
    }
    QVector<QJsonObject> heard()
    {
        m_client.waitForFinished(30000);
        m_output += m_client.readAllStandardOutput();
        QVector<QJsonObject> events;
        for (const QByteArray &line : m_output.split('\n').mid(1))
            if (!line.isEmpty())
                events.append(QJsonDocument::fromJson(line).object());
        return events;
    }

private:
    QProcess m_client;
    QByteArray m_output;
};

} // namespace

class tst_e2e_access : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tree_namesAndRoles();
    void tree_showsNothingThatCannotBeSeen();
    void liveValue_readsWhatTheWindowShowsAtAListeningPace();
    void capture_isSaidAtOnce();
    void palette_cellsAreATableTheKeysWalk();

private:
    QVector<QJsonObject> tree() const;
    // The first object of the tree with the role whose name matches.
    static QJsonObject find(const QVector<QJsonObject> &nodes, const QString &role,
                            const QRegularExpression &name);
    bool key(const QString &keys) const { return xdotool(*m_x, {QStringLiteral("key"), keys}); }

    std::unique_ptr<XServer> m_x;
    std::unique_ptr<ColourBoard> m_board;
    std::unique_ptr<AccessibilityBus> m_bus;
    std::unique_ptr<Colvane> m_program;
};

void tst_e2e_access::initTestCase()
{
    QVERIFY2(QProcess::execute(Python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) ==
                 0,
             "Debian's python3-pyatspi is missing: make deps installs it");
    m_x = std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_x->isRunning(), "Xvfb with openbox did not start");
    m_board = std::make_unique<ColourBoard>(
        *m_x,
        QVector<ColourBoard::Tile>{{BlueTile, Blue}, {OrangeTile, Orange}, {GreenTile, Green}});
}

void tst_e2e_access::init()
{
    m_bus = std::make_unique<AccessibilityBus>();
    QVERIFY(m_bus->start(*m_x));
    QVERIFY(moveByDevice(*m_x, BlueTile.center()));
    m_program = std::make_unique<Colvane>(*m_x);
    QVERIFY(m_program->start(m_bus->environment()));
    QVERIFY(m_program->waitForWindow());
}

void tst_e2e_access::cleanup()
{
    if (m_program)
        m_program->terminate();
    m_program.reset();
    m_bus.reset();
}

QVector<QJsonObject> tst_e2e_access::tree() const
{
    QProcess client;
    client.setProcessEnvironment(m_bus->environment());
    client.start(Python, {Client, QStringLiteral("tree"), QStringLiteral("colvane")});
    if (!client.waitForFinished(60000) || client.exitCode() != 0) {
        qWarning("%s", client.readAllStandardError().constData());
        return {};
    }
    QVector<QJsonObject> nodes;
    for (const QJsonValue &node : QJsonDocument::fromJson(client.readAllStandardOutput()).array())
        nodes.append(node.toObject());
    return nodes;
}

QJsonObject tst_e2e_access::find(const QVector<QJsonObject> &nodes, const QString &role,
                                 const QRegularExpression &name)
{
    for (const QJsonObject &node : nodes) {
        if (::role(node) == role && name.match(::name(node)).hasMatch())
            return node;
    }
    return {};
}

// The main window as a tool reads it: each control by its role and name, as the designed
// window says them, and showing.
void tst_e2e_access::tree_namesAndRoles()
{
    const auto text = [](const char *context, const char *source) {
        return QRegularExpression::escape(designed(context, source));
    };
    const QVector<std::pair<QString, QString>> controls{
        {"frame", QStringLiteral("Kevra屏幕取色精灵.+")}, // the window, by its title
        {"push button", text("CaptionBar", "系统菜单")},
        {"push button", text("CaptionBar", "最小化")},
        {"push button", text("CaptionBar", "卷起")},
        {"filler", text("TFormGetcolor", "取色面板")}, // where the window's own keys go
        {"image", designed("Swatches", "调色盘%1：跟随指针").arg(1)},
        {"label", designed("Swatches", "调色盘%1：空").arg(9)},
        {"image", text("TFormGetcolor", "放大镜")},
        {"label", QStringLiteral("\\[\\d+, \\d+\\]")}, // the coordinates
        {"label", QStringLiteral("0,128,255")},        // the live value
        {"combo box", QStringLiteral("RGB")},          // by its value, as Qt names it here
        {"text", text("TFormGetcolor", "所选颜色值")},
        {"push button", text("TFormGetcolor", "复制")},
        {"push button", text("TFormGetcolor", "调色板")},
        {"push button", text("TFormGetcolor", "色盘")},
        {"list", text("TFormGetcolor", "已取颜色")},
        {"menu item", text("TFormGetcolor", "文件")},
        {"menu item", text("TFormGetcolor", "设置")},
        {"menu item", text("TFormGetcolor", "帮助")},
        {"status bar", QString()},
        {"label", QStringLiteral("Kevra在线出品")}, // a status panel
    };
    const QVector<QJsonObject> nodes = tree();
    QVERIFY(!nodes.isEmpty());
    QStringList missing;
    for (const auto &[role, name] : controls) {
        const QJsonObject node = find(nodes, role, QRegularExpression(u'^' + name + u'$'));
        if (node.isEmpty() || !showing(node))
            missing << QStringLiteral("%1 \"%2\"").arg(role, name);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    // The panels are the status bar's texts.
    const QJsonObject panel =
        find(nodes, QStringLiteral("label"), QRegularExpression(QStringLiteral("^Kevra")));
    const QString bar = pathOf(panel).section(u'/', 0, -2);
    QVERIFY(std::any_of(nodes.cbegin(), nodes.cend(), [&](const QJsonObject &node) {
        return pathOf(node) == bar && role(node) == u"status bar";
    }));
}

// What shows lies in its window and under a parent that shows, every window is a frame,
// and every control that does not read as its text has a name. Folded in, the mixer's
// sliders do not show; opened, they are Red, Green and Blue with their values.
void tst_e2e_access::tree_showsNothingThatCannotBeSeen()
{
    const auto check = [this] {
        const QVector<QJsonObject> nodes = tree();
        QStringList faults;
        QHash<QString, const QJsonObject *> byPath;
        for (const QJsonObject &node : nodes)
            byPath.insert(pathOf(node), &node);
        static const QStringList named{"push button", "combo box", "text",  "list",
                                       "scroll bar",  "slider",    "image", "table",
                                       "table cell",  "menu item", "frame"};
        for (const QJsonObject &node : nodes) {
            const QString path = pathOf(node);
            if (path.isEmpty() || !showing(node))
                continue;
            const QString parent = path.section(u'/', 0, -2);
            if (!parent.isEmpty() && !showing(*byPath.value(parent)))
                continue; // not reached by a tool that walks what shows
            const QJsonObject &window = *byPath.value(path.section(u'/', 0, 0));
            if (role(window) != u"frame" && role(window) != u"dialog")
                faults << QStringLiteral("%1: a window that is a %2").arg(path, role(window));
            // The designed form runs wider than the window, which cuts it off: some part at least.
            if (!extents(window).intersects(extents(node)))
                faults << QStringLiteral("%1 %2 \"%3\" shows outside its window")
                              .arg(path, role(node), name(node));
            if (named.contains(role(node)) && name(node).isEmpty())
                faults << QStringLiteral("%1: a %2 without a name").arg(path, role(node));
        }
        return std::pair{nodes, faults};
    };
    auto [folded, foldedFaults] = check();
    QVERIFY(!folded.isEmpty());
    QVERIFY2(foldedFaults.isEmpty(), qPrintable(foldedFaults.join(u'\n')));
    const QRegularExpression red(u'^' + designed("TFormGetcolor", "红") + u'$');
    QVERIFY(!showing(find(folded, QStringLiteral("scroll bar"), red)));

    QVERIFY(m_program->clickClient(QPoint(304, 173))); // 调色板
    QVERIFY(m_program->waitForProbe(
        [](const QJsonObject &p) { return p.value(QStringLiteral("bevel")).toBool(); }));
    auto [open, openFaults] = check();
    QVERIFY2(openFaults.isEmpty(), qPrintable(openFaults.join(u'\n')));
    const QJsonObject slider = find(open, QStringLiteral("scroll bar"), red);
    QVERIFY(showing(slider));
    QCOMPARE(slider.value(QStringLiteral("value")).toDouble(), 255.0);
}

// The value label's name is what the window shows; while the pointer crosses the tiles its
// changes reach the tool at most every StatusText::SpokenPace (300 ms), and the last one
// always does.
void tst_e2e_access::liveValue_readsWhatTheWindowShowsAtAListeningPace()
{
    Listener listener(*m_bus, 20, {QStringLiteral("object:property-change:accessible-name")},
                      QStringLiteral("0,160,0"));
    QVERIFY(listener.waitUntilListening());
    QElapsedTimer listening;
    listening.start();
    for (int i = 0; listening.elapsed() < 2000; ++i) {
        QVERIFY(moveByDevice(*m_x, (i % 2 ? OrangeTile : BlueTile).center() + QPoint(i % 7, 0)));
        QTest::qWait(25);
    }
    QVERIFY(moveByDevice(*m_x, GreenTile.center()));
    QVERIFY(m_program->waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("lab_rgb")).toString() == u"0,160,0";
    }));
    QStringList values;
    for (const QJsonObject &event : listener.heard())
        if (event.value(QStringLiteral("description")).toString() == ValueDescription)
            values << name(event);
    const qint64 heardFor = listening.elapsed();
    QVERIFY(!values.isEmpty());
    QCOMPARE(values.last(), QStringLiteral("0,160,0"));
    // One a pace, and the first at once: some eighty without the pace.
    QVERIFY2(values.size() <= int(heardFor / 300) + 2,
             qPrintable(QStringLiteral("%1 in %2 ms: ").arg(values.size()).arg(heardFor) +
                        values.join(u' ')));

    const QVector<QJsonObject> nodes = tree();
    const QString xy = m_program->probe().value(QStringLiteral("lab_xy")).toString();
    QVERIFY(!find(nodes, QStringLiteral("label"), QRegularExpression(QStringLiteral("^0,160,0$")))
                 .isEmpty());
    QVERIFY2(!find(nodes, QStringLiteral("label"),
                   QRegularExpression(u'^' + QRegularExpression::escape(xy) + u'$'))
                  .isEmpty(),
             qPrintable(xy));
}

// A capture is said at once, by the value and the colour's name; the list's new row reads
// the same.
void tst_e2e_access::capture_isSaidAtOnce()
{
    QVERIFY(moveByDevice(*m_x, OrangeTile.center()));
    QVERIFY(m_program->waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("lab_rgb")).toString() == u"255,128,0";
    }));
    Listener listener(*m_bus, 2,
                      {QStringLiteral("object:property-change:accessible-description"),
                       QStringLiteral("object:announcement")});
    QVERIFY(listener.waitUntilListening());
    QVERIFY(key(QStringLiteral("alt+c")));
    const QString said = designed("Sampler", "已取色 %1").arg(u"255,128,0 darkorange");
    QStringList heard;
    for (const QJsonObject &event : listener.heard())
        heard << event.value(QStringLiteral("description")).toString()
              << event.value(QStringLiteral("detail")).toString();
    QVERIFY2(heard.contains(said), qPrintable(heard.join(QStringLiteral(" | "))));

    const QVector<QJsonObject> nodes = tree();
    QVERIFY(!find(nodes, QStringLiteral("list item"),
                  QRegularExpression(QStringLiteral("^255,128,0 darkorange$")))
                 .isEmpty());
}

// The chart's cells are the cells of a table in rows and columns; Tab reaches them, the
// arrows walk them, each heard as it takes the focus, and Ctrl+C copies the current one.
void tst_e2e_access::palette_cellsAreATableTheKeysWalk()
{
    QVERIFY(m_program->clickClient(QPoint(350, 173))); // 色盘
    QVERIFY(waitForWindowNamed(*m_x, QStringLiteral("^标准色盘$")));
    const QVector<QJsonObject> nodes = tree();
    const QJsonObject table = find(nodes, QStringLiteral("table"), QRegularExpression());
    QVERIFY(!table.isEmpty());
    QVERIFY(showing(table));
    QCOMPARE(table.value(QStringLiteral("table")).toArray(), (QJsonArray{18, 12}));
    QCOMPARE(table.value(QStringLiteral("children")).toInt(), 216);

    Listener listener(*m_bus, 4, {QStringLiteral("object:state-changed:focused")});
    QVERIFY(listener.waitUntilListening());
    // From the palette selector past its button to the cells, one step right.
    for (const char *keys : {"Tab", "Tab", "Right"}) {
        QVERIFY(key(QString::fromLatin1(keys)));
        QTest::qWait(200);
    }
    QVERIFY(key(QStringLiteral("ctrl+c")));
    QTRY_COMPARE_WITH_TIMEOUT(clipboardText(*m_x), QStringLiteral("#000033"), 5000);
    QStringList cells;
    for (const QJsonObject &event : listener.heard())
        if (role(event) == u"table cell")
            cells << name(event);
    QVERIFY2(cells.size() >= 2, qPrintable(cells.join(QStringLiteral(" | "))));
    QCOMPARE(cells.first(), QStringLiteral("#000000 black"));
    QVERIFY2(cells.last().startsWith(QStringLiteral("#000033 ")), qPrintable(cells.last()));
}

QTEST_GUILESS_MAIN(tst_e2e_access)
#include "tst_e2e_access.moc"
