#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane::xmltv {

// Sits in front of the XML parser and shortens every run the parser would otherwise hold whole
// (a text, an attribute value, a name, a comment, a tag of endless attributes), cutting at a
// character boundary, so that time and memory stay linear in the input whatever one token holds.
// Input within the limits passes through unchanged. Knows UTF-8, the single-byte encodings and
// UTF-16 (by its first two bytes).
class XmlTokenCap {
public:
    struct Limits {
        size_t text = 4096;          // units of one text, attribute value, comment, CDATA or PI
        size_t name = 1024;          // units of one element or attribute name
        size_t tag = 64 * 1024;      // a tag past this keeps the attributes it had
        size_t declaration = 65536;  // a DOCTYPE past this fails the document
    };

    XmlTokenCap() : m_limits(Limits()) {}
    explicit XmlTokenCap(Limits limits) : m_limits(limits) {}

    void reset();
    // Writes the capped form of the input to out, which must have room for size + kSlack bytes;
    // sets written. False when the document cannot be read within the limits.
    bool filter(const char* data, size_t size, char* out, size_t& written);

    static constexpr size_t kSlack = 16;

private:
    enum class State { Text, Lt, Tag, Value, Comment, CData, Pi, Decl };

    void emitUnit(uint32_t u, char*& out) const;
    bool step(uint32_t u, char*& out);
    size_t charUnits(uint32_t u) const;
    bool continuation(uint32_t u) const;
    bool startLt(uint32_t u, char*& out);

    Limits m_limits;
    int m_width = 0;  // 0 until known; 1 or 2 bytes a unit
    bool m_bigEndian = false;
    unsigned char m_carry[2] = {0, 0};
    size_t m_carried = 0;

    State m_state = State::Text;
    size_t m_len = 0;  // units of the current run that were kept
    bool m_dropping = false;
    bool m_inEntity = false;
    size_t m_entityLen = 0;
    // Tag
    size_t m_tagLen = 0;
    size_t m_tokenLen = 0;
    bool m_tokenDropping = false;
    bool m_nameDone = false;
    bool m_tagDropping = false;
    bool m_sawSlash = false;
    uint32_t m_quote = 0;
    uint32_t m_dropQuote = 0;
    // Comment, CDATA, PI, declaration
    uint32_t m_prev1 = 0, m_prev2 = 0;
    uint32_t m_lastKept = 0;
    int m_depth = 0;
    std::vector<uint32_t> m_look;  // after '<', until the kind of markup is known
};

}  // namespace orvane::xmltv
