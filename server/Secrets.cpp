/*
 * Draws random bytes from OpenSSL and turns them into session tokens, eight-symbol device keys,
 * hash-derived MAC addresses and salted PBKDF2 PIN hashes, and compares texts with CRYPTO_memcmp.
 * Every random value goes through randomBytes, which throws instead of returning unfilled output,
 * so token, deviceKey and pinHash throw when OpenSSL's generator fails. None of the functions
 * keeps state between calls.
 */
#include "Secrets.h"

#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace orvane::backend {

namespace {

// A PIN has few possible values, so the stretching only slows a guesser down; the salt keeps equal PINs
// apart.
constexpr int PIN_ITERATIONS = 100000;
constexpr int PIN_SALT_BYTES = 16;

// Stretches the PIN's UTF-8 bytes with HMAC-SHA-256 into a 32-byte result; a failing OpenSSL call
// throws rather than letting the zeroed buffer stand in for a hash.
QByteArray pbkdf2(const QString& pin, const QByteArray& salt, int iterations) {
    const QByteArray utf8 = pin.toUtf8();
    QByteArray out(32, '\0');
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), int(out.size()),
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

}  // namespace

QByteArray Secrets::randomBytes(int count) {
    QByteArray out(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1)
        throw std::runtime_error("no random bytes available");
    return out;
}

QString Secrets::token(int bytes) {
    // With the default 32 bytes the Base64url text is 43 characters long, because the trailing '='
    // padding is dropped.
    return QString::fromLatin1(
        randomBytes(bytes).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString Secrets::deviceKey() {
    static constexpr char symbols[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    constexpr int count = sizeof(symbols) - 1;
    // Bytes at or above the largest multiple of `count` are dropped so every symbol is equally likely.
    constexpr int limit = 256 - 256 % count;
    QString key;
    // Batches of 16 bytes are drawn until eight symbols are kept; the size check inside the loop
    // stops a batch from adding a ninth.
    while (key.size() < 8) {
        for (char b : randomBytes(16)) {
            const int v = static_cast<unsigned char>(b);
            if (v < limit && key.size() < 8) key.append(QLatin1Char(symbols[v % count]));
        }
    }
    return key;
}

QString Secrets::derivedMac(const QString& deviceId, int attempt) {
    QByteArray input = deviceId.toUtf8();
    // Attempt 0 hashes the id alone; attempt 2 hashes the id followed by "#2", which yields an
    // unrelated address.
    if (attempt > 0) input += '#' + QByteArray::number(attempt);
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(input.constData()), size_t(input.size()), digest);
    // Sets the locally administered bit and clears the multicast bit of the first octet; for
    // example 0x11 becomes 0x12.
    digest[0] = (digest[0] | 0x02) & ~0x01;
    QStringList octets;
    for (int i = 0; i < 6; ++i)
        octets << QStringLiteral("%1").arg(digest[i], 2, 16, QLatin1Char('0')).toUpper();
    return octets.join(u':');
}

QString Secrets::pinHash(const QString& pin) {
    // A fresh salt on every call means hashing the same PIN twice gives two different strings.
    const QByteArray salt = randomBytes(PIN_SALT_BYTES);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(PIN_ITERATIONS)
        .arg(QString::fromLatin1(salt.toHex()),
             QString::fromLatin1(pbkdf2(pin, salt, PIN_ITERATIONS).toHex()));
}

bool Secrets::equal(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    // Texts of different UTF-8 length return at once; only texts of equal length reach the
    // constant-time compare.
    if (x.size() != y.size()) return false;
    return CRYPTO_memcmp(x.constData(), y.constData(), size_t(x.size())) == 0;
}

}  // namespace orvane::backend
