/*
 * Ed25519 signing for tests through OpenSSL: the key comes from a raw 32-byte seed, publicKey
 * returns the raw 32-byte public key and sign a 64-byte signature over the whole message, and both
 * return an empty array if the key or a call failed.
 */
#pragma once

#include <QByteArray>

#include <openssl/evp.h>

#include <memory>

namespace orvane::test {

// Signs like the publisher does, with a fixed test seed (or the demo panel's seed).
class UpdateSigning {
public:
    // A seed of any length other than 32 bytes yields a null key; the default text is exactly 32
    // characters.
    explicit UpdateSigning(const QByteArray& seed = "orvane test update signing seed!")
        : m_key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                             reinterpret_cast<const unsigned char*>(seed.constData()),
                                             size_t(seed.size())),
                &EVP_PKEY_free) {}

    QByteArray publicKey() const {
        QByteArray raw(32, '\0');
        size_t size = size_t(raw.size());
        if (!m_key || EVP_PKEY_get_raw_public_key(m_key.get(), reinterpret_cast<unsigned char*>(raw.data()),
                                                  &size) != 1)
            return {};
        return raw;
    }
    QByteArray sign(const QByteArray& data) const {
        QByteArray out(64, '\0');
        size_t size = size_t(out.size());
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        // Ed25519 signs in one pass, so the digest argument is null and the whole message goes to
        // EVP_DigestSign at once.
        if (!m_key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, m_key.get()) != 1 ||
            EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &size,
                           reinterpret_cast<const unsigned char*>(data.constData()),
                           size_t(data.size())) != 1)
            return {};
        return out;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
};

}  // namespace orvane::test
