#include "core/CoreUtf8StringDriver.h"

#include "core/CoreTranslatorDriver.h"

#include <boost/locale/collator.hpp>
#include <boost/locale/conversion.hpp>

#include <algorithm>

CoreUtf8StringDriver::CoreUtf8StringDriver(const LocaleId& id) : locale_(CreateTranslationLocale(id)) {}

std::string CoreUtf8StringDriver::ToUpper(const std::string& text) const {
    return boost::locale::to_upper(text, locale_);
}

std::string CoreUtf8StringDriver::ToLower(const std::string& text) const {
    return boost::locale::to_lower(text, locale_);
}

std::string CoreUtf8StringDriver::ToCamelCase(const std::string& text, const std::string& separators) const {
    const char separator = separators.empty() ? '\0' : separators.front();
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        if (!piece.empty()) {
            const auto k = std::min<std::size_t>(static_cast<std::size_t>(Utf8String::GetCharSize(piece.data())),
                                                 piece.size());
            out += boost::locale::to_upper(piece.substr(0, k), locale_);
            out += boost::locale::to_lower(piece.substr(k), locale_);
        }
        start = end + 1;
    }
    return out;
}

int CoreUtf8StringDriver::Compare(const std::string& a, const std::string& b) const {
    const auto& collator = std::use_facet<boost::locale::collator<char>>(locale_);
    return collator.compare(boost::locale::collator_base::secondary, a, b);
}

bool CoreUtf8StringDriver::IsEqual(const std::string& a, const std::string& b) const { return Compare(a, b) == 0; }

bool CoreUtf8StringDriver::IsLess(const std::string& a, const std::string& b) const { return Compare(a, b) < 0; }

void CoreUtf8StringDriver::Sort(std::vector<std::string>::iterator first,
                                std::vector<std::string>::iterator last) const {
    std::sort(first, last, [this](const std::string& a, const std::string& b) { return Compare(a, b) < 0; });
}

std::string CoreUtf8StringDriver::Replace(const std::string& text, const std::string& search,
                                          const std::string& replacement) const {
    return Utf8String::BuiltInReplace(text, search, replacement);
}

std::string CoreUtf8StringDriver::RegexReplace(const std::string& text, const std::string& pattern,
                                               const std::string& format) const {
    return Utf8String::BuiltInRegexReplace(text, pattern, format);
}
