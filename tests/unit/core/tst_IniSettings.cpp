#include "FileSizeLimit.h"
#include "OddFiles.h"
#include "StandardErrorCapture.h"
#include "core/IniSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <future>

#include <unistd.h>

class tst_IniSettings : public QObject
{
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
    void parseInteger_data();
    void parseInteger();
    void withValue_data();
    void withValue();
    void withSection_data();
    void withSection();
    void defaultFilePath_takesOnlyAnAbsoluteConfigHome();
    void missingFile_readsDefaultsAndFirstWriteCreatesIt();
    void firstRun_writesTheSixLinesOfTheShutdown();
    void unwritablePath_reportsAndKeepsTheOldFile();
    void writeFailingMidway_reportsAndKeepsTheOldFile();
    void unreadableFile_isReportedAndNotReplaced();
    void notAPlainFile_readsDefaultsSaysItAndIsLeftAlone_data();
    void notAPlainFile_readsDefaultsSaysItAndIsLeftAlone();
    void linkToAPlainFile_isReadAndWrittenThrough();
    void writtenString_readsBackAsWritten_data();
    void writtenString_readsBackAsWritten();
    void twoWritersAtOnce_loseNeitherOnesValues();
    void lockInTheWay_isSaidOnceAndNotWaitedForAtEachWrite_data();
    void lockInTheWay_isSaidOnceAndNotWaitedForAtEachWrite();
};

void tst_IniSettings::lookup_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // null = missing

    const QByteArray file = "; comment\r\n[Form]\r\nLeft=12\r\n Top = 34 \r\n[Options]\r\n"
                            "Hotkey=ctrl+shift+f5\r\nQuoted=\"a b\"\r\nEmpty=\r\n";
    // One row per line reads as a table.
    // clang-format off
    QTest::newRow("plain") << file << "Form" << "Left" << "12";
    QTest::newRow("blanks trimmed") << file << "Form" << "Top" << "34";
    QTest::newRow("names ignore case") << file << "options" << "HOTKEY" << "ctrl+shift+f5";
    QTest::newRow("quotes dropped") << file << "Options" << "Quoted" << "a b";
    QTest::newRow("empty value is not missing") << file << "Options" << "Empty" << "";
    QTest::newRow("missing key") << file << "Form" << "Width" << QString();
    QTest::newRow("key of another section") << file << "Form" << "Hotkey" << QString();
    QTest::newRow("missing section") << file << "Other" << "Left" << QString();
    QTest::newRow("LF line ends") << QByteArray("[Form]\nLeft=7\n") << "Form" << "Left" << "7";
    QTest::newRow("first section wins")
        << QByteArray("[Form]\nLeft=1\n[Form]\nLeft=2\nTop=3\n") << "Form" << "Left" << "1";
    QTest::newRow("first key wins") << QByteArray("[Form]\nLeft=1\nLeft=2\n") << "Form" << "Left"
                                    << "1";
    QTest::newRow("commented key skipped")
        << QByteArray("[Form]\n;Left=1\nLeft=2\n") << "Form" << "Left" << "2";
    QTest::newRow("UTF-8 text") << QByteArray("[O]\nK=热键\n") << "O" << "K" << "热键";
    QTest::newRow("no final line end") << QByteArray("[Form]\nLeft=5") << "Form" << "Left" << "5";
    // A lone CR read as no line end at all: the whole file one line, every value a default.
    QTest::newRow("lone CR line ends")
        << QByteArray("[Form]\rLeft=1\rTop=4\r") << "Form" << "Top" << "4";
    QTest::newRow("lone CR beside CR LF")
        << QByteArray("[Form]\r\nLeft=1\rTop=4\r\n") << "Form" << "Top" << "4";
    // clang-format on
}

void tst_IniSettings::lookup()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const auto value = IniSettings::lookup(content, section, key);
    // Presence is checked before the text, so a missing key and an empty value cannot be mistaken
    // for each other.
    QCOMPARE(value.has_value(), !expected.isNull());
    if (value)
        QCOMPARE(*value, expected);
}

