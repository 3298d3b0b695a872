#include "math/Color.h"

#include "core/EnumStringTable.h"
#include "core/LevelOfService.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"
#include "core/Utf8String.h"
#include "math/NamedColors.h"
#include "math/TextFormat.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr float N(int n) { return static_cast<float>(n) / 255.0f; }

struct NamedColor {
    int index;
    const char* name;
    Color color;
};

// The name table in its listed order; each name is its own key.
constexpr NamedColor kNamedColors[] = {
    {1, "amber", {1, N(191), 0, 1}},
    {2, "aqua", {0, 1, 1, 1}},
    {3, "azure", {0, N(127), 1, 1}},
    {4, "beige", {N(245), N(245), N(220), 1}},
    {5, "black", {0, 0, 0, 1}},
    {6, "blue", {0, 0, 1, 1}},
    {7, "brown", {N(139), N(69), N(19), 1}},
    {8, "chartreuse", {N(127), 1, 0, 1}},
    {9, "clear", {0, 0, 0, 0}},
    {0, "custom", {0, 0, 0, 1}},
    {10, "darkblue", {0, 0, 0.5f, 1}},
    {11, "darkgrey", {0.25f, 0.25f, 0.25f, 1}},
    {12, "darkgreen", {0, 0.5f, 0, 1}},
    {13, "darkred", {0.5f, 0, 0, 1}},
    {14, "grey", {0.5f, 0.5f, 0.5f, 1}},
    {15, "green", {0, 1, 0, 1}},
    {16, "ivory", {1, 1, N(240), 1}},
    {17, "lightgrey", {0.75f, 0.75f, 0.75f, 1}},
    {23, "magenta", {1, 0, 1, 1}},
    {22, "mint", {N(189), N(252), N(201), 1}},
    {24, "navy", {0, 0, 0.5f, 1}},
    {18, "olive", {N(107), N(142), N(35), 1}},
    {19, "orange", {1, 0.5f, 0, 1}},
    {20, "pink", {1, N(181), N(197), 1}},
    {21, "purple", {N(155), N(48), 1, 1}},
    {25, "red", {1, 0, 0, 1}},
    {26, "rose", {1, 0, N(127), 1}},
    {27, "salmon", {N(250), N(128), N(114), 1}},
    {28, "teal", {0, N(128), N(128), 1}},
    {29, "turquoise", {N(64), N(224), N(208), 1}},
    {30, "vermilion", {N(227), N(66), N(52), 1}},
    {31, "violet", {N(127), 0, 1, 1}},
    {32, "wheat", {N(245), N(222), N(179), 1}},
    {33, "white", {1, 1, 1, 1}},
    {34, "yellow", {1, 1, 0, 1}},
};

constexpr Color Named(int index) {
    for (const NamedColor& entry : kNamedColors) {
        if (entry.index == index) return entry.color;
    }
    return Color();
}

// One component as a byte, truncated; none for a component that does not
// truncate to a byte (below 0, from 256/255 up, or NaN): no name matches it.
std::optional<std::uint32_t> PackedByte(float component) {
    const float scaled = component * 255.0f;
    if (!(scaled >= 0.0f && scaled < 256.0f)) return std::nullopt;
    return static_cast<std::uint32_t>(scaled);
}

std::optional<std::uint32_t> Pack(const Color& c) {
    const auto r = PackedByte(c.r);
    const auto g = PackedByte(c.g);
    const auto b = PackedByte(c.b);
    const auto a = PackedByte(c.a);
    if (!r || !g || !b || !a) return std::nullopt;
    return *r << 24 | *g << 16 | *b << 8 | *a;
}

// Numbers beyond the float range become infinities instead of undefined casts.
float ToFloat(double v) {
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

void AppendHexByte(std::string& out, float component) {
    const double scaled = std::round(static_cast<double>(component) * 255.0);
    unsigned long long value = 0;
    if (scaled > 4294967295.0) {
        value = 4294967295ULL;
    } else if (scaled > 0) {
        value = static_cast<unsigned long long>(scaled);
    }
    char buffer[24];
    std::snprintf(buffer, sizeof(buffer), "%02llX", value);
    out += buffer;
}

}  // namespace

Color::Color(int grade) {
    const std::array<float, 4> rgba = LevelOfService::GetGradeColor(grade);
    r = rgba[0];
    g = rgba[1];
    b = rgba[2];
    a = rgba[3];
}

Color::Color(int standard, float density) : Color(LevelOfService::GetGrade(standard, density)) {}

Color Color::Amber() { return Named(1); }
Color Color::Aqua() { return Named(2); }
Color Color::Azure() { return Named(3); }
Color Color::Beige() { return Named(4); }
Color Color::Black() { return Named(5); }
Color Color::Blue() { return Named(6); }
Color Color::Brown() { return Named(7); }
Color Color::Chartreuse() { return Named(8); }
Color Color::Clear() { return Named(9); }
Color Color::DarkBlue() { return Named(10); }
Color Color::DarkGrey() { return Named(11); }
Color Color::DarkGreen() { return Named(12); }
Color Color::DarkRed() { return Named(13); }
Color Color::Grey() { return Named(14); }
Color Color::Green() { return Named(15); }
Color Color::Ivory() { return Named(16); }
Color Color::LightGrey() { return Named(17); }
Color Color::Olive() { return Named(18); }
Color Color::Orange() { return Named(19); }
Color Color::Pink() { return Named(20); }
Color Color::Purple() { return Named(21); }
Color Color::Mint() { return Named(22); }
Color Color::Magenta() { return Named(23); }
Color Color::Navy() { return Named(24); }
Color Color::Red() { return Named(25); }
Color Color::Rose() { return Named(26); }
Color Color::Salmon() { return Named(27); }
Color Color::Teal() { return Named(28); }
Color Color::Turquoise() { return Named(29); }
Color Color::Vermilion() { return Named(30); }
Color Color::Violet() { return Named(31); }
Color Color::Wheat() { return Named(32); }
Color Color::White() { return Named(33); }
Color Color::Yellow() { return Named(34); }

