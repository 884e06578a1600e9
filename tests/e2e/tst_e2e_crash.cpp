// Killing the program (or a writer of colour files) in the middle of its writes never
// leaves a cut or empty file: each file holds the old or the new content, whole.
#include "E2e.h"

#include "capture/ColorFile.h"
#include "core/IniSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>

using namespace e2e;

namespace {

// Every test stops starting new rounds after this long.
constexpr qint64 RoundsBudgetMs = 25000;

// Entries the program rewrites at close, in a form it writes differently (a sign, a
// hexadecimal number), so the old and the new file differ in each of them; a long tail
// of comments makes every write take a while, so that kills land inside the writes.
QByteArray oldSettings()
{
    QByteArray content = "[Form]\nLeft=+120\nTop=$50\n[Options]\nMethod=$1\nComboxIndex=$0\n"
                         "Hotkey=Alt+C\n[Padding]\n";
    for (int i = 0; i < 20000; ++i)
        content += "; line " + QByteArray::number(i) + " keeps every rewrite of this file slow\n";
    return content;
}

QVector<COLORREF> colours(int count, COLORREF base)
{
    QVector<COLORREF> list;
    for (int i = 0; i < count; ++i)
        list.append((base + COLORREF(i) * 0x010203) & 0xFFFFFF);
    return list;
}

// The second list is shorter, so a file cut short at any point could pass for neither.
const QVector<COLORREF> FirstList = colours(ColorFile::MaxColours, 0x102030);
const QVector<COLORREF> SecondList = colours(37, 0xA0B0C0);

// Writes the two lists in turn, for ever (until killed); says so after the first write.
int saveLoop(const QString &fileName)
{
    for (bool first = true, announced = false;; first = !first) {
        if (!ColorFile::write(fileName, first ? FirstList : SecondList).isEmpty())
            return 1;
        if (!announced) {
            std::fputs("writing\n", stdout);
            std::fflush(stdout);
            announced = true;
        }
    }
}

QStringList strayFiles(const QString &dir, const QString &keep)
{
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(keep);
    return names;
}

// A copy of the program, started by hand so that the test may kill it outright.
class Program
{
public:
    // Copies sharing configDir share the settings file; each has its own probe in home.
    Program(const XServer &x, const QString &home, const QString &configDir = {})
        : m_home(home),
          m_configDir(configDir.isEmpty() ? home + QStringLiteral("/config") : configDir)
    {
        QProcessEnvironment env = x.environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configDir);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("COLVANE_TEST_PROBE"), probePath());
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(home);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    QString configDir() const { return m_configDir; }
    QString settingsPath() const { return configDir() + QStringLiteral("/Colvane.ini"); }
    QString probePath() const { return m_home + QStringLiteral("/probe.json"); }

    // Started and showing its window (the probe is written once the window is up).
    bool start()
    {
        QFile::remove(probePath());
        m_process.start(QStringLiteral(COLVANE_BIN), {});
        if (!m_process.waitForStarted(5000))
            return false;
        return waitFor(
                   [this] {
                       return m_process.state() == QProcess::NotRunning ||
                              QFileInfo(probePath()).size() > 0;
                   },
                   10000) &&
               m_process.state() == QProcess::Running;
    }
    void signal(int number) const { ::kill(pid_t(m_process.processId()), number); }
    bool waitForExit(int timeoutMs = 10000) { return m_process.waitForFinished(timeoutMs); }
    bool killedOutright() const
    {
        return m_process.exitStatus() == QProcess::CrashExit &&
               m_process.error() == QProcess::Crashed;
    }

    qint64 pid() const { return m_process.processId(); }
    QRect frame() const
    {
        QFile file(probePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonArray f = QJsonDocument::fromJson(file.readAll())
                                 .object()
                                 .value(QStringLiteral("frame"))
                                 .toArray();
        return f.size() == 4
                   ? QRect(f.at(0).toInt(), f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt())
                   : QRect();
    }
    // Moves the window as a user would, and waits until the program has seen it.
    bool moveTo(const XServer &x, QPoint to) const
    {
        const QString window = run(x, QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--pid"), QString::number(pid())})
                                   .split(u'\n', Qt::SkipEmptyParts)
                                   .value(0);
        return !window.isEmpty() &&
               xdotool(x, {QStringLiteral("windowmove"), window, QString::number(to.x()),
                           QString::number(to.y())}) &&
               waitFor([&] { return frame().topLeft() == to; });
    }

private:
    QString m_home;
    QString m_configDir;
    QProcess m_process;
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

} // namespace

class TestCrash : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void settingsWrite_killedAtRandomMoments_leavesEachLineOldOrNew();
    void colourFileSave_killedAtRandomMoments_leavesOneWholeList();
    void twoCopies_closingInTurn_leaveTheLastWritersValues();
    void hotkeyOk_whileAnotherCopyCloses_keepsBothCopiesValues();

private:
    std::unique_ptr<XServer> m_x;
};

void TestCrash::initTestCase()
{
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->isRunning(), "Xvfb did not start");
}

