/*
 * Checks the AppLocalizations catalogues with Qt Test: the supported codes and their order, that
 * each catalogue loads and answers every key, some exact English texts, that named getters agree
 * with text(), and how languages, countries and stored codes resolve to a catalogue. Each *_data
 * slot fills rows that its matching test slot reads with QFETCH. The slots use only static
 * AppLocalizations calls and the objects load returns, so they share no state and need no order.
 */
#include "TestSupport.h"
#include "l10n/AppLocalizations.h"

using namespace orvane;

class TestLocalizations : public QObject {
    Q_OBJECT

private slots:
    // Joining with spaces compares the whole list at once, so a reordered, added or dropped code
    // fails.
    void codesInOfferedOrder() {
        QCOMPARE(
            AppLocalizations::supportedCodes().join(' '),
            QStringLiteral("ar fr pt_BR es th tr el sk da en it sr hi de he pl pt sq bg uk nl id ru sv zh"));
    }

    void everyCatalogueHasEveryKey() {
        const auto en = AppLocalizations::load("en");
        QVERIFY(en);
        // These keys must read exactly as in English in every catalogue; for all other keys the
        // loop counts the ones that differ.
        const QStringList sameEverywhere = {
            "live", "watch_now", "sorting", "hide_movie_category", "clear_history", "m3u_is_required"};
        for (const QString& code : AppLocalizations::supportedCodes()) {
            const auto l = AppLocalizations::load(code);
            QVERIFY2(l, qPrintable(code));
            QCOMPARE(l->localeName(), code);
            int translated = 0;
            for (const QByteArray& key : AppLocalizations::keys()) {
                const QString text = l->text(key);
                // A missing message comes back as its id.
                QVERIFY2(!text.isEmpty() && text != QString::fromLatin1(key), qPrintable(code + " " + key));
                if (sameEverywhere.contains(QString::fromLatin1(key)))
                    QCOMPARE(text, en->text(key));
                else
                    translated += text != en->text(key);
            }
            // English is skipped because it always matches itself. With integer division, 101 keys
            // give 50, so at least 51 texts must differ.
            if (code != "en") QVERIFY2(translated > AppLocalizations::keys().size() / 2, qPrintable(code));
        }
    }

    void englishTexts_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("exit") << QByteArray("exit") << "EXIT";
        QTest::newRow("resume question")
            << QByteArray("resume_plyaback_from_ast_position") << "Resume playback from last position?";
        QTest::newRow("auto update") << QByteArray("auto_update_2day")
                                     << "Auto-Update Live,Movie, & Series after 2 days";
        QTest::newRow("failure text")
            << QByteArray("parent_account_password_changed") << "Failed to change parent account password";
        QTest::newRow("body")
            << QByteArray("notification_body")
            << "Orvane 4K Player is General Media Player and it doesnt include any content or playlists.";
        QTest::newRow("auto") << QByteArray("auto") << "Auto";
    }

    void englishTexts() {
        QFETCH(QByteArray, key);
        QFETCH(QString, text);
        // Each row's text must match exactly, including case and punctuation.
        QCOMPARE(AppLocalizations::load("en")->text(key), text);
    }

    // The German catalogue stands in for all: each getter must return the same string as text()
    // with its key.
    void gettersMatchKeys() {
        const auto de = AppLocalizations::load("de");
        QCOMPARE(de->delete_(), de->text("delete"));
        QCOMPARE(de->auto_(), de->text("auto"));
        QCOMPARE(de->live_tv(), de->text("live_tv"));
    }

    // Only country BR selects pt_BR; PT, AO or no country fall back to pt. iw and in resolve to he
    // and id, an upper-case language still matches, and an unsupported language has no catalogue.
    void lookup_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("pt BR") << "pt"
                               << "BR"
                               << "pt_BR";
        QTest::newRow("pt PT") << "pt"
                               << "PT"
                               << "pt";
        QTest::newRow("pt alone") << "pt"
                                  << ""
                                  << "pt";
        QTest::newRow("pt AO") << "pt"
                               << "AO"
                               << "pt";
        QTest::newRow("iw") << "iw"
                            << "IL"
                            << "he";
        QTest::newRow("in") << "in"
                            << ""
                            << "id";
        QTest::newRow("upper case") << "DE"
                                    << "AT"
                                    << "de";
        QTest::newRow("unsupported") << "ja"
                                     << "JP"
                                     << "";
    }

    void lookup() {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(QString, catalogue);
        // A missing catalogue becomes an empty string through value_or, which is what the
        // unsupported row expects.
        QCOMPARE(AppLocalizations::catalogueFor(language, country).value_or(QString()), catalogue);
    }

    // Stored codes resolve with an underscore or hyphen and with any case of country; empty and
    // unknown codes give no catalogue.
    void codeForms_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("pt_BR") << "pt_BR"
                               << "pt_BR";
        QTest::newRow("pt-BR") << "pt-BR"
                               << "pt_BR";
        QTest::newRow("stored pt_br") << "pt_br"
                                      << "pt_BR";
        QTest::newRow("iw") << "iw"
                            << "he";
        QTest::newRow("in") << "in"
                            << "id";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("gone") << "xx"
                              << "";
    }

    void codeForms() {
        QFETCH(QString, code);
        QFETCH(QString, catalogue);
        QCOMPARE(AppLocalizations::catalogueForCode(code).value_or(QString()), catalogue);
        // load must succeed exactly for the codes that catalogueForCode resolves, and return null
        // for the others.
        QCOMPARE(AppLocalizations::load(code) != nullptr, !catalogue.isEmpty());
    }

    // Takes QLocale objects rather than strings: pt_BR and he_IL are supported, ja_JP is not.
    void qtLocalesAreSupported() {
        QVERIFY(AppLocalizations::isSupported(QLocale("pt_BR")));
        QVERIFY(AppLocalizations::isSupported(QLocale("he_IL")));
        QVERIFY(!AppLocalizations::isSupported(QLocale("ja_JP")));
    }
};

// Runs the slots without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLocalizations)
#include "tst_localizations.moc"
