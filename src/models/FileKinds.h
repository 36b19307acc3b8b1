#pragma once

#include <QString>

namespace orvane {

// What a file name says about its content.
class FileKinds {
public:
    // The extension, lower-cased, is ".svg"; a leading dot names a hidden file, not an extension.
    static bool isSvgFile(const QString& fileName);
    // The last dot-separated piece, lower-cased, is a known video extension.
    static bool isVideoFile(const QString& file);
};

}  // namespace orvane
