/*
 * Flags a text as adult by a case-insensitive substring match against three words.
 */
#include "AdultContent.h"

namespace orvane {

bool AdultContent::isAdult(const QString& text) {
    const QString t = text.toLower();
    return t.contains(QLatin1String("adult")) || t.contains(QLatin1String("xxx")) ||
           t.contains(QLatin1String("porn"));
}

}  // namespace orvane
