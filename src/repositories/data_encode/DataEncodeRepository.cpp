/*
 * Wraps JSON text in a scrambled envelope and unwraps it again. The payload is turned into UTF-8
 * Base64, a random run of alphabet characters is spliced in after a random-length head, and two
 * trailing alphabet characters record the head length (shifted by 15) and the filler length. The
 * constructor builds a reverse table from ASCII character to alphabet position, which position()
 * and customDecode rely on; validateAlphabet checks the 62-character rule on its own. Decoding
 * undoes the split, then checks Base64, UTF-8 and JSON in that order, and reports each failure as
 * an Error with a reason.
 */
#include "DataEncodeRepository.h"

#include "shared/config/AppConfig.h"
#include "shared/utils/AppConstants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <algorithm>

namespace orvane {

// The configured alphabet is not checked here; validateAlphabet is a separate step.
DataEncodeRepository::DataEncodeRepository() : DataEncodeRepository(AppConfig::get().ENVELOPE_ALPHABET) {}

DataEncodeRepository::DataEncodeRepository(QString alphabet) : m_alphabet(std::move(alphabet)) {
    // -1 marks a character that is not in the alphabet. Characters at 128 or above never enter the
    // table, so position() answers -1 for them. If a character appears twice, its later position
    // wins.
    std::fill(std::begin(m_index), std::end(m_index), -1);
    for (int i = 0; i < m_alphabet.size(); ++i) {
        const char16_t c = m_alphabet[i].unicode();
        if (c < 128) m_index[c] = i;
    }
}

QString DataEncodeRepository::validateAlphabet(const QString& alphabet) {
    if (alphabet.size() != 62)
        return QStringLiteral("ENVELOPE_ALPHABET must hold 62 characters, it holds %1").arg(alphabet.size());
    // seen is only indexed after the letter-and-digit check has passed, so the index stays below
    // 128.
    bool seen[128] = {};
    for (QChar c : alphabet) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (!ok)
            return QStringLiteral("ENVELOPE_ALPHABET may hold only letters a-z, A-Z and digits, found \"%1\"")
                .arg(c);
        if (seen[u]) return QStringLiteral("ENVELOPE_ALPHABET holds \"%1\" twice").arg(c);
        seen[u] = true;
    }
    return {};
}

int DataEncodeRepository::position(QChar c) const {
    const char16_t u = c.unicode();
    return u < 128 ? m_index[u] : -1;
}

QString DataEncodeRepository::randomString(int count) const {
    QString out;
    out.reserve(count);
    auto* rng = QRandomGenerator::global();
    // bounded(62) assumes a 62-character alphabet, which is what validateAlphabet requires.
    for (int i = 0; i < count; ++i) out.append(m_alphabet[int(rng->bounded(62))]);
    return out;
}

QString DataEncodeRepository::customEncode(const QString& payload) const {
    const QString b = QString::fromLatin1(payload.toUtf8().toBase64());
    auto* rng = QRandomGenerator::global();
    // The head (2 to 43 characters) leaves at least one for the tail: with none, or a head longer
    // than the text, a short payload would not decode again.
    const int l = 2 + int(rng->bounded(std::clamp<int>(int(b.size()) - 2, 1, 42)));
    // The filler length runs from 0 to 61, so one alphabet character can record it. Example: a
    // 12-character Base64 text gives clamp(10,1,42)=10, so l is 2 to 11. With l=5 and f=3 the
    // envelope is 5 head characters, 3 random ones, the other 7, then alphabet[20] and
    // alphabet[3], 17 characters in all.
    const int f = int(rng->bounded(62));
    // Only an empty payload gives Base64 shorter than l; its head and tail are then both empty.
    const qsizetype head = std::min<qsizetype>(l, b.size());
    QString out;
    out.reserve(b.size() + f + 2);
    out.append(QStringView(b).left(head));
    out.append(randomString(f));
    out.append(QStringView(b).mid(head));
    // l+15 lies between 17 and 58, so the marker always falls inside the alphabet.
    out.append(m_alphabet[l + 15]);
    out.append(m_alphabet[f]);
    return out;
}

DataEncodeRepository::Decoded DataEncodeRepository::customDecode(const QString& envelope) const {
    Decoded d;
    auto fail = [&d](const QString& why) {
        d.status = Decoded::Status::Error;
        d.error = why;
        return d;
    };
    const qsizetype n = envelope.size();
    if (n < 2) return fail(QStringLiteral("envelope too short"));
    const int lMarker = position(envelope[n - 2]);
    const int f = position(envelope[n - 1]);
    if (lMarker < 0 || f < 0) return fail(QStringLiteral("envelope marker outside the alphabet"));
    // This undoes the +15 of customEncode. A marker at a position below 15 gives a negative l,
    // which the next check rejects.
    const int l = lMarker - 15;
    const qsizetype bodySize = n - 2;
    // Example: 17 characters give a 15-character body; markers at positions 20 and 3 give l=5 and
    // f=3, and 5+3 ≤ 15 passes. The tail is then body[8..15).
    if (l < 0 || l > bodySize || qsizetype(l) + f > bodySize)
        return fail(QStringLiteral("envelope head or filler runs past the body"));

    const QStringView body(envelope.constData(), bodySize);
    const QStringView head = body.left(l);
    const QStringView tail = body.mid(l + f);
    // An empty head or tail counts as Nothing rather than Error.
    if (head.isEmpty() || tail.isEmpty()) {
        d.status = Decoded::Status::Nothing;
        return d;
    }
    // Characters outside Latin-1 become '?', which the strict Base64 decoder rejects.
    const QByteArray b64 = head.toLatin1() + tail.toLatin1();
    auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return fail(QStringLiteral("invalid Base64"));
    const QByteArray& bytes = decoded.decoded;

    // Pure ASCII is already valid UTF-8, so the decoder only runs when some byte is 0x80 or above.
    const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(utf8(bytes));
        if (utf8.hasError()) return fail(QStringLiteral("invalid UTF-8"));
    }

    QJsonParseError err{};
    QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error == QJsonParseError::NoError) {
        d.value = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    } else {
        // A bare scalar is JSON too; the document parser only takes objects and arrays.
        const QJsonDocument wrapped = QJsonDocument::fromJson("[" + bytes + "]", &err);
        // The size check rejects text such as "1,2", which wraps to a valid two-element array.
        if (err.error != QJsonParseError::NoError || wrapped.array().size() != 1)
            return fail(QStringLiteral("invalid JSON"));
        d.value = wrapped.array().first();
    }
    d.status = Decoded::Status::Value;
    return d;
}

}  // namespace orvane
