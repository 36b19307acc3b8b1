/*
 * Checks the text envelope that DataEncodeRepository wraps around JSON. The payload's UTF-8 Base64
 * text is split at a head length, filler letters go in after the head, and two trailing alphabet
 * letters follow. Their indexes give the head length plus 15 and the filler count. Random round
 * trips, a layout check on real encoder output and hand-built envelopes test both directions, and
 * customDecode answers with Value, Nothing or Error, carrying a message on Error. Further cases
 * cover short payloads, a foreign alphabet, randomString and alphabet validation.
 */
#include "TestSupport.h"
#include "repositories/data_encode/DataEncodeRepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace orvane;
using Status = DataEncodeRepository::Decoded::Status;

namespace {
// Alphabet of 62 letters given to every codec in this file; the helper below indexes it directly
// to build marker letters.
const QString kAlphabet = QStringLiteral("9P2x6zTL5l0Rafvm8hZ1Sb7sXy4rgpojIwi3BcuAKtGDVQMdqNkEFUYOHJWnCe");

// Mixes ASCII with ü and € so the Base64 covers multi-byte UTF-8 and the round trip proves the
// text comes back intact.
QString payload() {
    return QStringLiteral(
        R"({"app_device_id":"orvane_00:11:22:33:44:55","app_type":"Linux","version":"1.0.0","note":"ü€"})");
}

// Builds an envelope by hand with a chosen head length and filler.
QString envelope(const QString& b64, int l, const QString& filler) {
    // Puts the filler after the first l Base64 characters, then appends the head marker at index l
    // + 15 and the filler marker at index filler.size(); for l = 10 and no filler the markers are
    // kAlphabet[25] and kAlphabet[0].
    return b64.left(l) + filler + b64.mid(l) + kAlphabet[l + 15] + kAlphabet[filler.size()];
}
}  // namespace

