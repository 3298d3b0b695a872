#pragma once

#include <memory>
#include <string>
#include <string_view>

// An RGBA colour of four floats, nominally 0 to 1 and never clamped here.
// The default is opaque black. A plain value: 16 bytes, trivially copyable.
class Color {
public:
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // The colour of a level-of-service grade (0 to 5 for "A" to "F": blue,
    // cyan, green, yellow, orange, red); opaque black for any other number.
    explicit Color(int grade);
    // The colour of the grade that the density (persons per square metre)
    // has under the level-of-service standard.
    explicit Color(int standard, float density);

    // A heap copy owned by the caller.
    std::unique_ptr<Color> Clone() const { return std::make_unique<Color>(*this); }

    bool operator==(const Color& other) const = default;

    // The named colours.
    static Color Amber();
    static Color Aqua();
    static Color Azure();
    static Color Beige();
    static Color Black();
    static Color Blue();
    static Color Brown();
    static Color Chartreuse();
    static Color Clear();
    static Color DarkBlue();
    static Color DarkGrey();
    static Color DarkGreen();
    static Color DarkRed();
    static Color Grey();
    static Color Green();
    static Color Ivory();
    static Color LightGrey();
    static Color Magenta();
    static Color Mint();
    static Color Navy();
    static Color Olive();
    static Color Orange();
    static Color Pink();
    static Color Purple();
    static Color Red();
    static Color Rose();
    static Color Salmon();
    static Color Teal();
    static Color Turquoise();
    static Color Vermilion();
    static Color Violet();
    static Color Wheat();
    static Color White();
    static Color Yellow();

    // The index a name denotes, case and blanks ignored ("Light Grey",
    // "lightgray" and "SILVER" are one colour); 0 when it names none. Index 0
    // is "custom", which callers take as no name.
    static int GetNamedColorIndex(std::string_view name);
    // Opaque black for an index the table does not list.
    static Color GetNamedColor(int index);
    // Black for a text that names no colour.
    static Color FromName(std::string_view name);
    // The index whose 8-bit value (components truncated) matches the colour,
    // trying again at full opacity; 0 when none does, or when a component
    // does not truncate to a byte (below 0, from 256/255 up, or NaN).
    static int GetNamedColorIndexOf(const Color& color);
    static std::string GetNamedColorName(int index);
    // "custom" for a colour without a name.
    std::string GetName() const;

    // "#" and six or eight hexadecimal digits (extra leading "#" allowed
    // within the length).
    static bool IsHexText(std::string_view text);
    // Opaque black for text that is not hexadecimal colour text.
    static Color FromHexText(std::string_view text);
    // "#RRGGBB" / "#RRGGBBAA", each component * 255 rounded half away from
    // zero; a component above 1 gives more digits, one below 0 (or NaN) gives 00.
    std::string ToHexText() const;
    std::string ToHexTextWithAlpha() const;

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

class EnumStringTable;

// Index <-> name of the named colours; each name is its own key; an unlisted
// index is "custom".
const EnumStringTable& GetColorNameTable();

// A copy of text with every occurrence of c removed.
std::string RemoveCharacter(std::string_view text, char c);

// "[r,g,b,a]", each component fixed-point with that many decimals (a
// negative zero loses its sign).
std::string ColorToListText(const Color& color, int decimals);
// A list of up to four numbers; red, green and blue default to 0 and alpha to
// 1; blank text gives fallback.
Color ColorFromListText(std::string_view text, const Color& fallback);
