// The Screenshot portal client against a portal of the test's own on a private session bus:
// the picture it names, each way the portal refuses or fails, a desktop that asks the user
// first, and a portal that never answers the call.
#include "FakePortalResponder.h"
#include "PrivateSessionBus.h"
#include "platform/wayland/PortalScreenshot.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs PortalScreenshot against a fake portal that can answer at once, hold back its response, or
// leave the call itself without a reply. A test sets these switches with a response code and a
// uri, calls take() and waits for taken, failed or waiting. initTestCase starts the bus and saves
// a small picture for the fake to name; the test without a portal then installs the fake, which
// the later tests need. The switches keep their values from one test to the next.
const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");

// Answers Screenshot as told: with a response code and a uri, or not at all.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    explicit FakePortal(QDBusConnection bus) : m_portal(bus) {}

    // These are two stages of one request. The reply to the call brings a request path, and the
    // Response with the result follows separately, perhaps only after a person has decided.
    bool replies = true; // false: the call itself is never answered
    bool answers = true; // false: the Response waits for answerLater()
    uint code = 0;
    QString uri;
    QVariantMap lastOptions;

public slots:
    QDBusObjectPath Screenshot(const QString &, const QVariantMap &options,
                               const QDBusMessage &message)
    {
        lastOptions = options;
        if (!replies) {
            // This stops QtDBus from sending the return value as a reply. None is sent later
            // either, so the caller waits until its own time limit.
            message.setDelayedReply(true);
            return {};
        }
        if (!answers) {
            // Kept so that answerLater can respond to this same request, with its caller and its
            // handle_token.
            m_pendingCall = message;
            m_pendingOptions = options;
            // Just the path of the request goes back now. The client learns that its call has
            // arrived, but not how it will end.
            return QDBusObjectPath(FakePortalResponder::objectPath(
                message, QStringLiteral("request"),
                options.value(QStringLiteral("handle_token")).toString()));
        }
        return m_portal.respond(this, message, options, code, {{QStringLiteral("uri"), uri}});
    }

public:
    // The user has answered the desktop's question.
    void answerLater()
    {
        // The code and the uri are read here and not when the call came in. This needs an earlier
        // call that was held back, since the pending message is empty before that.
        m_portal.respond(this, m_pendingCall, m_pendingOptions, code,
                         {{QStringLiteral("uri"), uri}});
    }

private:
    FakePortalResponder m_portal;
    QDBusMessage m_pendingCall;
    QVariantMap m_pendingOptions;
};

} // namespace

class tst_PortalScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void localFileOf_acceptsOnlyLocalFileUris_data();
    void localFileOf_acceptsOnlyLocalFileUris();
    void picturesShowCursor_onKde_data();
    void picturesShowCursor_onKde();
    void noPortal_failsNamingThePackages();
    void answer_givesThePictureAndLeavesTheFile();
    void refusalOrBadPicture_failsWithItsReason_data();
    void refusalOrBadPicture_failsWithItsReason();
    void userAsked_waitsForTheAnswerWithoutGivingUp();
    void silentCall_failsAfterTheTimeLimit();

private:
    PrivateSessionBus m_bus;
    std::unique_ptr<FakePortal> m_portal;
    // The folder is deleted with the test object, and the picture in it too.
    QTemporaryDir m_dir;
    QString m_png;
};

void tst_PortalScreenshot::initTestCase()
{
    QVERIFY(m_bus.start());
    QVERIFY(QDBusConnection::sessionBus().isConnected());

    QImage picture(64, 48, QImage::Format_RGB32);
    // One flat colour is enough to show that the picture was decoded: PNG is lossless, so a pixel
    // can be compared exactly.
    picture.fill(qRgb(0, 128, 255));
    m_png = m_dir.filePath(QStringLiteral("shot.png"));
    QVERIFY(picture.save(m_png));
}

void tst_PortalScreenshot::cleanupTestCase()
{
    m_portal.reset();
}

// KWin's Screenshot picture holds the pointer; GNOME's and xdg-desktop-portal-wlr's do not.
void tst_PortalScreenshot::picturesShowCursor_onKde_data()
{
    QTest::addColumn<QString>("currentDesktop");
    QTest::addColumn<bool>("shows");
    QTest::newRow("KDE") << "KDE" << true;
    QTest::newRow("among others") << "X-Custom:kde" << true;
    QTest::newRow("GNOME") << "ubuntu:GNOME" << false;
    QTest::newRow("sway") << "sway" << false;
    QTest::newRow("a name holding it") << "KDE-like" << false;
    QTest::newRow("unset") << "" << false;
}