void TestCrash::settingsWrite_killedAtRandomMoments_leavesEachLineOldOrNew()
{
    QTemporaryDir home;
    Program program(*m_x, home.path());
    const QByteArray old = oldSettings();

    // What an undisturbed close writes, and how long it takes on this machine now.
    QVERIFY(writeAll(program.settingsPath(), old));
    QVERIFY(program.start());
    QElapsedTimer closing;
    closing.start();
    program.signal(SIGTERM);
    QVERIFY(program.waitForExit());
    const int closeMs = int(closing.elapsed());
    const QByteArray written = readAll(program.settingsPath());
    const QList<QByteArray> oldLines = old.split('\n');
    const QList<QByteArray> newLines = written.split('\n');
    QCOMPARE(newLines.size(), oldLines.size()); // each key is rewritten in its place
    QVERIFY(written != old);

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u; an undisturbed close takes %d ms", seed, closeMs);
    QRandomGenerator random(seed);
    int kills = 0, untouched = 0, complete = 0, between = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < RoundsBudgetMs) {
        QVERIFY(writeAll(program.settingsPath(), old));
        QVERIFY(program.start());
        const int delayMs = int(random.bounded(closeMs + 1));
        program.signal(SIGTERM);
        QThread::msleep(delayMs);
        program.signal(SIGKILL);
        QVERIFY(program.waitForExit());
        if (program.killedOutright())
            ++kills;

        const QByteArray now = readAll(program.settingsPath());
        const QList<QByteArray> lines = now.split('\n');
        QVERIFY2(lines.size() == oldLines.size(),
                 qPrintable(QStringLiteral("%1 lines after a kill %2 ms into the close")
                                .arg(lines.size())
                                .arg(delayMs)));
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines.at(i) == oldLines.at(i) || lines.at(i) == newLines.at(i),
                     qPrintable(QStringLiteral("line %1 reads '%2' after a kill %3 ms into "
                                               "the close")
                                    .arg(i + 1)
                                    .arg(QString::fromUtf8(lines.at(i)))
                                    .arg(delayMs)));
        if (now == old)
            ++untouched;
        else if (now == written)
            ++complete;
        else
            ++between;
    }
    qInfo("%d kills survived: %d before the first write, %d between writes, %d after the last",
          kills, untouched, between, complete);
    QVERIFY(kills > 0);
    // A kill inside a write may leave the temporary file beside the target; the target
    // itself is what must stay whole.
    qInfo("temporary files left by kills: %lld",
          qlonglong(strayFiles(program.configDir(), QStringLiteral("Colvane.ini")).size()));
}

void TestCrash::colourFileSave_killedAtRandomMoments_leavesOneWholeList()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("colours.kvc"));
    QVERIFY(ColorFile::write(fileName, FirstList).isEmpty());

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    int kills = 0, first = 0, second = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < RoundsBudgetMs / 2) {
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--save-loop"), fileName});
        QVERIFY(writer.waitForStarted(5000));
        QVERIFY(writer.waitForReadyRead(5000));
        QTest::qWait(int(random.bounded(31)));
        QVERIFY2(writer.state() == QProcess::Running, "the writer stopped on its own");
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(5000));
        ++kills;

        const ColorFile::ReadResult read = ColorFile::read(fileName);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QVERIFY(read.colours == FirstList || read.colours == SecondList);
        ++(read.colours == FirstList ? first : second);
    }
    qInfo("%d kills survived: %d files held the first list, %d the second", kills, first, second);
    qInfo("temporary files left by kills: %lld",
          qlonglong(strayFiles(dir.path(), QStringLiteral("colours.kvc")).size()));
}