void tst_IniSettings::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("valid");
    QTest::newRow("decimal") << "255" << 255 << true;
    QTest::newRow("negative") << "-1" << -1 << true;
    QTest::newRow("plus") << "+3" << 3 << true;
    QTest::newRow("dollar hex") << "$40" << 64 << true;
    QTest::newRow("0x hex") << "0x40" << 64 << true;
    QTest::newRow("0X hex") << "0X4f" << 79 << true;
    // Hex fills all 32 bits and is read as a signed number, so eight F digits give -1.
    QTest::newRow("full 32-bit hex") << "$FFFFFFFF" << -1 << true;
    QTest::newRow("word") << "abc" << 0 << false;
    QTest::newRow("yes") << "yes" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("trailing junk") << "12px" << 0 << false;
    QTest::newRow("bare prefix") << "0x" << 0 << false;
    // 99999999999 does not fit in 32 bits. It is refused, neither cut down nor clamped to the
    // largest integer.
    QTest::newRow("too large") << "99999999999" << 0 << false;
    // These are digits in Unicode but not in ASCII, and only ASCII digits count.
    QTest::newRow("full-width digits") << "１２" << 0 << false;
}

void tst_IniSettings::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(bool, valid);
    const auto value = IniSettings::parseInteger(text);
    // The expected 0 in the invalid rows is a filler: for them the test only asks that no value
    // comes back.
    QCOMPARE(value.has_value(), valid);
    if (valid)
        QCOMPARE(*value, expected);
}

void tst_IniSettings::withValue_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    // One row per line reads as a table.
    // clang-format off
    QTest::newRow("new file") << QByteArray() << "Form" << "Left" << QByteArray("[Form]\nLeft=9\n");
    QTest::newRow("changed in place, rest byte for byte")
        << QByteArray("; keep\r\n[form]\r\n LEFT = 1 \r\nTop=2\r\nUnknown=x\r\n")
        << "Form" << "Left" << QByteArray("; keep\r\n[form]\r\nLEFT=9\r\nTop=2\r\nUnknown=x\r\n");
    QTest::newRow("appended to its section before the next")
        << QByteArray("[Form]\nTop=2\n\n[Options]\nMethod=1\n") << "Form" << "Left"
        << QByteArray("[Form]\nTop=2\nLeft=9\n\n[Options]\nMethod=1\n");
    QTest::newRow("new section at the end")
        << QByteArray("[Options]\nMethod=1") << "Form" << "Left"
        << QByteArray("[Options]\nMethod=1\n[Form]\nLeft=9\n");
    QTest::newRow("section without line end")
        << QByteArray("[Form]\nTop=2") << "Form" << "Left" << QByteArray("[Form]\nTop=2\nLeft=9\n");
    // The rewrite mixed a lone CR file with LF lines; it is CR LF throughout, as designed.
    QTest::newRow("lone CR, changed in place")
        << QByteArray("[Form]\rLeft=1\rTop=2\r") << "Form" << "Left"
        << QByteArray("[Form]\r\nLeft=9\r\nTop=2\r\n");
    QTest::newRow("lone CR, appended")
        << QByteArray("[Form]\rTop=2\r\r[Options]\rMethod=1") << "Form" << "Left"
        << QByteArray("[Form]\r\nTop=2\r\nLeft=9\r\n\r\n[Options]\r\nMethod=1");
    QTest::newRow("lone CR, new section")
        << QByteArray("[Options]\rMethod=1\r") << "Form" << "Left"
        << QByteArray("[Options]\r\nMethod=1\r\n[Form]\r\nLeft=9\r\n");
    // clang-format on
}

void tst_IniSettings::withValue()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    QCOMPARE(IniSettings::withValue(before, section, key, QStringLiteral("9")), after);
}

