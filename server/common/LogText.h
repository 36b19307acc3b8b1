#pragma once

#include <exception>
#include <string>

// Text the loopback services put in their logs.
namespace orvane::server {

// Request text as one printable line of at most `limit` bytes: control characters could forge log
// lines or reach the terminal as escapes.
inline std::string printable(const std::string& text, std::size_t limit = 2000) {
    std::string out = text.substr(0, limit);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

// What the exception being handled says; called inside a catch block.
inline std::string caughtText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return printable(e.what());
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace orvane::server
