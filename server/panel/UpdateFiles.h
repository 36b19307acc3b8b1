#pragma once

#include <string>

namespace orvane::panel {

// A stand-in for the publisher's download site: a tiny installer (a shell script that exits 0)
// signed with the demo key, and a tampered copy served with the genuine one's signature.
struct UpdateFiles {
    std::string installer;
    std::string installerSignature;  // 64 raw Ed25519 bytes
    std::string tampered;
    std::string tamperedSignature;
    std::string publicKeyBase64;

    // Signs at start-up with the fixed demo seed; empty signatures when signing fails.
    static UpdateFiles make();
};

}  // namespace orvane::panel