void TestCrash::twoCopies_closingInTurn_leaveTheLastWritersValues()
{
    QTemporaryDir first, second, third, config;
    Program a(*m_x, first.path(), config.path()), b(*m_x, second.path(), config.path());
    QVERIFY(writeAll(a.settingsPath(), "[Form]\nLeft=50\nTop=60\n[Options]\nHotkey=Alt+C\n"));
    QVERIFY(a.start());
    QVERIFY(b.start());
    QVERIFY(a.moveTo(*m_x, {100, 110}));
    QVERIFY(b.moveTo(*m_x, {300, 210}));

    // Each close rewrites the file from what is on disk at that moment, so the earlier
    // writer's entries are kept where the later one has none of its own.
    a.signal(SIGTERM);
    QVERIFY(a.waitForExit());
    QByteArray content = readAll(a.settingsPath());
    QCOMPARE(IniSettings::lookup(content, QStringLiteral("Form"), QStringLiteral("Left")),
             QStringLiteral("100"));
    b.signal(SIGTERM);
    QVERIFY(b.waitForExit());
    content = readAll(a.settingsPath());
    QCOMPARE(IniSettings::lookup(content, QStringLiteral("Form"), QStringLiteral("Left")),
             QStringLiteral("300"));
    QCOMPARE(IniSettings::lookup(content, QStringLiteral("Form"), QStringLiteral("Top")),
             QStringLiteral("210"));
    QCOMPARE(IniSettings::lookup(content, QStringLiteral("Options"), QStringLiteral("Hotkey")),
             QStringLiteral("Alt+C"));
    QCOMPARE(content.count("Left="), 1);
    QCOMPARE(content.count("[Options]"), 1);

    // A copy started now reads the last writer's place.
    Program c(*m_x, third.path(), config.path());
    QVERIFY(c.start());
    QVERIFY(waitFor([&] { return c.frame().topLeft() == QPoint(300, 210); }));
    c.signal(SIGTERM);
    QVERIFY(c.waitForExit());
}

void TestCrash::hotkeyOk_whileAnotherCopyCloses_keepsBothCopiesValues()
{
    XServer managed(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(managed.isRunning(), "Xvfb with openbox did not start");
    Colvane dialogCopy(managed);
    // The padding makes each rewrite slow, so the two copies' writes overlap.
    QByteArray settings = oldSettings();
    dialogCopy.writeSettings(settings);
    QVERIFY(dialogCopy.start());
    QVERIFY(dialogCopy.waitForWindow());

    const QStringList keys{QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F7")};
    for (int round = 0; round < keys.size(); ++round) {
        const QString key = QStringLiteral("Shift+Ctrl+") + keys[round];
        const QPoint place(620 + 10 * round, 510 + 10 * round); // clear of the menu
        QTemporaryDir home;
        Program closing(managed, home.path(), dialogCopy.configDir());
        QVERIFY(closing.start());
        QVERIFY(closing.moveTo(managed, place));

        // 设置 > 热键设置(…), the new key typed into the field.
        QVERIFY(dialogCopy.openHotkeyDialog());
        QVERIFY(
            xdotool(managed, {QStringLiteral("key"), QStringLiteral("ctrl+shift+") + keys[round]}));

        // OK in one copy and the other copy's close, at the same moment.
        closing.signal(SIGTERM);
        QVERIFY(xdotool(managed, {QStringLiteral("key"), QStringLiteral("Return")}));
        QVERIFY(closing.waitForExit());
        QVERIFY(dialogCopy.waitForProbe([&](const QJsonObject &p) {
            return p.value(QStringLiteral("MSethotkey")).toString() ==
                   QStringLiteral("热键设置(%1)").arg(key);
        }));

        settings = dialogCopy.readSettings();
        const auto value = [&](const char *section, const char *name) {
            return IniSettings::lookup(settings, QString::fromLatin1(section),
                                       QString::fromLatin1(name));
        };
        QCOMPARE(value("Options", "Hotkey"), key);
        QCOMPARE(value("Form", "Left"), QString::number(place.x()));
        QCOMPARE(value("Form", "Top"), QString::number(place.y()));
        QVERIFY(settings.endsWith("keeps every rewrite of this file slow\n"));
    }
    QVERIFY(dialogCopy.terminate());

    // A copy started afterwards reads what both wrote.
    Colvane reader(managed);
    reader.writeSettings(dialogCopy.readSettings());
    QVERIFY(reader.start());
    QVERIFY(reader.waitForWindow());
    QVERIFY(reader.waitForProbe([](const QJsonObject &p) {
        return p.value(QStringLiteral("MSethotkey")).toString() ==
               QStringLiteral("热键设置(Shift+Ctrl+F7)");
    }));
    QVERIFY(reader.terminate());
}

// The test runs itself as the colour-file writer it kills.
int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--save-loop") == 0) {
        QCoreApplication app(argc, argv);
        return saveLoop(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_crash.moc"
