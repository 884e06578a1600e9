// The display profiles from a colord of the test's own on a private bus, for two offscreen
// screens: DP-1 (640x480 at the origin) and HDMI-A-1 (320x240 logical at 640, device pixel
// ratio 2). colord knows DP-1 as GNOME registers a monitor (XRANDR_name metadata) and
// HDMI-A-1 as KDE does (the output is the device ID), and a third monitor Qt does not have.
#include "FakeColord.h"
#include "PrivateSessionBus.h"
#include "platform/wayland/ColordDisplayProfiles.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Bytes with zeros among them, as a profile has.
QByteArray pattern(qsizetype size, int seed)
{
    // May start uninitialized because the loop writes every byte. 31 is odd, so 256 bytes in a row
    // hold each value once; with seed 1 the first zero is at index 33 (33 * 31 + 1 = 1024).
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xFF);
    return bytes;
}

} // namespace

class tst_ColordDisplayProfiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void twoMonitors_eachItsOwnFromColord();
    void toldDeviceSize_placesTheScreenAtItsExactScale_data();
    void toldDeviceSize_placesTheScreenAtItsExactScale();
    void profileChanged_newBytesOthersStillShared();
    void signalFromAnotherSender_ignored();
    void noColord_noneUntilItComes();
    void unusableFile_noProfileForThatMonitor_data();
    void unusableFile_noProfileForThatMonitor();

private:
    // Returns an empty path on failure. The file is closed on return, so its bytes are written out
    // before a client opens it.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }
    QDBusConnection connection(const QString &name)
    {
        // Qt hands back the existing connection when the name is already in use, so "client" and
        // "impostor" are each connected once and then reused.
        return QDBusConnection::connectToBus(m_bus.address(), name);
    }

    // Declared before the other members and so destroyed after them: the bus outlives the fake
    // colord on it.
    PrivateSessionBus m_bus;
    const QString m_colordName = QStringLiteral("colord");
    QTemporaryDir m_dir;
    std::unique_ptr<FakeColord> m_colord;
    // Both profiles belong to m_colord as child objects and are valid only from init() to
    // cleanup().
    FakeProfile *m_dp = nullptr;
    FakeProfile *m_hdmi = nullptr;
    const QByteArray m_dpBytes = pattern(3000, 1);
    const QByteArray m_hdmiBytes = pattern(5000, 2);
};

void tst_ColordDisplayProfiles::initTestCase()
{
    QVERIFY(m_bus.start());
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens.at(1)->name(), QStringLiteral("HDMI-A-1"));
    QCOMPARE(screens.at(1)->devicePixelRatio(), 2.0);
}

void tst_ColordDisplayProfiles::init()
{
    // A colord of its own per case, on a connection of its own.
    m_colord = std::make_unique<FakeColord>(connection(m_colordName));
    m_dp = m_colord->addDisplay(QStringLiteral("DP-1"), true,
                                writeFile(QStringLiteral("dp.icc"), m_dpBytes));
    m_hdmi = m_colord->addDisplay(QStringLiteral("HDMI-A-1"), false,
                                  writeFile(QStringLiteral("hdmi.icc"), m_hdmiBytes));
    // No screen has this name, so its profile must not turn up anywhere or disturb the other two.
    m_colord->addDisplay(QStringLiteral("eDP-1"), true,
                         writeFile(QStringLiteral("edp.icc"), pattern(100, 3)));
}

void tst_ColordDisplayProfiles::cleanup()
{
    m_colord.reset();
    // Gives up the connection and with it the service name, so the next case begins with no colord
    // on the bus.
    QDBusConnection::disconnectFromBus(m_colordName);
}

