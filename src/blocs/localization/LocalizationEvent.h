/*
 * Carries a language code, in any case, to LocalizationBloc.
 */
#pragma once

#include <QString>

namespace orvane {

struct SelectLanguage {
    QString code;
};

}  // namespace orvane
