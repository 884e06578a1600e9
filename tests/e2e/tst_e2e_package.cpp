// The Debian package: built by cpack, unpacked into a scratch root and started from there
// under an X server of its own, far from the build tree and its libraries.
#include "E2e.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace e2e;

namespace {

struct ToolResult
{
    bool ok = false;
    QString output; // standard output and standard error together
};

ToolResult runTool(const QString &program, const QStringList &arguments,
                   const QString &workDir = {}, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
    }
    ToolResult result;
    result.output = QString::fromUtf8(process.readAll());
    result.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

// Files and folders below root, relative to it.
QStringList entriesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The desktop entry's value of key in its main group, without localisation.
QString desktopValue(const QString &entryFile, const QString &key)
{
    QFile file(entryFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return {};
}

} // namespace

class tst_e2e_package : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void control_namesTheRuntimePackages();
    void contents_layOutTheStandardTree_data();
    void contents_layOutTheStandardTree();
    void installedMetadata_passesTreeValidation();
    void lintian_reportsNoErrorOrWarning();
    void installedProgram_answersHelpAndVersionWithoutADisplay();
    void desktopEntry_startsTheInstalledProgramWithItsLibrary();
    void dpkgRemove_leavesNoFileBehind();

private:
    QTemporaryDir m_work;
    QString m_deb;
    QString m_root; // the package unpacked by dpkg -x
};

void tst_e2e_package::initTestCase()
{
    QVERIFY(m_work.isValid());
    // A folder of its own, so that a concurrent `make package` keeps its .deb.
    const QString out = m_work.filePath(QStringLiteral("out"));
    const ToolResult cpack = runTool(QStringLiteral(COLVANE_CPACK),
                                     {QStringLiteral("-G"), QStringLiteral("DEB"),
                                      QStringLiteral("-B"), out, QStringLiteral("--config"),
                                      QStringLiteral(COLVANE_BUILD_DIR "/CPackConfig.cmake")},
                                     QStringLiteral(COLVANE_BUILD_DIR));
    QVERIFY2(cpack.ok, qPrintable(cpack.output));

    const QString arch =
        runTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).output.trimmed();
    const QString name =
        QStringLiteral("colvane_" COLVANE_VERSION "_") + arch + QStringLiteral(".deb");
    QVERIFY2(QFileInfo::exists(QDir(out).filePath(name)),
             qPrintable(QStringLiteral("no ") + name + QStringLiteral(" among ") +
                        QDir(out).entryList(QDir::Files).join(u' ')));
    m_deb = QDir(out).filePath(name);

    m_root = m_work.filePath(QStringLiteral("root"));
    const ToolResult unpack =
        runTool(QStringLiteral("dpkg"), {QStringLiteral("-x"), m_deb, m_root});
    QVERIFY2(unpack.ok, qPrintable(unpack.output));
}

void tst_e2e_package::control_namesTheRuntimePackages()
{
    const ToolResult fields =
        runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QStringLiteral("Package"),
                                             QStringLiteral("Version"), QStringLiteral("Depends")});
    QVERIFY2(fields.ok, qPrintable(fields.output));
    QVERIFY2(fields.output.contains(QLatin1String("Package: colvane\n")),
             qPrintable(fields.output));
    QVERIFY2(fields.output.contains(QLatin1String("Version: " COLVANE_VERSION "\n")),
             qPrintable(fields.output));

    const QString depends = fields.output.section(QStringLiteral("Depends:"), 1).simplified();
    // The xcb platform plugin ships in libqt6gui6; the CJK font is loaded through fontconfig,
    // the Wayland platform plugin by Qt, the portal over D-Bus, LittleCMS at the first colour
    // conversion: no library scan sees them.
    // Debian 13 renamed the libraries of the 64-bit time transition with a "t64" suffix.
    for (const char *package :
         {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6", "libqt6dbus6", "libxcb1",
          "libxcb-keysyms1", "libxcb-randr0", "libpipewire-0.3-0", "liblcms2-2",
          "fonts-wqy-microhei", "qt6-wayland", "xdg-desktop-portal"}) {
        const QRegularExpression named(QStringLiteral("(^|[ ,|])") +
                                       QRegularExpression::escape(QLatin1String(package)) +
                                       QStringLiteral("(t64)?( |,|$)"));
        QVERIFY2(named.match(depends).hasMatch(),
                 qPrintable(QLatin1String(package) + QStringLiteral(" missing from: ") + depends));
    }
}

