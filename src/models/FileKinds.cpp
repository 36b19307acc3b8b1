/*
 * Classifies a file by its name's extension, compared without regard to case.
 */
#include "FileKinds.h"

#include <QSet>

namespace orvane {

bool FileKinds::isSvgFile(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot at the start of the name or right after the slash is a hidden file, and no dot at all
    // gives -1; both fail.
    if (dot <= slash + 1) return false;
    return fileName.mid(dot).toLower() == QLatin1String(".svg");
}

bool FileKinds::isVideoFile(const QString& file) {
    static const QSet<QString> kinds = {"mp4",  "avi", "mov",   "wmv", "flv",  "m4a", "3gp",
                                        "mpeg", "mpg", "mjpeg", "ogg", "h263", "h264"};
    // With no dot the whole name is the piece, so a file named "mp4" counts.
    return kinds.contains(file.split(QLatin1Char('.')).last().toLower());
}

}  // namespace orvane
