#pragma once

#include <QByteArray>
#include <QString>

namespace orvane::backend {

// Random values and one-way hashes; all randomness comes from OpenSSL's CSPRNG.
class Secrets {
public:
    static QByteArray randomBytes(int count);
    // URL- and cookie-safe token of `bytes` random bytes.
    static QString token(int bytes = 32);
    // Eight characters without look-alikes (0/O, 1/I/L), easy to read off a television.
    static QString deviceKey();
    // A locally administered unicast address made from a hash of the id; `attempt` varies it on a clash.
    static QString derivedMac(const QString& deviceId, int attempt);

    // "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" with a fresh salt.
    static QString pinHash(const QString& pin);

    // Comparison whose time does not depend on where the texts differ.
    static bool equal(const QString& a, const QString& b);
};

}  // namespace orvane::backend