void tst_IniSettings::withSection_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("keys"); // key, value, key, value ...
    QTest::addColumn<QByteArray>("after");

    const QStringList two{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("B"),
                          QStringLiteral("x=y")};
    QTest::newRow("new section at the end")
        << QByteArray("[Options]\r\nMethod=1") << two
        << QByteArray("[Options]\r\nMethod=1\r\n[List]\r\nA=1\r\nB=x=y\r\n");
    QTest::newRow("body replaced, the rest byte for byte")
        << QByteArray("[list]\nOld=1\n; c\n\n[Options]\nMethod=1\n") << two
        << QByteArray("[list]\nA=1\nB=x=y\n[Options]\nMethod=1\n");
    QTest::newRow("section line without line end")
        << QByteArray("[Form]\nLeft=1\n[List]") << two
        << QByteArray("[Form]\nLeft=1\n[List]\nA=1\nB=x=y\n");
    QTest::newRow("no entries drop the section") << QByteArray("[List]\nA=1\n[Form]\nLeft=1\n")
                                                 << QStringList() << QByteArray("[Form]\nLeft=1\n");
    QTest::newRow("no entries, no section")
        << QByteArray("[Form]\nLeft=1") << QStringList() << QByteArray("[Form]\nLeft=1");
    QTest::newRow("lone CR, body replaced")
        << QByteArray("[List]\rOld=1\r[Form]\rLeft=1\r") << two
        << QByteArray("[List]\r\nA=1\r\nB=x=y\r\n[Form]\r\nLeft=1\r\n");
}

void tst_IniSettings::withSection()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, keys);
    QFETCH(QByteArray, after);
    IniSettings::Entries entries;
    // The flat list is read in pairs, so {A, 1, B, x=y} makes two entries.
    for (qsizetype i = 0; i + 1 < keys.size(); i += 2)
        entries.append({keys.at(i), keys.at(i + 1)});
    const QByteArray written = IniSettings::withSection(before, QStringLiteral("List"), entries);
    QCOMPARE(written, after);
    // Reading the section back must give the same entries in the same order. For the rows without
    // entries this also shows that a missing section reads as an empty list.
    QCOMPARE(IniSettings::sectionEntries(written, QStringLiteral("List")), entries);
}

// A relative XDG_CONFIG_HOME put Colvane.ini in whatever folder the program started in.
void tst_IniSettings::defaultFilePath_takesOnlyAnAbsoluteConfigHome()
{
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", "/home/someone");
    qputenv("XDG_CONFIG_HOME", "settings");
    const QString relative = IniSettings::defaultFilePath();
    qputenv("XDG_CONFIG_HOME", "/etc/xdg-user");
    const QString absolute = IniSettings::defaultFilePath();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
    QCOMPARE(relative, QStringLiteral("/home/someone/.config/Colvane.ini"));
    QCOMPARE(absolute, QStringLiteral("/etc/xdg-user/Colvane.ini"));
}

void tst_IniSettings::missingFile_readsDefaultsAndFirstWriteCreatesIt()
{
    QTemporaryDir dir;
    // The directory "sub" does not exist yet, so the first write has to create it along with the
    // file.
    IniSettings settings(dir.filePath(QStringLiteral("sub/Colvane.ini")));
    QCOMPARE(settings.ReadInteger(QStringLiteral("Form"), QStringLiteral("Left"), 255), 255);
    QCOMPARE(settings.ReadBool(QStringLiteral("Options"), QStringLiteral("Method"), true), true);
    QCOMPARE(settings.ReadString(QStringLiteral("Options"), QStringLiteral("Hotkey"),
                                 QStringLiteral("Alt+C")),
             QStringLiteral("Alt+C"));
    QVERIFY(settings.WriteString(QStringLiteral("Options"), QStringLiteral("Hotkey"),
                                 QStringLiteral("Shift+Ctrl+F5")));
    QCOMPARE(settings.ReadString(QStringLiteral("options"), QStringLiteral("hotkey"), {}),
             QStringLiteral("Shift+Ctrl+F5"));
    QVERIFY(settings.WriteBool(QStringLiteral("Options"), QStringLiteral("Method"), false));
    // The default is true here, so false can only have come from the file.
    QCOMPARE(settings.ReadBool(QStringLiteral("Options"), QStringLiteral("Method"), true), false);
}

