#include "core/LocaleId.h"

std::string LocaleId::LanguageCodeText(std::int32_t code) {
    switch (code) {
        case 1: return "en";
        case 2: return "zh";
        case 3: return "vo";
        default: return {};
    }
}

std::string LocaleId::CountryCodeText(std::int32_t code) {
    switch (code) {
        case 1: return "CA";
        case 2: return "US";
        case 3: return "GB";
        case 4: return "CN";
        default: return {};
    }
}
