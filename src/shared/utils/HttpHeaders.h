#pragma once

#include <QLatin1StringView>
#include <QString>

#include <algorithm>

namespace orvane::http {

// What a request may carry from a playlist: a header name is a token, and a value holds no CR, LF
// or NUL, so no text from outside can add header lines of its own.
inline bool isHeaderName(const QString& name) {
    static const QLatin1StringView kSigns("!#$%&'*+-.^_`|~");
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               kSigns.contains(c);
    });
}

inline bool isHeaderValue(const QString& value) {
    return std::none_of(value.begin(), value.end(),
                        [](QChar c) { return c == u'\r' || c == u'\n' || c == QChar::Null; });
}

}  // namespace orvane::http
