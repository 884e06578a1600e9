/*
 * Checks how four locale settings decide between a Chinese and an English interface. Each data row
 * holds the values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order, plus the expected
 * choice, and the test function passes them straight to chooseUiLanguage. The process environment
 * is not touched, so the rows neither depend on the machine's locale nor affect each other.
 * Together the rows fix two things: which variable wins, and which language a given value means.
 */
#include "core/LanguageChoice.h"

#include <QTest>

// Test data columns hold their values by meta type, so the enum is declared as one before
// addColumn and QFETCH name it.
Q_DECLARE_METATYPE(UiLanguage)

class tst_LanguageChoice : public QObject
{
    Q_OBJECT
private slots:
    void variables_chooseTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<UiLanguage>("expected");
        const auto zh = UiLanguage::Chinese;
        const auto en = UiLanguage::English;
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "" << zh;
        // The C and POSIX locales name no language and end in Chinese, just as when nothing is
        // set; an encoding suffix such as .UTF-8 changes nothing.
        QTest::newRow("C") << ""
                           << ""
                           << ""
                           << "C" << zh;
        QTest::newRow("C.UTF-8") << ""
                                 << ""
                                 << ""
                                 << "C.UTF-8" << zh;
        QTest::newRow("POSIX") << ""
                               << "POSIX"
                               << ""
                               << "" << zh;
        QTest::newRow("zh_CN") << ""
                               << ""
                               << ""
                               << "zh_CN.UTF-8" << zh;
        QTest::newRow("zh_TW") << ""
                               << ""
                               << ""
                               << "zh_TW.UTF-8" << zh;
        // A real locale that is not Chinese gives English, whether or not it is an English one.
        QTest::newRow("de_DE") << ""
                               << ""
                               << ""
                               << "de_DE.UTF-8" << en;
        QTest::newRow("en_GB") << ""
                               << ""
                               << ""
                               << "en_GB" << en;
        QTest::newRow("LC_ALL before LANG") << ""
                                            << "de_DE.UTF-8"
                                            << ""
                                            << "zh_CN.UTF-8" << en;
        QTest::newRow("LC_MESSAGES before LANG") << ""
                                                 << ""
                                                 << "zh_CN.UTF-8"
                                                 << "en_US.UTF-8" << zh;
        // C in LC_ALL settles the matter instead of being skipped: if the search went on to
        // LC_MESSAGES, en_US would turn the result into English.
        QTest::newRow("LC_ALL before LC_MESSAGES") << ""
                                                   << "C"
                                                   << "en_US.UTF-8"
                                                   << "" << zh;
        QTest::newRow("LANGUAGE=en over zh") << "en"
                                             << ""
                                             << ""
                                             << "zh_CN.UTF-8" << en;
        // LANGUAGE is obeyed even when LC_ALL is C, so the C locale does not switch it off.
        QTest::newRow("LANGUAGE=en over C") << "en"
                                            << "C"
                                            << ""
                                            << "" << en;
        QTest::newRow("LANGUAGE=zh_CN over de") << "zh_CN"
                                                << ""
                                                << ""
                                                << "de_DE.UTF-8" << zh;
        // The first entry decides alone. Here de gives English, although zh_CN comes later in the
        // list and could be served exactly.
        QTest::newRow("LANGUAGE list, first counts") << "de:zh_CN"
                                                     << ""
                                                     << ""
                                                     << "" << en;
        // Empty entries are passed over, not taken as the first choice. If they ended the search,
        // LANG=en_US would give English here.
        QTest::newRow("LANGUAGE empty entries") << "::zh_CN"
                                                << ""
                                                << ""
                                                << "en_US" << zh;
        QTest::newRow("modifier") << ""
                                  << ""
                                  << ""
                                  << "sr_RS@latin" << en;
    }
    void variables_chooseTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(UiLanguage, expected);
        // The braces fill the argument by position, so this order must stay in step with the
        // declaration behind chooseUiLanguage; all four values are strings, and a swap would still
        // compile.
        QCOMPARE(chooseUiLanguage({language, lcAll, lcMessages, lang}), expected);
    }
};

QTEST_GUILESS_MAIN(tst_LanguageChoice)
#include "tst_LanguageChoice.moc"
