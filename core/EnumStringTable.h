#pragma once

#include "core/Utf8View.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One enumeration's table: each value (an int) has an XML key, the stable
// text written to project files, and an English display text, translated only
// when shown. Unlisted values and keys answer the table's defaults, so no
// lookup fails. Tables are filled once and only read afterwards; lookups may
// then run on any thread.
class EnumStringTable {
public:
    EnumStringTable();

    // Adds an entry whose key and display text are both text.
    void Add(int value, Utf8View text);
    // Adds an entry. A value added again keeps both entries in the lists while
    // the lookups answer the later key and display text; both keys map to it.
    void AddWithDisplayName(int value, Utf8View key, Utf8View displayText);

    // Sets the default value and takes over the key and display text of that
    // value unless they were set before. Only entries already listed count, so
    // fill the table first.
    void SetDefaultValue(int value);
    // Sets the default key and takes over the value and display text of that
    // key unless they were set before.
    void SetDefaultKey(Utf8View key);
    // Sets the default display text alone; a later SetDefaultValue or
    // SetDefaultKey keeps it.
    void SetDefaultDisplayText(Utf8View displayText);
    void SetContext(Utf8View context);

    // The key of value, else the default key.
    const std::string& GetKey(int value) const;
    // The English display text of value, else the default display text.
    const std::string& GetDisplayText(int value) const;
    // The display text translated in the table's context.
    std::string GetDisplayName(int value) const;
    // The value of key (exact, case-sensitive match), else the default value.
    int GetValue(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    // The entries in order of addition; the three lists run in parallel.
    const std::vector<int>& GetValues() const { return values_; }
    const std::vector<std::string>& GetKeys() const { return keys_; }
    const std::vector<std::string>& GetDisplayTexts() const { return displayTexts_; }

private:
    // Lets the key map be searched with a string_view without building a string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    std::vector<int> values_;
    std::vector<std::string> keys_;
    std::vector<std::string> displayTexts_;
    std::unordered_map<int, std::string> keyByValue_;
    std::unordered_map<int, std::string> displayTextByValue_;
    std::unordered_map<std::string, int, KeyHash, std::equal_to<>> valueByKey_;
    bool defaultValueSet_ = false;
    bool defaultKeySet_ = false;
    bool defaultDisplayTextSet_ = false;
    int defaultValue_ = -1;
    std::string defaultKey_;
    std::string defaultDisplayText_;
    std::string context_;
};
