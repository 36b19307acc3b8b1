#pragma once

#include <QString>

namespace orvane {

// Which names stand behind the parental PIN.
class AdultContent {
public:
    // The lower-cased text holds "adult", "xxx" or "porn" anywhere.
    static bool isAdult(const QString& text);
};

}  // namespace orvane
