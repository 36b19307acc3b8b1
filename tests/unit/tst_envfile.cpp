/*
 * Tests the .env reader and the configuration built from it. EnvFile::parse turns KEY=VALUE text
 * into a value map or an error that mentions the line, and EnvFile::load adds checks on the file
 * itself. AppConfig::load validates selected keys and returns either a config or an error naming
 * the offending key. Each settings test writes its text to a fresh temporary .env and loads it
 * through AppConfig.
 */
#include "TestSupport.h"
#include "shared/config/AppConfig.h"
#include "shared/config/EnvFile.h"
#include "shared/config/ServiceSetup.h"
#include "shared/utils/AppConstants.h"

using namespace orvane;

class TestEnvFile : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("apiUrl");
        QTest::newRow("plain") << QByteArray("API_URL=http://x/\nAPP_VERSION=2\n") << true << "http://x/";
        // Spaces around key and value and the \r of a CRLF ending are trimmed; the = inside the
        // value stays because only the first = separates key from value.
        QTest::newRow("crlf and spaces")
            << QByteArray("API_URL = http://x/?a=b \r\n") << true << "http://x/?a=b";
        // Lines starting with # and blank lines are skipped.
        QTest::newRow("comments and blanks") << QByteArray("# c\n\nAPI_URL=u\n") << true << "u";
        // A file without API_URL still parses, and the absent key simply reads as empty.
        QTest::newRow("no API_URL") << QByteArray("TMDB_KEY=k\n") << true << "";
        // One line lacking = fails the whole parse, even after a good line.
        QTest::newRow("line without =") << QByteArray("API_URL=u\nBROKEN\n") << false << "";
        QTest::newRow("empty key") << QByteArray("=v\n") << false << "";
    }

    void parse() {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(QString, apiUrl);
        const auto r = EnvFile::parse(text, "test.env");
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.values.value("API_URL"), apiUrl);
        // Each failure message must point to a line.
        if (!ok) QVERIFY(r.error.contains("line"));
    }

    // A missing file and a file of only whitespace are both refused, each with its own message.
    void missingAndEmptyFiles() {
        QTemporaryDir dir;
        const auto missing = EnvFile::load(dir.filePath(".env"));
        QVERIFY(!missing.ok);
        QVERIFY(missing.error.contains("not found"));
        // A space and a newline count as empty.
        QVERIFY(test::writeFile(dir.filePath(".env"), " \n"));
        const auto empty = EnvFile::load(dir.filePath(".env"));
        QVERIFY(!empty.ok);
        QVERIFY(empty.error.contains("empty"));
    }

    void loadedSettings_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("storeBuild");
        // The product's default alphabet, used as a value known to pass validation.
        const QByteArray alphabet = AppConstants::ENVELOPE_ALPHABET_DEFAULT.toLatin1();
        QTest::newRow("store build") << QByteArray("API_URL=a\nIS_BUILD_FOR_STORE=1\n") << true << true;
        // Only the exact value 1 turns the store flag on; yes loads fine but leaves it off.
        QTest::newRow("not store") << QByteArray("API_URL=a\nIS_BUILD_FOR_STORE=yes\n") << true << false;
        QTest::newRow("absent") << QByteArray("API_URL=a\n") << true << false;
        // No API_URL here, yet loading succeeds, so AppConfig::load does not require it.
        QTest::newRow("good alphabet") << QByteArray("ENVELOPE_ALPHABET=" + alphabet + "\n") << true << false;
        // A three-letter alphabet stops loading, and the error names ENVELOPE_ALPHABET.
        QTest::newRow("short alphabet") << QByteArray("ENVELOPE_ALPHABET=abc\n") << false << false;
    }

    void loadedSettings() {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(bool, storeBuild);
        QTemporaryDir dir;
        QVERIFY(test::writeFile(dir.filePath(".env"), text));
        const AppConfig::Loaded loaded = AppConfig::load(dir.filePath(".env"));
        QCOMPARE(loaded.config.has_value(), ok);
        if (ok)
            QCOMPARE(loaded.config->STORE_BUILD, storeBuild);
        else
            QVERIFY(loaded.error.contains("ENVELOPE_ALPHABET"));
    }

    // The largest guide read: megabytes from 1 to 4000, 512 when absent; anything else stops
    // start-up with the setting named.
    void guideLimit_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("bytes");  // -1: refused
        // Megabytes become bytes by a 20-bit shift: 512 << 20 = 536870912, and 64 << 20 =
        // 67108864.
        QTest::newRow("absent") << QByteArray("API_URL=a\n") << (qint64(512) << 20);
        QTest::newRow("set") << QByteArray("XMLTV_MAX_MB=64\n") << (qint64(64) << 20);
        QTest::newRow("zero") << QByteArray("XMLTV_MAX_MB=0\n") << qint64(-1);
        QTest::newRow("too large") << QByteArray("XMLTV_MAX_MB=5000\n") << qint64(-1);
        // A non-numeric value fails in the same way as an out-of-range one.
        QTest::newRow("not a number") << QByteArray("XMLTV_MAX_MB=big\n") << qint64(-1);
    }
    void guideLimit() {
        QFETCH(QByteArray, text);
        QFETCH(qint64, bytes);
        QTemporaryDir dir;
        QVERIFY(test::writeFile(dir.filePath(".env"), text));
        const AppConfig::Loaded loaded = AppConfig::load(dir.filePath(".env"));
        if (bytes < 0) {
            QVERIFY(!loaded.config);
            QVERIFY(loaded.error.contains("XMLTV_MAX_MB"));
        } else {
            QVERIFY(loaded.config);
            QCOMPARE(loaded.config->XMLTV_MAX_BYTES, bytes);
        }
    }

    // Hardware decoding is on unless the build turns it off; anything but 1 or 0 stops start-up.
    void hardwareDecodingDefault_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("hardware");  // -1: refused
        // An absent key means on.
        QTest::newRow("absent") << QByteArray("API_URL=a\n") << 1;
        QTest::newRow("on") << QByteArray("HARDWARE_DECODING=1\n") << 1;
        QTest::newRow("off") << QByteArray("HARDWARE_DECODING=0\n") << 0;
        QTest::newRow("a word") << QByteArray("HARDWARE_DECODING=yes\n") << -1;
    }
    void hardwareDecodingDefault() {
        QFETCH(QByteArray, text);
        QFETCH(int, hardware);
        QTemporaryDir dir;
        QVERIFY(test::writeFile(dir.filePath(".env"), text));
        const AppConfig::Loaded loaded = AppConfig::load(dir.filePath(".env"));
        // For a refused value only the error text is checked.
        if (hardware < 0) {
            QVERIFY(loaded.error.contains("HARDWARE_DECODING"));
        } else {
            QVERIFY(loaded.config);
            QCOMPARE(loaded.config->HARDWARE_DECODING, hardware == 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestEnvFile)
#include "tst_envfile.moc"
