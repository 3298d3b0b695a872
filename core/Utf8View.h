#pragma once

#include <string>
#include <string_view>

// A read-only view of UTF-8 text that accepts ordinary strings and UTF-8
// literals alike, so message texts written as u8"..." need no conversion at
// the call site.
class Utf8View {
public:
    Utf8View(const char* text) : view_(text ? std::string_view(text) : std::string_view()) {}
    Utf8View(const std::string& text) : view_(text) {}
    Utf8View(std::string_view text) : view_(text) {}
    Utf8View(const char8_t* text)
        : view_(text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view()) {}
    Utf8View(const std::u8string& text)
        : view_(reinterpret_cast<const char*>(text.data()), text.size()) {}
    Utf8View(std::u8string_view text)
        : view_(reinterpret_cast<const char*>(text.data()), text.size()) {}

    std::string_view view() const { return view_; }
    std::string str() const { return std::string(view_); }
    bool empty() const { return view_.empty(); }

private:
    std::string_view view_;
};