void tst_IniSettings::firstRun_writesTheSixLinesOfTheShutdown()
{
    QTemporaryDir dir;
    IniSettings settings(dir.filePath(QStringLiteral("Colvane.ini")));
    settings.WriteInteger(QStringLiteral("Form"), QStringLiteral("Left"), 255);
    settings.WriteInteger(QStringLiteral("Form"), QStringLiteral("Top"), 280);
    settings.WriteBool(QStringLiteral("Options"), QStringLiteral("Method"), true);
    settings.WriteInteger(QStringLiteral("Options"), QStringLiteral("ComboxIndex"), -1);
    QFile file(settings.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Sections and keys stand in the order they were first written, a true value is stored as 1,
    // and each new line ends in a plain LF.
    QCOMPARE(file.readAll(),
             QByteArray("[Form]\nLeft=255\nTop=280\n[Options]\nMethod=1\nComboxIndex=-1\n"));
    // The default 0 differs from the stored -1, so a failed read could not pass unnoticed.
    QCOMPARE(settings.ReadInteger(QStringLiteral("Options"), QStringLiteral("ComboxIndex"), 0), -1);
}

void tst_IniSettings::unwritablePath_reportsAndKeepsTheOldFile()
{
    // Root ignores permissions, so make the parent a regular file instead.
    QTemporaryDir dir;
    // A path below a regular file can be neither opened nor created, whatever the user's rights.
    QFile blocker(dir.filePath(QStringLiteral("notadir")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniSettings settings(dir.filePath(QStringLiteral("notadir/Colvane.ini")));
    QVERIFY(!settings.WriteInteger(QStringLiteral("Form"), QStringLiteral("Left"), 1));
    QCOMPARE(settings.errorString(),
             QStringLiteral("Unable to write to %1").arg(settings.filePath()));
}

namespace {

const QByteArray Stored = "[Form]\nLeft=7\nTop=9\n[Templates]\nName1=\"Swift\"\n"
                          "Text1=\"Color(red: {r:.3}, green: {g:.3}, blue: {b:.3})\"\n";

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A full disk cuts the write short: the settings and templates already there must stay, and
// the failure must be said. A file size limit makes the kernel cut it as a full disk does;
// buffered, Qt 6.4 lost that failure at the last flush and put the cut file in place.
void tst_IniSettings::writeFailingMidway_reportsAndKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Colvane.ini"));
    QVERIFY(writeBytes(path, Stored));
    IniSettings settings(path);
    bool written = true;
    {
        const FileSizeLimit limit(64);
        QVERIFY(limit.isSet());
        written =
            settings.WriteInteger(QStringLiteral("Options"), QStringLiteral("ComboxIndex"), 3);
    }

    QVERIFY2(!written, "a cut write was reported as success");
    QCOMPARE(settings.errorString(), QStringLiteral("Unable to write to %1").arg(path));
    QCOMPARE(bytesOf(path), Stored);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Colvane.ini")});
}

// A file that is there but cannot be read is not an empty one: a write that replaced it
// with its one key would lose every other setting and template.
void tst_IniSettings::unreadableFile_isReportedAndNotReplaced()
{
    if (geteuid() == 0)
        QSKIP("root reads a file whatever its permissions");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Colvane.ini"));
    QVERIFY(writeBytes(path, Stored));
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    IniSettings settings(path);
    QVERIFY(!settings.WriteString(QStringLiteral("Options"), QStringLiteral("FormatTemplate"),
                                  QStringLiteral("Swift")));
    QCOMPARE(settings.errorString(), QStringLiteral("Unable to write to %1").arg(path));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(bytesOf(path), Stored);
}

void tst_IniSettings::notAPlainFile_readsDefaultsSaysItAndIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString pipe = QStringLiteral("It is a named pipe, not a file");
    // A pipe blocked open() and so the start; an endless one (a device such as /dev/zero)
    // was read until memory ran out.
    QTest::newRow("named pipe") << "pipe" << pipe;
    QTest::newRow("link to a named pipe") << "link to pipe" << pipe;
    QTest::newRow("endless pipe") << "endless pipe" << pipe;
    QTest::newRow("folder") << "folder"
                            << "It is a folder, not a file";
    // The save renamed a plain file over the link's target: as root, the device node itself.
    QTest::newRow("link to a device") << "link to device"
                                      << "It is a device, not a file";
    QTest::newRow("too large") << "large"
                               << "It is 5.0 MB, more than a settings file may hold (4.0 MB)";
}

void tst_IniSettings::notAPlainFile_readsDefaultsSaysItAndIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Colvane.ini"));
    const bool linked = kind.startsWith(QLatin1String("link"));
    const QString node = linked ? dir.filePath(QStringLiteral("target")) : path;
    constexpr qint64 Large = 5 * 1024 * 1024;
    std::unique_ptr<OddFiles::EndlessPipe> endless;
    mode_t type = S_IFIFO;
    if (kind == u"endless pipe") {
        endless = std::make_unique<OddFiles::EndlessPipe>(node);
        QVERIFY(endless->isMade());
    } else if (kind.endsWith(QLatin1String("pipe"))) {
        QVERIFY(OddFiles::makePipe(node));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(node));
        type = S_IFDIR;
    } else if (kind.endsWith(QLatin1String("device"))) {
        if (!OddFiles::makeNullDevice(node))
            QSKIP("only root makes a device node");
        type = S_IFCHR;
    } else {
        QFile file(node);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(Large));
        type = S_IFREG;
    }
    if (linked)
        QVERIFY(QFile::link(node, path));

    IniSettings settings(path);
    int left = 0;
    bool written = true;
    QVERIFY2(OddFiles::returnsWithin(5000, path,
                                     [&] {
                                         left = settings.ReadInteger(QStringLiteral("Form"),
                                                                     QStringLiteral("Left"), 255);
                                         written = settings.WriteInteger(QStringLiteral("Form"),
                                                                         QStringLiteral("Left"), 1);
                                     }),
             "reading or writing the settings blocked");
    QCOMPARE(left, 255);
    QVERIFY2(OddFiles::isKind(node, type), "the file was replaced");
    QCOMPARE(QFileInfo(path).isSymLink(), linked);
    if (type == S_IFREG)
        QCOMPARE(QFileInfo(node).size(), Large);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             linked ? QStringList({QStringLiteral("Colvane.ini"), QStringLiteral("target")})
                    : QStringList{QStringLiteral("Colvane.ini")});
    QVERIFY(!written);
    QCOMPARE(settings.errorString(), QStringLiteral("Unable to write to %1. %2").arg(path, reason));
    QCOMPARE(settings.readFault(), QStringLiteral("Cannot read \"%1\". %2. The default settings "
                                                  "are used, and the file is left as it is.")
                                       .arg(path, reason));
}

