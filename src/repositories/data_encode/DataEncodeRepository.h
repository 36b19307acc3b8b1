#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace orvane {

// The scrambled envelope that carries JSON to and from the account service: Base64 of the
// payload with random filler spliced in and two marker characters at the end.
class DataEncodeRepository {
public:
    struct Decoded {
        enum class Status { Value, Nothing, Error };
        Status status = Status::Nothing;
        QJsonValue value;
        QString error;

        bool hasValue() const { return status == Status::Value; }
    };

    // Uses the configured ENVELOPE_ALPHABET (AppConfig).
    DataEncodeRepository();
    explicit DataEncodeRepository(QString alphabet);

    // Empty when the alphabet is usable, else why not: 62 distinct ASCII letters and digits.
    static QString validateAlphabet(const QString& alphabet);

    const QString& alphabet() const { return m_alphabet; }

    QString customEncode(const QString& payload) const;
    QString randomString(int count) const;
    Decoded customDecode(const QString& envelope) const;

private:
    int position(QChar c) const;

    QString m_alphabet;
    int m_index[128];
};

}  // namespace orvane
