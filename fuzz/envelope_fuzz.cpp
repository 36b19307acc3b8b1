// Arbitrary text as an envelope of the account service, and as a payload to wrap in one. Decoding
// ends in a value, nothing or an error with a reason; a value that was decoded, wrapped again,
// decodes to itself; and any JSON text wrapped decodes to what it says.
#include "FuzzCheck.h"
#include "repositories/data_encode/DataEncodeRepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstring>

using namespace orvane;
using orvane::fuzz::check;

namespace {

const DataEncodeRepository& envelope() {
    static const DataEncodeRepository e;
    return e;
}

// JSON text of any value, scalars included.
QString jsonText(const QJsonValue& v) {
    if (v.isObject()) return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    if (v.isArray()) return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

void roundTrip(const QJsonValue& value) {
    const QString payload = jsonText(value);
    for (int i = 0; i < 3; ++i) {  // the filler and head length are random
        const auto d = envelope().customDecode(envelope().customEncode(payload));
        check(d.hasValue(), "a wrapped value does not decode");
        check(d.value == value, "a wrapped value decodes to something else");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks how the rest becomes text: UTF-8, or raw UTF-16 to reach characters
    // (lone surrogates among them) that no UTF-8 input gives.
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const qsizetype n = qsizetype(size - 1);
    QString text;
    if (data[0] & 1) {
        text.resize(n / 2);
        std::memcpy(text.data(), rest, size_t(n / 2) * 2);
    } else {
        text = QString::fromUtf8(rest, n);
    }

    const auto d = envelope().customDecode(text);
    using Status = DataEncodeRepository::Decoded::Status;
    check(d.status != Status::Error || !d.error.isEmpty(), "an error without a reason");
    check(d.status == Status::Error || d.error.isEmpty(), "a reason without an error");
    if (d.hasValue()) roundTrip(d.value);

    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error == QJsonParseError::NoError)
        roundTrip(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
    return 0;
}