void tst_PortalScreenshot::picturesShowCursor_onKde()
{
    QFETCH(QString, currentDesktop);
    QFETCH(bool, shows);
    QCOMPARE(PortalScreenshot::picturesShowCursor(currentDesktop), shows);
}

void tst_PortalScreenshot::localFileOf_acceptsOnlyLocalFileUris_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("path"); // empty: refused
    QTest::newRow("file") << "file:///tmp/Screenshot.png"
                          << "/tmp/Screenshot.png";
    // The host localhost means this machine and is accepted like an empty one. The row with
    // example.org shows that another host is not.
    QTest::newRow("localhost") << "file://localhost/tmp/a.png"
                               << "/tmp/a.png";
    // Escapes have to be decoded: each %20 becomes a space in the path.
    QTest::newRow("escaped") << "file:///home/u/Bilder/Bildschirmfoto%20von%201.png"
                             << "/home/u/Bilder/Bildschirmfoto von 1.png";
    QTest::newRow("other host") << "file://example.org/tmp/a.png"
                                << "";
    QTest::newRow("http") << "http://example.org/a.png"
                          << "";
    // Without a slash after the scheme the path is relative, and it is refused instead of being
    // looked up in the current folder.
    QTest::newRow("relative") << "file:a.png"
                              << "";
    QTest::newRow("bare path") << "/tmp/a.png"
                               << "";
    // A uri with a query is refused as a whole. The part before the question mark is not used by
    // itself.
    QTest::newRow("query") << "file:///tmp/a.png?x=1"
                           << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_PortalScreenshot::localFileOf_acceptsOnlyLocalFileUris()
{
    QFETCH(QString, uri);
    QFETCH(QString, path);
    // A refusal has no value, which value_or turns into the empty path of the data rows.
    QCOMPARE(PortalScreenshot::localFileOf(uri).value_or(QString()), path);
}

void tst_PortalScreenshot::noPortal_failsNamingThePackages()
{
    PortalScreenshot shot;
    QSignalSpy failed(&shot, &ScreenSnapshot::failed);
    QSignalSpy taken(&shot, &ScreenSnapshot::taken);
    shot.take();
    QVERIFY(failed.wait(5000));
    QVERIFY2(failed.at(0).at(0).toString().contains(QLatin1String("install xdg-desktop-portal")),
             qPrintable(failed.at(0).at(0).toString()));
    QCOMPARE(taken.size(), 0);
    // A failed take must also end the busy state.
    QVERIFY(!shot.isBusy());

    // The portal from here on.
    QDBusConnection portalBus =
        QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("portal"));
    m_portal = std::make_unique<FakePortal>(portalBus);
    QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                     m_portal.get(), QDBusConnection::ExportAllSlots));
    QVERIFY(portalBus.registerService(PortalName));
}

void tst_PortalScreenshot::answer_givesThePictureAndLeavesTheFile()
{
    QVERIFY(m_portal);
    m_portal->answers = true;
    m_portal->code = 0;
    m_portal->uri = QUrl::fromLocalFile(m_png).toString();
    PortalScreenshot shot;
    QSignalSpy taken(&shot, &ScreenSnapshot::taken);
    shot.take();
    QVERIFY(taken.wait(5000));
    const FrozenDesktop desktop = taken.at(0).at(0).value<FrozenDesktop>();
    QCOMPARE(desktop.image.size(), QSize(64, 48));
    QCOMPARE(desktop.image.pixel(10, 10), qRgb(0, 128, 255));
    QVERIFY(!desktop.areas.isEmpty());
    // Comparing with QVariant(false) also shows that the option was sent. With toBool() a missing
    // option would look the same.
    QCOMPARE(m_portal->lastOptions.value(QStringLiteral("interactive")), QVariant(false));
    QVERIFY(QFile::exists(m_png)); // the user's file stays
}