void tst_ColordDisplayProfiles::twoMonitors_eachItsOwnFromColord()
{
    QVERIFY(m_colord->start());
    ColordDisplayProfiles profiles(connection(QStringLiteral("client")));
    QSignalSpy changed(&profiles, &DisplayProfiles::changed);
    // Nothing waits for colord: no profile until its answers are in.
    QVERIFY(profiles.profileAt({10, 10}).isEmpty());
    // Both monitors are checked after this first signal, so one changed() has to cover the whole
    // first reading.
    QTRY_COMPARE(changed.size(), 1);

    QCOMPARE(profiles.profileAt({0, 0}), m_dpBytes);
    QCOMPARE(profiles.profileAt({639, 479}), m_dpBytes);
    // HDMI-A-1 in device pixels: its logical place and size twice over.
    QVERIFY(profiles.profileAt({700, 10}).isEmpty());
    // Logical 640 and 320 wide at ratio 2 give x from 1280 to 1919, and 240 high gives y from 0 to
    // 479. Device x from 640 to 1279 therefore lies on no screen.
    QCOMPARE(profiles.profileAt({1280, 0}), m_hdmiBytes);
    QCOMPARE(profiles.profileAt({1919, 479}), m_hdmiBytes);
    QVERIFY(profiles.profileAt({1920, 10}).isEmpty());
    QVERIFY(profiles.profileAt({10, 480}).isEmpty());
    QVERIFY(profiles.profileAt({-1, 0}).isEmpty());
}

// HDMI-A-1 holds 480 x 360 device pixels, 1.5 its logical size, though Qt's ratio is 2 (as
// Qt tells a Wayland output at 1.5): the frozen screen lays it out at 1.5, from 960 on. Each
// row: a device point and whose profile it has, none for an empty name.
void tst_ColordDisplayProfiles::toldDeviceSize_placesTheScreenAtItsExactScale_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("output");
    QTest::newRow("DP-1") << QPoint(639, 479) << QStringLiteral("DP-1");
    QTest::newRow("between them") << QPoint(700, 10) << QString();
    QTest::newRow("HDMI-A-1's first pixel") << QPoint(960, 0) << QStringLiteral("HDMI-A-1");
    QTest::newRow("its last pixel") << QPoint(1439, 359) << QStringLiteral("HDMI-A-1");
    QTest::newRow("right of it") << QPoint(1440, 0) << QString();
    QTest::newRow("under it") << QPoint(1000, 360) << QString();
}

void tst_ColordDisplayProfiles::toldDeviceSize_placesTheScreenAtItsExactScale()
{
    QFETCH(QPoint, point);
    QFETCH(QString, output);
    QVERIFY(m_colord->start());
    ColordDisplayProfiles profiles(connection(QStringLiteral("client")));
    QSignalSpy changed(&profiles, &DisplayProfiles::changed);
    QTRY_COMPARE(changed.size(), 1);

    const QHash<QString, QSize> sizes = {{QStringLiteral("DP-1"), QSize(640, 480)},
                                         {QStringLiteral("HDMI-A-1"), QSize(480, 360)}};
    profiles.setOutputSizes(sizes);
    QCOMPARE(changed.size(), 2);
    // The same sizes again move nothing.
    profiles.setOutputSizes(sizes);
    QCOMPARE(changed.size(), 2);
    const QHash<QString, QByteArray> bytes = {{QStringLiteral("DP-1"), m_dpBytes},
                                              {QStringLiteral("HDMI-A-1"), m_hdmiBytes}};
    QCOMPARE(profiles.profileAt(point), bytes.value(output));
}

void tst_ColordDisplayProfiles::profileChanged_newBytesOthersStillShared()
{
    QVERIFY(m_colord->start());
    ColordDisplayProfiles profiles(connection(QStringLiteral("client")));
    QSignalSpy changed(&profiles, &DisplayProfiles::changed);
    QTRY_COMPARE(changed.size(), 1);
    // Holding this copy keeps the data alive, so the sharing check at the end compares against the
    // same block.
    const QByteArray heldHdmi = profiles.profileAt({1300, 10});

    const QByteArray calibrated = pattern(4000, 9);
    m_dp->filename = writeFile(QStringLiteral("dp-calibrated.icc"), calibrated);
    m_colord->announce(QStringLiteral("ProfileChanged"));
    QTRY_COMPARE(changed.size(), 2);
    QCOMPARE(profiles.profileAt({10, 10}), calibrated);
    // Equal bytes would not be enough: isSharedWith() fails if the unchanged file was read into a
    // new array.
    QVERIFY(profiles.profileAt({1300, 10}).isSharedWith(heldHdmi));
}

