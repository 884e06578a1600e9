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
        const auto de = UiLanguage::German;
        const auto tw = UiLanguage::TraditionalChinese;
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "" << zh;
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
                               << "zh_TW.UTF-8" << tw;
        QTest::newRow("zh_HK") << ""
                               << ""
                               << ""
                               << "zh_HK.UTF-8" << tw;
        QTest::newRow("zh_Hant_TW") << ""
                                    << ""
                                    << ""
                                    << "zh_Hant_TW" << tw;
        QTest::newRow("zh_SG") << ""
                               << ""
                               << ""
                               << "zh_SG.UTF-8" << zh;
        QTest::newRow("de_DE") << ""
                               << ""
                               << ""
                               << "de_DE.UTF-8" << de;
        QTest::newRow("pt_PT") << ""
                               << ""
                               << ""
                               << "pt_PT.UTF-8" << UiLanguage::BrazilianPortuguese;
        QTest::newRow("sr_RS, no catalogue") << ""
                                             << ""
                                             << ""
                                             << "sr_RS.UTF-8" << en;
        QTest::newRow("en_GB") << ""
                               << ""
                               << ""
                               << "en_GB" << en;
        QTest::newRow("LC_ALL before LANG") << ""
                                            << "de_DE.UTF-8"
                                            << ""
                                            << "zh_CN.UTF-8" << de;
        QTest::newRow("LC_MESSAGES before LANG") << ""
                                                 << ""
                                                 << "zh_CN.UTF-8"
                                                 << "en_US.UTF-8" << zh;
        QTest::newRow("LC_ALL before LC_MESSAGES") << ""
                                                   << "C"
                                                   << "en_US.UTF-8"
                                                   << "" << zh;
        QTest::newRow("LANGUAGE=en over zh") << "en"
                                             << ""
                                             << ""
                                             << "zh_CN.UTF-8" << en;
        QTest::newRow("LANGUAGE=en over C") << "en"
                                            << "C"
                                            << ""
                                            << "" << en;
        QTest::newRow("LANGUAGE=zh_CN over de") << "zh_CN"
                                                << ""
                                                << ""
                                                << "de_DE.UTF-8" << zh;
        QTest::newRow("LANGUAGE list, first counts") << "de:zh_CN"
                                                     << ""
                                                     << ""
                                                     << "" << de;
        QTest::newRow("LANGUAGE de:en") << "de:en"
                                        << ""
                                        << ""
                                        << "fr_FR.UTF-8" << de;
        QTest::newRow("LANGUAGE skips a language without a catalogue")
            << "sr:fr"
            << ""
            << ""
            << "de_DE" << UiLanguage::French;
        QTest::newRow("LANGUAGE of none of ours, then LANG")
            << "sr:eo"
            << ""
            << ""
            << "ja_JP.UTF-8" << UiLanguage::Japanese;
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
        QCOMPARE(chooseUiLanguage({language, lcAll, lcMessages, lang}), expected);
    }

    // Each locale of the thirteen languages beside the designed two reaches its catalogue,
    // whose name is also Qt's.
    void locale_reachesItsCatalogue_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("catalogue");
        for (const char *row :
             {"zh_CN.UTF-8 zh_CN", "C zh_CN",           "en_US.UTF-8 en",    "de_AT de",
              "fr_CA.UTF-8 fr",    "es_MX es",          "pt_BR.UTF-8 pt_BR", "pt_PT pt_BR",
              "it_IT it",          "nl_BE nl",          "pl_PL pl",          "ru_RU.UTF-8 ru",
              "uk_UA uk",          "tr_TR tr",          "ja_JP.UTF-8 ja",    "ko_KR.UTF-8 ko",
              "zh_TW zh_TW",       "zh_HK.UTF-8 zh_TW", "sr_RS@latin en",    "eo en"}) {
            const QStringList parts = QString::fromLatin1(row).split(u' ');
            QTest::newRow(row) << parts[0] << parts[1];
        }
    }
    void locale_reachesItsCatalogue()
    {
        QFETCH(QString, lang);
        QFETCH(QString, catalogue);
        QCOMPARE(catalogueName(chooseUiLanguage({{}, {}, {}, lang})), catalogue);
    }
};

QTEST_GUILESS_MAIN(tst_LanguageChoice)
#include "tst_LanguageChoice.moc"
