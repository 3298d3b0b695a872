#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// A text document (a script's source code) with two optional markers and a
// further word that travel with it when it is copied or set whole. Nothing
// but the text is written to files or shown.
class TextDocument {
public:
    TextDocument() = default;
    explicit TextDocument(std::string text) : text(std::move(text)) {}

    std::string text;
    std::optional<std::int64_t> firstMarker;
    std::optional<std::int64_t> secondMarker;
    std::int64_t extra = 0;

    // Text and both markers; the further word is not compared.
    bool operator==(const TextDocument& other) const {
        return text == other.text && firstMarker == other.firstMarker && secondMarker == other.secondMarker;
    }
};