void tst_PortalScreenshot::refusalOrBadPicture_failsWithItsReason_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("reason");
    // The first two rows name a readable picture, so the response code alone can make them fail.
    // initTestCase has already set m_png when the rows are built.
    const QString good = QUrl::fromLocalFile(m_png).toString();
    QTest::newRow("refused") << 1u << good << "refused";
    QTest::newRow("back end failed") << 2u << good << "back end";
    QTest::newRow("remote picture") << 0u << "https://example.org/shot.png"
                                    << "no local";
    QTest::newRow("no uri") << 0u << ""
                            << "no uri";
    // This row and the two after it expect the same words: a missing file, a file that is no
    // picture and a folder all count as unreadable.
    QTest::newRow("missing file")
        << 0u << QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("gone.png"))).toString()
        << "could not be read";
    QTest::newRow("not a picture")
        << 0u << QUrl::fromLocalFile(QStringLiteral(__FILE__)).toString() << "could not be read";
    QTest::newRow("a folder") << 0u << QUrl::fromLocalFile(m_dir.path()).toString()
                              << "could not be read";
}

void tst_PortalScreenshot::refusalOrBadPicture_failsWithItsReason()
{
    QFETCH(uint, code);
    QFETCH(QString, uri);
    QFETCH(QString, reason);
    QVERIFY(m_portal);
    m_portal->answers = true;
    m_portal->code = code;
    m_portal->uri = uri;
    PortalScreenshot shot;
    QSignalSpy failed(&shot, &ScreenSnapshot::failed);
    QSignalSpy taken(&shot, &ScreenSnapshot::taken);
    shot.take();
    QVERIFY(failed.wait(5000));
    QVERIFY2(failed.at(0).at(0).toString().contains(reason),
             qPrintable(failed.at(0).at(0).toString()));
    QCOMPARE(taken.size(), 0);
}

// GNOME asks before the first screenshot: the pick waits for the user, says why, and takes
// the picture whenever the answer comes.
void tst_PortalScreenshot::userAsked_waitsForTheAnswerWithoutGivingUp()
{
    QVERIFY(m_portal);
    m_portal->answers = false;
    m_portal->code = 0;
    m_portal->uri = QUrl::fromLocalFile(m_png).toString();
    PortalScreenshot shot;
    // The limit of 300 ms applies to the reply to the call. The fake sends that reply at once and
    // holds back the Response, so the limit must not end this take.
    shot.setCallTimeout(300);
    QSignalSpy failed(&shot, &ScreenSnapshot::failed);
    QSignalSpy waiting(&shot, &ScreenSnapshot::waiting);
    QSignalSpy taken(&shot, &ScreenSnapshot::taken);
    shot.take();
    QVERIFY(waiting.wait(5000));
    QVERIFY2(waiting.at(0).at(0).toString().contains(QLatin1String("answer there")),
             qPrintable(waiting.at(0).at(0).toString()));
    QTest::qWait(1000); // well past the call's time limit
    QCOMPARE(failed.size(), 0);
    QVERIFY(shot.isBusy());
    m_portal->answerLater();
    QVERIFY(taken.wait(5000));
    QCOMPARE(failed.size(), 0);
    // The user is told once, however long the answer takes.
    QCOMPARE(waiting.size(), 1);
}

void tst_PortalScreenshot::silentCall_failsAfterTheTimeLimit()
{
    QVERIFY(m_portal);
    // The fake looks at replies before answers, so the false that the previous test left in
    // answers has no effect on this call.
    m_portal->replies = false;
    PortalScreenshot shot;
    shot.setCallTimeout(300);
    QSignalSpy failed(&shot, &ScreenSnapshot::failed);
    shot.take();
    QVERIFY(shot.isBusy());
    // The client gives up after about 300 ms, far inside the 5000 ms allowed here.
    QVERIFY(failed.wait(5000));
    QVERIFY2(failed.at(0).at(0).toString().contains(QLatin1String("did not answer")),
             qPrintable(failed.at(0).at(0).toString()));
    // The next take starts afresh.
    m_portal->replies = true;
    // Set again because the test with the delayed answer left it false, and the second take needs
    // a response at once.
    m_portal->answers = true;
    m_portal->code = 0;
    m_portal->uri = QUrl::fromLocalFile(m_png).toString();
    QSignalSpy taken(&shot, &ScreenSnapshot::taken);
    shot.take();
    QVERIFY(taken.wait(5000));
    // The count is still the 1 from the silent call: the second take on the same object adds no
    // failure.
    QCOMPARE(failed.size(), 1);
}

QTEST_MAIN(tst_PortalScreenshot)
#include "tst_PortalScreenshot.moc"
