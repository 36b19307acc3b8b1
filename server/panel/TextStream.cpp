/*
 * Produces a long text in pieces: the head first, then items made on demand by each part's
 * callback, with the separator between any two items even across parts, then the tail.
 */
#include "TextStream.h"

namespace orvane::panel {

TextStream::TextStream(std::string head, std::vector<Part> parts, std::string separator, std::string tail)
    : m_head(std::move(head)),
      m_parts(std::move(parts)),
      m_separator(std::move(separator)),
      m_tail(std::move(tail)) {}

bool TextStream::next(std::string& out, size_t target) {
    if (m_finished) return false;
    const size_t start = out.size();
    if (!m_started) {
        out += m_head;
        m_started = true;
    }
    // The head counts towards the target, and the check comes before each item, so one call can
    // overrun the target by up to one item.
    while (out.size() - start < target) {
        while (m_part < m_parts.size() && m_index >= m_parts[m_part].count) {
            ++m_part;
            m_index = 0;
        }
        if (m_part == m_parts.size()) {
            out += m_tail;
            m_finished = true;
            break;
        }
        if (m_wroteItem) out += m_separator;
        m_parts[m_part].item(out, m_index++);
        m_wroteItem = true;
    }
    return true;
}

std::string TextStream::all() {
    std::string out;
    // The first call writes everything, tail included, and still returns true; the second call
    // returns false and ends the loop.
    while (next(out, size_t(-1) / 2)) {
    }
    return out;
}

}  // namespace orvane::panel