// Settings kept elsewhere (a dotfiles folder) through a link stay there.
void tst_IniSettings::linkToAPlainFile_isReadAndWrittenThrough()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Colvane.ini"));
    const QString target = dir.filePath(QStringLiteral("dotfiles.ini"));
    QVERIFY(writeBytes(target, "[Form]\nLeft=7\n"));
    QVERIFY(QFile::link(target, path));
    IniSettings settings(path);
    QCOMPARE(settings.ReadInteger(QStringLiteral("Form"), QStringLiteral("Left"), 255), 7);
    QVERIFY(settings.WriteInteger(QStringLiteral("Form"), QStringLiteral("Top"), 9));
    QCOMPARE(settings.readFault(), QString());
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(bytesOf(target), QByteArray("[Form]\nLeft=7\nTop=9\n"));
}

void tst_IniSettings::writtenString_readsBackAsWritten_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");
    // Values the program writes stay bare, as the file has always held them.
    QTest::newRow("hot key") << QStringLiteral("Shift+Ctrl+F5") << QByteArray("Key=Shift+Ctrl+F5");
    QTest::newRow("empty") << QString() << QByteArray("Key=");
    QTest::newRow("a quote inside") << QStringLiteral("it's") << QByteArray("Key=it's");
    // A template's name is the user's: its own quotes and blanks are kept by quoting it.
    QTest::newRow("double quotes")
        << QStringLiteral("\"Swift\"") << QByteArray("Key=\"\"Swift\"\"");
    QTest::newRow("single quotes") << QStringLiteral("'hex'") << QByteArray("Key=\"'hex'\"");
    QTest::newRow("blanks") << QStringLiteral(" pad ") << QByteArray("Key=\" pad \"");
}

void tst_IniSettings::writtenString_readsBackAsWritten()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    QTemporaryDir dir;
    IniSettings settings(dir.filePath(QStringLiteral("Colvane.ini")));
    QVERIFY(settings.WriteString(QStringLiteral("Options"), QStringLiteral("Key"), value));
    QCOMPARE(settings.ReadString(QStringLiteral("Options"), QStringLiteral("Key"), {}), value);
    QCOMPARE(bytesOf(settings.filePath()), "[Options]\n" + line + '\n');
}