void tst_e2e_package::contents_layOutTheStandardTree_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << "usr/bin/colvane";
    QTest::newRow("companion library") << "usr/" COLVANE_PRIVATE_LIBDIR "/libKVline.so";
    QTest::newRow("desktop entry") << "usr/share/applications/" COLVANE_APP_ID ".desktop";
    QTest::newRow("metainfo") << "usr/share/metainfo/" COLVANE_APPSTREAM_ID ".metainfo.xml";
    QTest::newRow("scalable icon") << "usr/share/icons/hicolor/scalable/apps/colvane.svg";
    QTest::newRow("copyright") << "usr/share/doc/colvane/copyright";
    QTest::newRow("changelog") << "usr/share/doc/colvane/changelog.gz";
    QTest::newRow("manual page") << "usr/share/man/man1/colvane.1.gz";
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString s = QString::number(size);
        QTest::newRow(qPrintable(s + QStringLiteral(" px icon")))
            << QStringLiteral("usr/share/icons/hicolor/") + s + u'x' + s +
                   QStringLiteral("/apps/colvane.png");
    }
}

void tst_e2e_package::contents_layOutTheStandardTree()
{
    QFETCH(QString, path);
    const QFileInfo file(QDir(m_root).filePath(path));
    QVERIFY2(file.isFile(), qPrintable(path + QStringLiteral(" not in the package: ") +
                                       entriesUnder(m_root).join(u' ')));
    QVERIFY(file.size() > 0);
    if (path.endsWith(QLatin1String(".png"))) {
        const QString size = path.section(u'/', 4, 4);
        QCOMPARE(QString::number(QImage(file.filePath()).width()) + u'x' +
                     QString::number(QImage(file.filePath()).height()),
                 size);
    }
}

void tst_e2e_package::installedMetadata_passesTreeValidation()
{
    // Checks what a software centre sees: metainfo named after its id, its launchable entry.
    const ToolResult check =
        runTool(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), m_root});
    QVERIFY2(check.ok, qPrintable(check.output));
    const QString entry =
        m_root + QStringLiteral("/usr/share/applications/" COLVANE_APP_ID ".desktop");
    const ToolResult desktop = runTool(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(desktop.ok, qPrintable(desktop.output));
    const QString icon = desktopValue(entry, QStringLiteral("Icon"));
    QVERIFY2(QFileInfo::exists(m_root + QStringLiteral("/usr/share/icons/hicolor/scalable/apps/") +
                               icon + QStringLiteral(".svg")),
             qPrintable(QStringLiteral("no icon named ") + icon));
}

// What a Debian maintainer runs first; informational notes (I:, P:) do not count.
void tst_e2e_package::lintian_reportsNoErrorOrWarning()
{
    const ToolResult check = runTool(QStringLiteral("lintian"),
                                     {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                                      QStringLiteral("--no-tag-display-limit"), m_deb},
                                     {}, 240000);
    QVERIFY2(check.ok, qPrintable(check.output));
}

// Answered before the program looks for a display, as a packager's scripts and help2man
// would call it.
void tst_e2e_package::installedProgram_answersHelpAndVersionWithoutADisplay()
{
    const QString binary = m_root + QStringLiteral("/usr/bin/colvane");
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANG"})
        bare.remove(QLatin1String(name));
    // As help2man reads it, in English; the manual page is English too. A UTF-8 locale, or
    // Qt 6.8 says on standard error that it chose one.
    bare.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    bare.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    const auto run = [&](const QString &option) {
        QProcess program;
        program.setProcessEnvironment(bare);
        program.start(binary, {option});
        const bool finished = program.waitForFinished(10000);
        return std::tuple{
            finished && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
    };
    const auto [versionExit, version, versionError] = run(QStringLiteral("--version"));
    QCOMPARE(versionExit, 0);
    QCOMPARE(version, QStringLiteral("colvane " COLVANE_CAPTION_VERSION).trimmed() + u'\n');
    QCOMPARE(versionError, QString());

    const auto [helpExit, help, helpError] = run(QStringLiteral("--help"));
    QCOMPARE(helpExit, 0);
    QVERIFY2(help.startsWith(QLatin1String("Usage: colvane")), qPrintable(help));
    QCOMPARE(helpError, QString());

    // The manual page documents every option the help names.
    const ToolResult manual = runTool(
        QStringLiteral("gzip"),
        {QStringLiteral("-dc"), m_root + QStringLiteral("/usr/share/man/man1/colvane.1.gz")});
    QVERIFY2(manual.ok, qPrintable(manual.output));
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        QVERIFY2(help.contains(option), qPrintable(help));
        QVERIFY2(manual.output.contains(QString(option).replace(u'-', QStringLiteral("\\-"))),
                 qPrintable(option));
    }
}

