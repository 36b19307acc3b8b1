#include "ProgramText.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>

namespace orvane {

QString ProgramText::guideText(const QString& text, bool plain) {
    if (plain) return text;
    return decodeBase64(text).value_or(text);
}

std::optional<QString> ProgramText::decodeBase64(const QString& text) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = utf8.decode(*decoded);
    if (utf8.hasError()) return std::nullopt;
    // A plain title such as "Film" is valid Base64 too; its bytes come out as control characters,
    // which no guide text holds, so the caller shows the text as it came.
    const bool control = std::any_of(out.cbegin(), out.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7f && u < 0xa0);
    });
    if (control) return std::nullopt;
    return out;
}

}  // namespace orvane
