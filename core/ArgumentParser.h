#pragma once

#include <map>
#include <string>
#include <vector>

// The parsed command line as a table from option name (exact text) to the
// values given for it, in order; an option may be present with no value.
class ArgumentParser {
public:
    void SetValues(const std::string& name, std::vector<std::string> values);
    bool HasOption(const std::string& name) const;
    // The option's values, or null when the option is absent.
    const std::vector<std::string>* GetValues(const std::string& name) const;

    // The first value trimmed of spaces (a blank value gives an empty text);
    // fallback when the option is absent or has no value.
    std::string GetValueOr(const std::string& name, const std::string& fallback) const;
    // The first value as an integer, 0 when unreadable; fallback when the
    // option is absent or has no value.
    int GetIntOr(const std::string& name, int fallback) const;

private:
    std::map<std::string, std::vector<std::string>> options_;
};