class TestEnvelope : public QObject {
    Q_OBJECT

private slots:
    // Fifty encodings must all decode to the same object, yet more than 40 must differ, so head
    // and filler are chosen afresh on each call.
    void roundTripIsScrambledDifferently() {
        DataEncodeRepository codec(kAlphabet);
        const QJsonObject expected = QJsonDocument::fromJson(payload().toUtf8()).object();
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString e = codec.customEncode(payload());
            seen.insert(e);
            // Both markers must be alphabet letters whatever lengths were drawn.
            for (QChar c : e.right(2)) QVERIFY(kAlphabet.contains(c));
            const auto d = codec.customDecode(e);
            QCOMPARE(d.status, Status::Value);
            QCOMPARE(d.value.toObject(), expected);
        }
        QVERIFY(seen.size() > 40);
    }

    void randomStringUsesTheAlphabet() {
        DataEncodeRepository codec(kAlphabet);
        // All 500 characters must come from the alphabet, and length 0 gives an empty string.
        const QString s = codec.randomString(500);
        QCOMPARE(s.size(), 500);
        for (QChar c : s) QVERIFY(kAlphabet.contains(c));
        QCOMPARE(codec.randomString(0), QString());
    }

    void handMadeEnvelopes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        const QString b64 = QString::fromLatin1(payload().toUtf8().toBase64());
        QTest::newRow("no filler") << envelope(b64, 10, "") << int(Status::Value);
        // Largest accepted layout: head 43 gives marker index 58, and 61 filler letters give index
        // 61, the alphabet's last letter.
        QTest::newRow("max filler, max head") << envelope(b64, 43, QString(61, u'a')) << int(Status::Value);
        QTest::newRow("shortest head") << envelope(b64, 2, "Zq9") << int(Status::Value);
        // Marker index 15 means a head of length 0, which decodes as Nothing rather than Error.
        QTest::newRow("empty head") << QString(b64 + kAlphabet[15] + kAlphabet[0]) << int(Status::Nothing);
        // A head of 10 over a 10-character text leaves no tail, which also yields Nothing.
        QTest::newRow("empty tail") << envelope(b64.left(10), 10, "") << int(Status::Nothing);
        QTest::newRow("marker outside alphabet") << QString(b64 + "-" + kAlphabet[0]) << int(Status::Error);
        QTest::newRow("non-ascii marker") << QString(b64 + kAlphabet[20] + QChar(0xe9)) << int(Status::Error);
        // Index 3 gives a head of 3 - 15 = -12, which is refused.
        QTest::newRow("head marker below 15")
            << QString(b64 + kAlphabet[3] + kAlphabet[0]) << int(Status::Error);
        // Head 2 plus 60 filler letters needs 62 body characters, but the body here is only abcd.
        QTest::newRow("filler past body")
            << QString(QStringLiteral("abcd") + kAlphabet[17] + kAlphabet[60]) << int(Status::Error);
        // One character cannot hold the two markers.
        QTest::newRow("too short") << QStringLiteral("a") << int(Status::Error);
        QTest::newRow("empty") << QString() << int(Status::Error);
        // The rejoined text holds characters outside Base64 and must be reported as an error.
        QTest::newRow("bad base64") << envelope("eyJhIjoxfQ==" + QString("*&^%"), 4, "")
                                    << int(Status::Error);
        // Valid Base64 whose bytes are not valid UTF-8; Error is expected here too.
        QTest::newRow("bad utf8") << envelope(QString::fromLatin1(QByteArray("\xff\xfe\xfd\xfc").toBase64()),
                                              2, "")
                                  << int(Status::Error);
        // Valid Base64 and UTF-8, but the text is not JSON.
        QTest::newRow("bad json") << envelope(QString::fromLatin1(QByteArray("{not json").toBase64()), 4, "")
                                  << int(Status::Error);
    }

    void handMadeEnvelopes() {
        QFETCH(QString, text);
        QFETCH(int, status);
        DataEncodeRepository codec(kAlphabet);
        const auto d = codec.customDecode(text);
        QCOMPARE(int(d.status), status);
        // Only Value carries a payload to compare; Nothing is checked by status alone.
        if (d.status == Status::Value)
            QCOMPARE(d.value.toObject(), QJsonDocument::fromJson(payload().toUtf8()).object());
        if (d.status == Status::Error) QVERIFY(!d.error.isEmpty());
    }

    // What the product encodes, read here by the layout alone: the markers give a head of 2 to 43
    // characters and 0 to 61 filler letters of the alphabet, and head plus tail is the payload's
    // Base64 text, untouched.
    void encodedEnvelopesFollowTheLayout() {
        DataEncodeRepository codec(kAlphabet);
        const QString b64 = QString::fromLatin1(payload().toUtf8().toBase64());
        QSet<int> heads, fillers;
        for (int i = 0; i < 400; ++i) {
            const QString e = codec.customEncode(payload());
            // Reads the head length back from the second-last letter: a marker at alphabet index
            // 25 gives l = 10.
            const int l = int(kAlphabet.indexOf(e[e.size() - 2])) - 15;
            const int f = int(kAlphabet.indexOf(e[e.size() - 1]));
            QVERIFY2(l >= 2 && l <= 43, qPrintable(e));
            QVERIFY2(f >= 0 && f <= 61, qPrintable(e));
            // The output is the Base64, f filler letters and the two markers, with nothing else
            // added.
            QCOMPARE(e.size(), b64.size() + f + 2);
            const QString body = e.left(e.size() - 2);
            // Cutting out the f letters after the head must restore the Base64 exactly, so the
            // payload text itself is never altered.
            QCOMPARE(body.left(l) + body.mid(l + f), b64);
            for (QChar c : body.mid(l, f)) QVERIFY(kAlphabet.contains(c));
            heads.insert(l);
            fillers.insert(f);
        }
        // Both lengths are drawn afresh each time, not fixed.
        QVERIFY(heads.size() > 20);
        // 400 draws must hit more than 30 of the 62 possible filler counts.
        QVERIFY(fillers.size() > 30);
    }

    // Short payloads too: the head never swallows the whole text, so every one decodes again.
    void shortPayloadsDecodeAgain_data() {
        QTest::addColumn<QString>("json");
        // For {} the Base64 is the 4 characters e30=, so with a head of at least 2 every run must
        // stop at 2 or 3 and leave a tail.
        QTest::newRow("empty object") << QStringLiteral("{}");
        QTest::newRow("empty array") << QStringLiteral("[]");
        QTest::newRow("number") << QStringLiteral("1");
        QTest::newRow("short object") << QStringLiteral("{\"a\":1}");
        QTest::newRow("just under the longest head") << QStringLiteral("{\"name\":\"\u00dcn\u00efc\"}");
    }
    void shortPayloadsDecodeAgain() {
        QFETCH(QString, json);
        DataEncodeRepository codec(kAlphabet);
        QJsonParseError err{};
        // The text is wrapped in brackets so a bare value such as 1 parses as an array element,
        // whose first entry is the expected QJsonValue.
        const QJsonValue expected = QJsonDocument::fromJson("[" + json.toUtf8() + "]", &err).array().first();
        QCOMPARE(err.error, QJsonParseError::NoError);
        for (int i = 0; i < 300; ++i) {
            const QString e = codec.customEncode(json);
            const auto d = codec.customDecode(e);
            // The failure message holds the envelope and decode error so a bad run can be
            // replayed.
            QVERIFY2(d.hasValue(), qPrintable(e + u' ' + d.error));
            QCOMPARE(d.value, expected);
        }
    }

    // The reversed alphabet reads marker index i as 61 - i, so a head marker at l + 15 reads back
    // as a head of 31 - l; the test demands only that not all 20 decode.
    void otherAlphabetCannotRead() {
        DataEncodeRepository ours(kAlphabet);
        QString reversed = kAlphabet;
        std::reverse(reversed.begin(), reversed.end());
        DataEncodeRepository theirs(reversed);
        int readable = 0;
        for (int i = 0; i < 20; ++i)
            readable += theirs.customDecode(ours.customEncode(payload())).status == Status::Value;
        QVERIFY(readable < 20);
    }

    void alphabetValidation_data() {
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default") << kAlphabet << true;
        // One letter short.
        QTest::newRow("too short") << kAlphabet.left(61) << false;
        // Right length, but the last letter repeats the first.
        QTest::newRow("duplicate") << QString(kAlphabet.left(61) + kAlphabet[0]) << false;
        // Full length is still refused when one letter is punctuation or non-ASCII.
        QTest::newRow("punctuation") << QString(kAlphabet.left(61) + "+") << false;
        QTest::newRow("non-ascii") << QString(kAlphabet.left(61) + QChar(0xe9)) << false;
    }

    void alphabetValidation() {
        QFETCH(QString, alphabet);
        QFETCH(bool, valid);
        // validateAlphabet returns an empty string for a valid alphabet and a message otherwise.
        QCOMPARE(DataEncodeRepository::validateAlphabet(alphabet).isEmpty(), valid);
    }
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestEnvelope)
#include "tst_envelope.moc"