void tst_ColordDisplayProfiles::signalFromAnotherSender_ignored()
{
    QVERIFY(m_colord->start());
    ColordDisplayProfiles profiles(connection(QStringLiteral("client")));
    QSignalSpy changed(&profiles, &DisplayProfiles::changed);
    QTRY_COMPARE(changed.size(), 1);

    const QByteArray calibrated = pattern(4000, 9);
    // The file really changes here, so a client that took the foreign signals would show the
    // calibrated bytes.
    m_dp->filename = writeFile(QStringLiteral("dp-calibrated.icc"), calibrated);
    for (const QString &signal : {QStringLiteral("DeviceChanged"), QStringLiteral("ProfileChanged"),
                                  QStringLiteral("DeviceAdded")})
        FakeColord::send(connection(QStringLiteral("impostor")), signal);
    // An absence can only be waited for: this leaves time for an update that must not come.
    QTest::qWait(600);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(profiles.profileAt({10, 10}), m_dpBytes);

    // The same signal from colord itself is taken.
    m_colord->announce(QStringLiteral("DeviceChanged"));
    QTRY_COMPARE(changed.size(), 2);
    QCOMPARE(profiles.profileAt({10, 10}), calibrated);
}

void tst_ColordDisplayProfiles::noColord_noneUntilItComes()
{
    // The expected line is a debug message, which has to be switched on first; an ignoreMessage()
    // that is never matched fails the test.
    QLoggingCategory::setFilterRules(QStringLiteral("colvane.sampler.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^no display profiles")));
    ColordDisplayProfiles profiles(connection(QStringLiteral("client")));
    QSignalSpy changed(&profiles, &DisplayProfiles::changed);
    QTest::qWait(300);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(changed.size(), 0);
    QVERIFY(profiles.profileAt({10, 10}).isEmpty());

    // colord starts later, and the compositor registers its monitors.
    QVERIFY(m_colord->start());
    // The signal follows start() because the client asked before anyone owned the name.
    m_colord->announce(QStringLiteral("DeviceAdded"));
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(profiles.profileAt({10, 10}), m_dpBytes);
}

void tst_ColordDisplayProfiles::unusableFile_noProfileForThatMonitor_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("gone.icc"));
    QTest::newRow("directory") << m_dir.path();
    QTest::newRow("empty") << writeFile(QStringLiteral("empty.icc"), {});
    // One byte over the limit, so the boundary itself is tested.
    QTest::newRow("too large") << writeFile(
        QStringLiteral("huge.icc"), QByteArray(ColordDisplayProfiles::MaxProfileBytes + 1, 'x'));
}

void tst_ColordDisplayProfiles::unusableFile_noProfileForThatMonitor()
{
    QFETCH(QString, file);
    // Catches a row whose file could not be written.
    QVERIFY(!file.isEmpty());
    m_dp->filename = file;
    QVERIFY(m_colord->start());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is left out")));
    ColordDisplayProfiles profiles(connection(QStringLiteral("client")));
    // The other monitor's profile still comes.
    QTRY_COMPARE(profiles.profileAt({1300, 10}), m_hdmiBytes);
    // Checked once HDMI-A-1 has its profile, so empty here does not just mean that colord has yet
    // to answer.
    QVERIFY(profiles.profileAt({10, 10}).isEmpty());
}

// Two screens of the offscreen platform, from its configuration file.
int main(int argc, char **argv)
{
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(R"({"screens": [
        {"name": "DP-1", "x": 0, "y": 0, "width": 640, "height": 480},
        {"name": "HDMI-A-1", "x": 640, "y": 0, "width": 320, "height": 240, "dpr": 2}]})");
    // Flushes the configuration before the application reads it.
    config.close();
    // The platform plugin is chosen in the QGuiApplication constructor, so this must be set before
    // it; the usual test main macro leaves no place for that.
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=" + config.fileName().toLocal8Bit()));
    QGuiApplication app(argc, argv);
    tst_ColordDisplayProfiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ColordDisplayProfiles.moc"