void tst_e2e_package::desktopEntry_startsTheInstalledProgramWithItsLibrary()
{
    const QString entry =
        m_root + QStringLiteral("/usr/share/applications/" COLVANE_APP_ID ".desktop");
    const QString exec = desktopValue(entry, QStringLiteral("Exec"));
    const QString command = exec.section(u' ', 0, 0);
    QVERIFY2(!command.isEmpty(), "the desktop entry has no Exec key");
    // As a launcher would with the scratch root's bin on PATH.
    const QString binary =
        QStandardPaths::findExecutable(command, {m_root + QStringLiteral("/usr/bin")});
    QVERIFY2(!binary.isEmpty(),
             qPrintable(QStringLiteral("Exec names no installed program: ") + exec));
    QCOMPARE(desktopValue(entry, QStringLiteral("TryExec")), command);

    XServer x;
    QVERIFY2(x.isRunning(), "Xvfb did not start");
    Colvane program(x);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("LD_LIBRARY_PATH"), QString()); // nothing of the build tree
    QVERIFY(program.start(extra, binary));
    // The installed program carries no test probe: its window is found as a user's desktop
    // finds it, by the entry's window class. Without its library the program ends at once;
    // with a library lacking the export the caption would carry no version.
    const QString wmClass = desktopValue(entry, QStringLiteral("StartupWMClass"));
    QString found;
    QVERIFY2(waitFor(
                 [&] {
                     found = run(x, QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--class"), QStringLiteral("^") + wmClass + u'$'})
                                 .trimmed();
                     return !found.isEmpty() || !program.isRunning();
                 },
                 15000) &&
                 !found.isEmpty(),
             program.standardError().constData());
    const QString caption = run(x, QStringLiteral("xdotool"),
                                {QStringLiteral("getwindowname"), found.section(u'\n', 0, 0)})
                                .trimmed();
    QCOMPARE(caption, QStringLiteral("Kevra屏幕取色精灵" COLVANE_CAPTION_VERSION));

    QVERIFY(program.terminate());
    QCOMPARE(program.exitCode(), 0);
}

void tst_e2e_package::dpkgRemove_leavesNoFileBehind()
{
    // dpkg on a database of its own: nothing of this machine's packages is touched, and the
    // dependencies, which that database lacks, are forced.
    const QString root = m_work.filePath(QStringLiteral("dpkg-root"));
    const QString admin = root + QStringLiteral("/var/lib/dpkg");
    for (const char *dir : {"info", "updates", "triggers"})
        QVERIFY(QDir().mkpath(admin + u'/' + QLatin1String(dir)));
    for (const char *file : {"status", "available"}) {
        QFile f(admin + u'/' + QLatin1String(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QStringList dpkg{QStringLiteral("--root=") + root, QStringLiteral("--force-not-root"),
                           QStringLiteral("--force-depends"), QStringLiteral("--log=/dev/null")};

    const ToolResult install =
        runTool(QStringLiteral("dpkg"), dpkg + QStringList{QStringLiteral("-i"), m_deb});
    QVERIFY2(install.ok, qPrintable(install.output));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/usr/bin/colvane")));

    const ToolResult remove =
        runTool(QStringLiteral("dpkg"),
                dpkg + QStringList{QStringLiteral("--purge"), QStringLiteral("colvane")});
    QVERIFY2(remove.ok, qPrintable(remove.output));
    QCOMPARE(entriesUnder(root + QStringLiteral("/usr")), QStringList());
}

QTEST_GUILESS_MAIN(tst_e2e_package)
#include "tst_e2e_package.moc"
