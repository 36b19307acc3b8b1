#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orvane::panel {

// A long answer written piece by piece: a head, the items of one or more parts with a separator
// between consecutive items, and a tail. Items are only made when the reader asks for them.
class TextStream {
public:
    struct Part {
        int count = 0;
        std::function<void(std::string& out, int index)> item;
    };

    TextStream(std::string head, std::vector<Part> parts, std::string separator, std::string tail);

    // Appends at least `target` bytes unless the text ends first; false once everything is out.
    bool next(std::string& out, size_t target = 64 * 1024);
    // The whole text at once, for small answers and tests.
    std::string all();

private:
    std::string m_head;
    std::vector<Part> m_parts;
    std::string m_separator;
    std::string m_tail;
    size_t m_part = 0;
    int m_index = 0;
    bool m_started = false;
    bool m_wroteItem = false;
    bool m_finished = false;
};

}  // namespace orvane::panel
