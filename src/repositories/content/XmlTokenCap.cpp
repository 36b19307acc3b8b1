/*
 * Streams XML bytes through a filter that passes markup on but cuts overlong pieces, so a later
 * reader never sees huge text, values, names, tags, comments or CDATA. filter() settles the unit
 * width from the first two bytes, then feeds each unit to step(), a state machine in which
 * startLt() decides what a '<' opens. A piece is kept up to its limit and dropped to its end, but
 * its closing marks are still written. Only a declaration past its limit stops the filter. State
 * carries across calls, so input may arrive split anywhere.
 */
#include "XmlTokenCap.h"

#include <algorithm>
#include <cstring>

namespace orvane::xmltv {

namespace {

// Only the four XML whitespace units count; in a tag they end a name or attribute token.
bool isSpace(uint32_t u) {
    return u == ' ' || u == '\n' || u == '\r' || u == '\t';
}

// Entities are short: a reference that has not ended by then is not one.
constexpr size_t kEntityRoom = 12, kEntityMax = 32;

}  // namespace

// Rebuilds from the limits alone, so the detected width and byte order are forgotten too and the
// next filter() detects them again.
void XmlTokenCap::reset() {
    *this = XmlTokenCap(m_limits);
}

// Units the character starting with u takes, so a character is kept whole or not at all: a UTF-16
// high surrogate starts a pair, and a UTF-8 lead byte from 0xF0 starts four, from 0xE0 three, from
// 0xC0 two. With a text limit of 100 and 99 kept, lead 0xE2 needs 3, so the text is dropped from
// there.
size_t XmlTokenCap::charUnits(uint32_t u) const {
    if (m_width == 2) return u >= 0xD800 && u <= 0xDBFF ? 2 : 1;
    return u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : u >= 0xC0 ? 2 : 1;
}

// Trailing units skip the limit check, since their lead unit already made room for them.
bool XmlTokenCap::continuation(uint32_t u) const {
    if (m_width == 2) return u >= 0xDC00 && u <= 0xDFFF;
    return u >= 0x80 && u <= 0xBF;
}

// Writes a byte for width 1, else two bytes in the input's own byte order, so the output keeps the
// input's encoding.
void XmlTokenCap::emitUnit(uint32_t u, char*& out) const {
    if (m_width != 2) {
        *out++ = char(u);
    } else if (m_bigEndian) {
        *out++ = char(u >> 8);
        *out++ = char(u & 0xFF);
    } else {
        *out++ = char(u & 0xFF);
        *out++ = char(u >> 8);
    }
}

// Writes the filtered form of size input bytes to out and sets written to its byte count; returns
// false, leaving written unset, once a declaration runs past its limit.
bool XmlTokenCap::filter(const char* data, size_t size, char* out, size_t& written) {
    char* o = out;
    auto p = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* end = p + size;
    if (m_width == 0) {
        // The first two bytes tell UTF-16 (with or without its mark) from the rest.
        while (m_carried < 2 && p < end) m_carry[m_carried++] = *p++;
        // A first call with fewer than two bytes in all is read as single bytes.
        if (m_carried < 2) {
            m_width = 1;
        } else {
            const unsigned char a = m_carry[0], b = m_carry[1];
            // A byte-order mark, or '<' beside a zero byte, means UTF-16; 0xFE or 0 first means
            // big-endian, so bytes 00 3C read as the unit '<'.
            m_width = (a == 0xFE && b == 0xFF) || (a == 0 && b == '<') || (a == 0xFF && b == 0xFE) ||
                              (a == '<' && b == 0)
                          ? 2
                          : 1;
            m_bigEndian = a == 0xFE || a == 0;
        }
        const size_t carried = m_carried;
        m_carried = 0;
        // The bytes held for detection are content as well and go through step() first; in UTF-16
        // the mark itself passes on as text.
        if (m_width == 2) {
            const uint32_t u = m_bigEndian ? (uint32_t(m_carry[0]) << 8 | m_carry[1])
                                           : (uint32_t(m_carry[1]) << 8 | m_carry[0]);
            if (!step(u, o)) return false;
        } else {
            for (size_t i = 0; i < carried; ++i)
                if (!step(m_carry[i], o)) return false;
        }
    }
    if (m_width == 2) {
        // A byte left over from an odd-sized part waits in m_carry for its partner in the next
        // call.
        while (p < end) {
            m_carry[m_carried++] = *p++;
            if (m_carried < 2) continue;
            m_carried = 0;
            const uint32_t u = m_bigEndian ? (uint32_t(m_carry[0]) << 8 | m_carry[1])
                                           : (uint32_t(m_carry[1]) << 8 | m_carry[0]);
            if (!step(u, o)) return false;
        }
        written = size_t(o - out);
        return true;
    }
    // Only byte-wide input reaches this loop; UTF-16 units each went through step() above.
    while (p < end) {
        // Ordinary bytes of a text or a value go across in one copy, well inside the limit.
        if ((m_state == State::Text || m_state == State::Value) && !m_dropping && !m_inEntity &&
            m_len + 2 * kEntityRoom < m_limits.text) {
            // The 2*kEntityRoom margin keeps the bulk copy short of the limit, so the units where
            // the limit or a reference decides are left to step(); a text limit of 4096 with
            // nothing kept lets 4072 bytes across.
            const size_t room = m_limits.text - m_len - 2 * kEntityRoom;
            const unsigned char* limit = p + std::min(size_t(end - p), room);
            const unsigned char stop = m_state == State::Text ? '<' : static_cast<unsigned char>(m_quote);
            const unsigned char* q = p;
            while (q < limit && *q != stop && *q != '&') ++q;
            const size_t n = size_t(q - p);
            if (n > 0) {
                std::memcpy(o, p, n);
                o += n;
                m_len += n;
                if (m_state == State::Value) m_tagLen += n;
                p = q;
                continue;
            }
        }
        if (!step(*p++, o)) return false;
    }
    written = size_t(o - out);
    return true;
}

// Gathers the units after '<' in m_look until they tell a processing instruction, tag, comment,
// CDATA section or other declaration apart, then writes them and enters that state.
bool XmlTokenCap::startLt(uint32_t u, char*& o) {
    m_look.push_back(u);
    // True while the units seen are a prefix of word, so a partly read "<!--" or "<![CDATA[" keeps
    // waiting.
    const auto matches = [this](const char* word) {
        const size_t n = std::min(m_look.size(), std::strlen(word));
        for (size_t i = 0; i < n; ++i)
            if (m_look[i] != uint32_t(static_cast<unsigned char>(word[i]))) return false;
        return true;
    };
    const auto flush = [this, &o](size_t count) {
        for (size_t i = 0; i < count; ++i) emitUnit(m_look[i], o);
    };
    const auto enter = [this](State s) {
        m_state = s;
        m_len = 0;
        m_dropping = false;
        m_prev1 = m_prev2 = m_lastKept = 0;
    };
    if (m_look.size() == 2 && u == '?') {
        flush(2);
        m_look.clear();
        enter(State::Pi);
        return true;
    }
    if (m_look.size() == 2 && u != '!') {
        // A start or end tag: the unit after '<' is its first.
        flush(1);
        m_look.clear();
        enter(State::Tag);
        // m_tagLen counts the '<' already written; the unit that decided is then read again as the
        // tag's first.
        m_tagLen = 1;
        m_tokenLen = 0;
        m_tokenDropping = m_nameDone = m_tagDropping = m_sawSlash = false;
        m_dropQuote = 0;
        return step(u, o);
    }
    if (m_look.size() == 4 && matches("<!--")) {
        flush(4);
        m_look.clear();
        enter(State::Comment);
        return true;
    }
    if (m_look.size() == 9 && matches("<![CDATA[")) {
        flush(9);
        m_look.clear();
        enter(State::CData);
        return true;
    }
    if (matches("<!--") || matches("<![CDATA[")) return true;
    // Any other declaration; the last unit is read as part of it.
    flush(m_look.size() - 1);
    // For "<!D", "<!" is written, m_len becomes 2 and 'D' is read as the declaration's third unit.
    enter(State::Decl);
    m_len = m_look.size() - 1;
    m_quote = 0;
    m_depth = 0;
    m_look.clear();
    return step(u, o);
}

// Reads one unit in the current state and writes what is kept to o; returns false only when a
// declaration passes its limit.
bool XmlTokenCap::step(uint32_t u, char*& o) {
    // A text or a value: kept up to the limit, references whole, characters whole.
    const auto keep = [this, &o](uint32_t unit) {
        if (m_dropping) return;
        // A reference is kept whole: it needs kEntityRoom units of room to start, and one longer
        // than kEntityMax drops the rest of the text.
        if (m_inEntity) {
            if (++m_entityLen > kEntityMax) {
                m_dropping = true;
                return;
            }
            if (unit == ';') m_inEntity = false;
        } else if (unit == '&') {
            if (m_len + kEntityRoom > m_limits.text) {
                m_dropping = true;
                return;
            }
            m_inEntity = true;
            m_entityLen = 0;
        } else if (!continuation(unit) && m_len + charUnits(unit) > m_limits.text) {
            m_dropping = true;
            return;
        }
        emitUnit(unit, o);
        ++m_len;
        if (m_state == State::Value) ++m_tagLen;
    };
    const auto toText = [this] {
        m_state = State::Text;
        m_len = 0;
        m_dropping = m_inEntity = false;
    };
    switch (m_state) {
        case State::Text:
            if (u == '<') {
                m_inEntity = false;
                m_state = State::Lt;
                m_look.assign(1, u);
                return true;
            }
            keep(u);
            return true;
        case State::Lt:
            return startLt(u, o);
        case State::Value:
            // The matching quote ends the value and returns to the tag with a fresh token count.
            if (u == m_quote) {
                emitUnit(u, o);
                ++m_tagLen;
                m_state = State::Tag;
                m_tokenLen = 0;
                m_tokenDropping = false;
                return true;
            }
            keep(u);
            return true;
        case State::Tag:
            if (m_tagDropping) {
                // The attributes past the limit go; the tag still closes as it was written.
                if (m_dropQuote) {
                    if (u == m_dropQuote) m_dropQuote = 0;
                } else if (u == '"' || u == '\'') {
                    m_dropQuote = u;
                    m_sawSlash = false;
                } else if (u == '>') {
                    // m_sawSlash tells whether the last unit before '>' outside quotes was '/', so
                    // a cut "<a ... />" still closes itself.
                    if (m_sawSlash) emitUnit('/', o);
                    emitUnit('>', o);
                    toText();
                } else if (!isSpace(u)) {
                    m_sawSlash = u == '/';
                }
                return true;
            }
            if (u == '>') {
                emitUnit(u, o);
                toText();
                return true;
            }
            if (u == '"' || u == '\'') {
                emitUnit(u, o);
                ++m_tagLen;
                m_nameDone = true;
                m_quote = u;
                m_state = State::Value;
                m_len = 0;
                m_dropping = m_inEntity = false;
                return true;
            }
            if (isSpace(u) || u == '=' || u == '/') {
                // A separator ends a token; once the first token has ended, the element name is
                // done and later tokens are attributes.
                if (m_tokenLen > 0 || m_tokenDropping) m_nameDone = true;
                m_tokenLen = 0;
                m_tokenDropping = false;
                // A tag is only cut at a space after its name, so the name and every attribute
                // before it stay whole; that space is not written.
                if (isSpace(u) && m_nameDone && m_tagLen > m_limits.tag) {
                    m_tagDropping = true;
                    m_sawSlash = false;
                    m_dropQuote = 0;
                    return true;
                }
                emitUnit(u, o);
                ++m_tagLen;
                return true;
            }
            if (m_tokenDropping) return true;
            // A token past m_limits.name loses its remaining units, but the tag goes on.
            if (!continuation(u) && m_tokenLen + charUnits(u) > m_limits.name) {
                m_tokenDropping = true;
                return true;
            }
            emitUnit(u, o);
            ++m_tokenLen;
            ++m_tagLen;
            return true;
        case State::Comment:
        case State::CData:
        case State::Pi: {
            // "-->" and "]]>" end when the two units before '>' are the mark; "?>" ends a
            // processing instruction.
            const bool ends =
                u == '>' && (m_state == State::Pi
                                 ? m_prev1 == '?'
                                 : m_prev1 == m_prev2 && m_prev1 == (m_state == State::Comment ? '-' : ']'));
            m_prev2 = m_prev1;
            m_prev1 = u;
            if (ends) {
                // Whatever was dropped, the markup still ends as it was written.
                if (m_dropping) {
                    // The closing marks were dropped with the content, so they are written again.
                    if (m_state == State::Pi) {
                        emitUnit('?', o);
                    } else {
                        const uint32_t mark = m_state == State::Comment ? '-' : ']';
                        emitUnit(mark, o);
                        emitUnit(mark, o);
                    }
                }
                emitUnit('>', o);
                toText();
                return true;
            }
            if (m_dropping) return true;
            // A comment must not be cut next to a dash: "--" is not allowed inside one.
            const bool dash = m_state == State::Comment && (u == '-' || m_lastKept == '-');
            // Running past the limit while dashes continue means kept text never ends in '-', so
            // the rewritten "-->" cannot follow a kept dash.
            if (!continuation(u) && !dash && m_len + charUnits(u) > m_limits.text) {
                m_dropping = true;
                return true;
            }
            emitUnit(u, o);
            m_lastKept = u;
            ++m_len;
            return true;
        }
        case State::Decl:
            // A declaration is never cut: past m_limits.declaration the whole filter fails.
            if (++m_len > m_limits.declaration) return false;
            emitUnit(u, o);
            if (m_quote) {
                if (u == m_quote) m_quote = 0;
            } else if (u == '"' || u == '\'') {
                m_quote = u;
            } else if (u == '[') {
                ++m_depth;
            } else if (u == ']') {
                m_depth = std::max(0, m_depth - 1);
            } else if (u == '>' && m_depth == 0) {
                toText();
            }
            return true;
    }
    return true;
}

}  // namespace orvane::xmltv
