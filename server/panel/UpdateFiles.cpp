/*
 * Builds the demo update files at start-up. An Ed25519 key is made from the fixed seed, the
 * installer text is signed with it, the tampered text is given that same signature, and the raw
 * public key is published in Base64.
 */
#include "UpdateFiles.h"

#include <openssl/evp.h>

#include <memory>

namespace orvane::panel {

namespace {

// The demo signing key's seed. It signs only the demo installer; the player trusts it only when
// the demo's own settings carry its public key.
constexpr unsigned char kDemoSeed[32] = {'o', 'r', 'v', 'a', 'n', 'e', ' ', 'd', 'e', 'm', 'o',
                                         ' ', 'u', 'p', 'd', 'a', 't', 'e', ' ', 's', 'i', 'g',
                                         'n', 'i', 'n', 'g', ' ', 's', 'e', 'e', 'd', '!'};

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

std::string sign(EVP_PKEY* key, const std::string& data) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 signatures are 64 bytes; size goes in as the buffer length and comes back as the
    // number of bytes written. Ed25519 signs in one pass with no digest, hence the null digest and
    // the one-shot call; any failure gives an empty string.
    size_t size = 64;
    std::string out(size, '\0');
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &size,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
        return {};
    out.resize(size);
    return out;
}

std::string base64(const std::string& bytes) {
    // EVP_EncodeBlock writes four characters per three bytes plus a terminating NUL; n does not
    // count the NUL, so the resize trims it. A 32-byte key gives 44 characters.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(size_t(n));
    return out;
}

}  // namespace

UpdateFiles UpdateFiles::make() {
    UpdateFiles f;
    f.installer = "#!/bin/sh\n# The demo update: nothing to install.\nexit 0\n";
    f.tampered = "#!/bin/sh\n# The demo update: nothing to install.\necho changed on the way\nexit 0\n";
    Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, kDemoSeed, sizeof kDemoSeed),
            &EVP_PKEY_free);
    // Without a key, both scripts are still returned, with empty signatures and no public key.
    if (!key) return f;
    f.installerSignature = sign(key.get(), f.installer);
    // The tampered copy carries the genuine signature, so it never verifies.
    f.tamperedSignature = f.installerSignature;
    std::string raw(32, '\0');
    size_t size = raw.size();
    if (EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(raw.data()), &size) == 1)
        f.publicKeyBase64 = base64(raw);
    return f;
}

}  // namespace orvane::panel
