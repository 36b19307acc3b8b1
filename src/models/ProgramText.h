#pragma once

#include <QString>

#include <optional>

namespace orvane {

// The texts of a guide entry as shown: panel guides send them in Base64, XMLTV guides plain.
class ProgramText {
public:
    // Nothing when the text is not Base64 or the bytes are not UTF-8.
    static std::optional<QString> decodeBase64(const QString& text);
    // A guide text as shown: plain is true for XMLTV guides.
    static QString guideText(const QString& text, bool plain);
};

}  // namespace orvane
