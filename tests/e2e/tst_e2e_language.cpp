// The program speaks its user's language: the designed Chinese under a Chinese locale or
// none, a language of its own catalogues where it has one, English under any other, with
// Qt's own file dialog in the same language.
#include "E2e.h"

#include <QJsonArray>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using namespace e2e;

class tst_e2e_language : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void locale_choosesTheWindowsLanguage_data();
    void locale_choosesTheWindowsLanguage();

private:
    bool key(const QString &combination)
    {
        return xdotool(*m_x, {QStringLiteral("key"), combination});
    }

    // Read one by one: a name pattern outside ASCII finds nothing through xdotool here.
    QStringList visibleWindowNames() const
    {
        QStringList names;
        const QStringList windows = run(*m_x, QStringLiteral("xdotool"),
                                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), QStringLiteral(".")})
                                        .split(u'\n', Qt::SkipEmptyParts);
        for (const QString &window : windows)
            names << run(*m_x, QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window})
                         .trimmed();
        return names;
    }

    std::unique_ptr<XServer> m_x;
};

void tst_e2e_language::initTestCase()
{
    // With a window manager, which gives the dialog the name xdotool finds it by.
    m_x = std::make_unique<XServer>(XServer::Options{{QStringLiteral("1024x768x24")}, false, true});
    QVERIFY2(m_x->isRunning(), "Xvfb did not start");
}

void tst_e2e_language::locale_choosesTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::newRow("no locale") << QString() << "zh_CN";
    QTest::newRow("C") << "C"
                       << "zh_CN";
    QTest::newRow("zh_CN") << "zh_CN.UTF-8"
                           << "zh_CN";
    QTest::newRow("en_US") << "en_US.UTF-8"
                           << "en";
    QTest::newRow("de_DE") << "de_DE.UTF-8"
                           << "de";
    QTest::newRow("ja_JP") << "ja_JP.UTF-8"
                           << "ja";
    QTest::newRow("ru_RU") << "ru_RU.UTF-8"
                           << "ru";
    QTest::newRow("zh_TW") << "zh_TW.UTF-8"
                           << "zh_TW";
    QTest::newRow("sr_RS, no catalogue") << "sr_RS.UTF-8"
                                         << "en";
}

namespace {

// Qt's own word for a standard button in the language, from Qt's catalogue.
QString qtWord(const QString &language, const char *source)
{
    QTranslator qt;
    if (language != u"en" && !qt.load(QStringLiteral("qtbase_") + language,
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qWarning("no Qt catalogue qtbase_%s", qPrintable(language));
    QString text = qt.translate("QPlatformTheme", source);
    return text.isEmpty() ? QString::fromLatin1(source) : text.remove(u'&');
}

} // namespace

void tst_e2e_language::locale_choosesTheWindowsLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    Colvane program(*m_x);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("LANG"), lang);
    QVERIFY(program.start(extra));
    QVERIFY(program.waitForWindow());

    const QJsonObject shown = program.probe();
    QStringList menus;
    for (const QJsonValue &title : shown.value(QStringLiteral("menus")).toArray())
        menus << title.toString();
    QStringList expected;
    for (const char *title : {"文件", "设置", "帮助"})
        expected << translated(language, "TFormGetcolor", title);
    // The fourth item of the bar is the method's caption.
    QCOMPARE(menus.mid(0, 3), expected);
    const QString hotkeyItem = shown.value(QStringLiteral("MSethotkey")).toString();
    if (language == u"zh_CN")
        QCOMPARE(hotkeyItem, QStringLiteral("热键设置(Alt+C)"));
    else if (language == u"ja" || language == u"zh_TW")
        QVERIFY2(hotkeyItem != QStringLiteral("热键设置(Alt+C)") && hotkeyItem.contains(u"Alt+C"),
                 qPrintable(hotkeyItem));
    else
        QVERIFY2(!hotkeyItem.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))),
                 qPrintable(hotkeyItem));

    // 文件 → 打开: Qt's file dialog under the window's own title.
    QVERIFY(program.clickClient(QPoint(16, 11)));
    QTest::qWait(400);
    QVERIFY(key(QStringLiteral("Down")) && key(QStringLiteral("Return")));
    const QString title = translated(language, "ColorListHandlers", "打开");
    QVERIFY2(waitFor([&] { return visibleWindowNames().contains(title); }, 10000),
             qPrintable(title + QStringLiteral(" not among: ") +
                        visibleWindowNames().join(QStringLiteral(", "))));
    const QString cancel = qtWord(language, "Cancel");
    QVERIFY2(program.waitForProbe([&](const QJsonObject &p) {
        return p.value(QStringLiteral("dialogButtons")).toArray().contains(cancel);
    }),
             qPrintable(cancel + QStringLiteral(" not among the dialog's buttons")));
    QVERIFY(key(QStringLiteral("Escape")));
    QVERIFY(program.terminate());
}

QTEST_GUILESS_MAIN(tst_e2e_language)
#include "tst_e2e_language.moc"
