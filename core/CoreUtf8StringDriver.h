#pragma once

#include "core/LocaleId.h"
#include "core/Utf8String.h"

#include <locale>

// Case mapping and collation in the user's locale (ICU through Boost.Locale).
// Equality and order compare base letters and accents but not letter case.
class CoreUtf8StringDriver : public Utf8String::Utf8StringDriver {
public:
    explicit CoreUtf8StringDriver(const LocaleId& id);

    std::string ToUpper(const std::string& text) const override;
    std::string ToLower(const std::string& text) const override;
    std::string ToCamelCase(const std::string& text, const std::string& separators) const override;
    bool IsEqual(const std::string& a, const std::string& b) const override;
    bool IsLess(const std::string& a, const std::string& b) const override;
    void Sort(std::vector<std::string>::iterator first, std::vector<std::string>::iterator last) const override;
    std::string Replace(const std::string& text, const std::string& search,
                        const std::string& replacement) const override;
    std::string RegexReplace(const std::string& text, const std::string& pattern,
                             const std::string& format) const override;

private:
    int Compare(const std::string& a, const std::string& b) const;

    std::locale locale_;
};