const std::map<int, Color>& GetNamedColorsByIndex() {
    static const std::map<int, Color> byIndex = [] {
        std::map<int, Color> map;
        for (const NamedColor& entry : kNamedColors) map.emplace(entry.index, entry.color);
        return map;
    }();
    return byIndex;
}

const std::unordered_map<std::uint32_t, int>& GetNamedColorIndicesByValue() {
    static const std::unordered_map<std::uint32_t, int> byValue = [] {
        std::unordered_map<std::uint32_t, int> map;
        // Ascending index, later entries replacing earlier ones.
        for (const auto& [index, color] : GetNamedColorsByIndex()) {
            if (const auto key = Pack(color)) map[*key] = index;
        }
        return map;
    }();
    return byValue;
}

int Color::GetNamedColorIndex(std::string_view name) {
    const std::string key = RemoveCharacter(Utf8String::ToLower(name), ' ');
    const EnumStringTable& table = GetColorNameTable();
    if (table.HasKey(key)) return table.GetValue(key);
    if (key == "gray") return 14;
    if (key == "darkgray") return 11;
    if (key == "lightgray" || key == "silver") return 17;
    if (key == "cyan") return 2;
    return 0;
}

Color Color::GetNamedColor(int index) {
    const auto& byIndex = GetNamedColorsByIndex();
    const auto it = byIndex.find(index);
    return it == byIndex.end() ? Color() : it->second;
}

Color Color::FromName(std::string_view name) { return GetNamedColor(GetNamedColorIndex(name)); }

int Color::GetNamedColorIndexOf(const Color& color) {
    const auto key = Pack(color);
    if (!key) return 0;
    const auto& byValue = GetNamedColorIndicesByValue();
    auto it = byValue.find(*key);
    if (it == byValue.end()) it = byValue.find(*key | 0xFFu);
    return it == byValue.end() ? 0 : it->second;
}

std::string Color::GetNamedColorName(int index) { return GetColorNameTable().GetKey(index); }

const EnumStringTable& GetColorNameTable() {
    static const EnumStringTable table = [] {
        EnumStringTable t;
        for (const NamedColor& entry : kNamedColors) t.Add(entry.index, entry.name);
        t.SetDefaultValue(0);
        return t;
    }();
    return table;
}

std::string Color::GetName() const { return GetNamedColorName(GetNamedColorIndexOf(*this)); }

bool Color::IsHexText(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return false;
    const std::size_t digits = text.find_first_not_of('#');
    if (digits == 0) return false;
    if (digits == std::string_view::npos) return true;
    return text.find_first_not_of("1234567890abcdefABCDEF", digits) == std::string_view::npos;
}

Color Color::FromHexText(std::string_view text) {
    const std::string trimmed = TrimSpacesOr(text, "");
    if (!IsHexText(trimmed)) return Color();
    const std::size_t first = trimmed.find_first_not_of('#');
    const std::string_view digits =
        first == std::string::npos ? std::string_view() : std::string_view(trimmed).substr(first);
    std::vector<float> bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<float>(HexDigit(digits[i]) * 16 + HexDigit(digits[i + 1])) / 255.0f);
    }
    const auto byte = [&](std::size_t k) { return k < bytes.size() ? bytes[k] : 0.0f; };
    return Color(byte(0), byte(1), byte(2), bytes.size() >= 4 ? bytes[3] : 1.0f);
}

std::string Color::ToHexText() const {
    std::string out = "#";
    AppendHexByte(out, r);
    AppendHexByte(out, g);
    AppendHexByte(out, b);
    return out;
}

std::string Color::ToHexTextWithAlpha() const {
    std::string out = ToHexText();
    AppendHexByte(out, a);
    return out;
}

std::string RemoveCharacter(std::string_view text, char c) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        if (ch != c) out += ch;
    }
    return out;
}

std::string ColorToListText(const Color& color, int decimals) {
    return "[" + ToStringFixed(color.r, decimals) + "," + ToStringFixed(color.g, decimals) + "," +
           ToStringFixed(color.b, decimals) + "," + ToStringFixed(color.a, decimals) + "]";
}

Color ColorFromListText(std::string_view text, const Color& fallback) {
    const std::string trimmed = TrimSpacesOr(text, "");
    if (trimmed.empty()) return fallback;
    std::vector<double> values;
    ParseNumberList(trimmed, ',', 0.0, values);
    const auto value = [&](std::size_t i, double missing) {
        return ToFloat(i < values.size() ? values[i] : missing);
    };
    return Color(value(0, 0), value(1, 0), value(2, 0), value(3, 1));
}
