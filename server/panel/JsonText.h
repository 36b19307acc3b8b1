#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::panel {

// Appends JSON text by hand: the big lists are written entry by entry, far faster than a DOM.
class JsonText {
public:
    explicit JsonText(std::string& out) : m_out(out) {}

    JsonText& raw(std::string_view text) {
        m_out.append(text);
        return *this;
    }

    JsonText& str(std::string_view text) {
        m_out.push_back('"');
        for (const char c : text) {
            switch (c) {
                case '"':
                    m_out.append("\\\"");
                    break;
                case '\\':
                    m_out.append("\\\\");
                    break;
                case '\n':
                    m_out.append("\\n");
                    break;
                case '\r':
                    m_out.append("\\r");
                    break;
                case '\t':
                    m_out.append("\\t");
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        static constexpr char hex[] = "0123456789abcdef";
                        m_out.append("\\u00");
                        m_out.push_back(hex[(c >> 4) & 0xF]);
                        m_out.push_back(hex[c & 0xF]);
                    } else {
                        m_out.push_back(c);
                    }
            }
        }
        m_out.push_back('"');
        return *this;
    }

    JsonText& num(int64_t value) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, value);
        m_out.append(buf, r.ptr);
        return *this;
    }

    // A whole number as JSON text, the way many panels quote their numbers.
    JsonText& numText(int64_t value) {
        m_out.push_back('"');
        num(value);
        m_out.push_back('"');
        return *this;
    }

    // Tenths as a decimal with one digit, e.g. 74 -> 7.4 (always with the digit, so 7.0 stays real).
    JsonText& tenths(int value) {
        num(value / 10);
        m_out.push_back('.');
        m_out.push_back(char('0' + value % 10));
        return *this;
    }

    JsonText& key(std::string_view name) {
        m_out.push_back('"');
        m_out.append(name);
        m_out.append("\":");
        return *this;
    }

    // ,"name":  — for every key after the first in an object.
    JsonText& next(std::string_view name) {
        m_out.push_back(',');
        return key(name);
    }

private:
    std::string& m_out;
};

}  // namespace orvane::panel