void tst_IniSettings::twoWritersAtOnce_loseNeitherOnesValues()
{
    // Two copies of the program, each with its own key, writing at the same moments: each
    // must read back every value it wrote, whatever the other wrote in between.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Colvane.ini"));
    constexpr int Rounds = 150;
    // Returns how many rounds read back a wrong number, or -1 as soon as a write fails, so any
    // result but 0 is a failure. Each thread has its own settings object, and they share nothing
    // but the file.
    auto writer = [&path](const QString &section) {
        IniSettings settings(path);
        int lost = 0;
        for (int round = 1; round <= Rounds; ++round) {
            if (!settings.WriteInteger(section, QStringLiteral("Round"), round))
                return -1;
            // The comparison adds 1 for each lost round. A writer that saved a copy of the file
            // read before the other's latest write would put the other's older number back, and
            // this is where it shows.
            lost += settings.ReadInteger(section, QStringLiteral("Round"), 0) != round;
        }
        return lost;
    };
    // The async policy forces real threads. Left to choose, the library may defer a call until
    // get(), and the writers would then run one after the other.
    auto first = std::async(std::launch::async, writer, QStringLiteral("First"));
    auto second = std::async(std::launch::async, writer, QStringLiteral("Second"));
    // If this check fails, the function returns while the second writer may still run. Its future
    // then waits for it on destruction, and path, declared earlier, outlives both futures, so the
    // captured reference stays valid.
    QCOMPARE(first.get(), 0);
    QCOMPARE(second.get(), 0);

    // A fresh object reads the final state: both sections must hold the last round, 150, so
    // neither writer's last save undid the other's.
    const IniSettings settings(path);
    QCOMPARE(settings.ReadInteger(QStringLiteral("First"), QStringLiteral("Round"), 0), Rounds);
    QCOMPARE(settings.ReadInteger(QStringLiteral("Second"), QStringLiteral("Round"), 0), Rounds);
    // After both writers have finished, no lock file may stay beside the settings.
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void tst_IniSettings::lockInTheWay_isSaidOnceAndNotWaitedForAtEachWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("boundMs");
    // Nothing of these goes away by waiting: each of the five writes at close waited 2 s.
    QTest::newRow("folder") << "folder"
                            << "A folder has its name" << 1000;
    QTest::newRow("empty file") << "empty"
                                << "It does not name its holder" << 1000;
    QTest::newRow("another machine's") << "elsewhere"
                                       << "Another machine (elsewhere) holds it" << 1000;
    // A copy here may let go any moment: it is waited for once, not at every write.
    QTest::newRow("hung copy here")
        << "held"
        << QStringLiteral("The copy with process ID %1 holds it for longer than a write takes")
               .arg(QCoreApplication::applicationPid())
        << 2500;
}

void tst_IniSettings::lockInTheWay_isSaidOnceAndNotWaitedForAtEachWrite()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(int, boundMs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Colvane.ini"));
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile held(lockPath);
    if (kind == u"folder")
        QVERIFY(QDir().mkdir(lockPath));
    else if (kind == u"empty")
        QVERIFY(writeBytes(lockPath, {}));
    else if (kind == u"elsewhere")
        QVERIFY(writeBytes(lockPath, "4242\ncolvane\nelsewhere\n"));
    else
        QVERIFY(held.tryLock(0));
    const QByteArray lockBefore = bytesOf(lockPath);

    StandardErrorCapture standardError;
    QElapsedTimer clock;
    clock.start();
    IniSettings settings(path);
    bool written = true;
    for (int k = 0; k < 5; ++k)
        written = settings.WriteInteger(QStringLiteral("Form"), QString::number(k), k) && written;
    const qint64 took = clock.elapsed();
    const QString said = standardError.text();

    QVERIFY(written);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(settings.ReadInteger(QStringLiteral("Form"), QString::number(k), -1), k);
    QVERIFY2(took < boundMs, qPrintable(QStringLiteral("five writes took %1 ms").arg(took)));
    QCOMPARE(said, QStringLiteral("colvane: The settings are written without their lock %1. %2.\n")
                       .arg(lockPath, reason));
    QCOMPARE(QFileInfo(lockPath).isDir(), kind == u"folder");
    QCOMPARE(bytesOf(lockPath), lockBefore);
}

QTEST_GUILESS_MAIN(tst_IniSettings)
#include "tst_IniSettings.moc"
