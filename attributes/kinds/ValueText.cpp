#include "attributes/kinds/ValueText.h"

#include "core/TextValues.h"
#include "math/TimeRange.h"
#include "math/Vec3d.h"

#include <locale>
#include <sstream>
#include <vector>

namespace {

// A stream in the classic locale, switched to fixed notation with
// `precision` decimals when precision > 0.
std::ostringstream MakeStream(int precision) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if (precision > 0) {
        out.setf(std::ios::fixed, std::ios::floatfield);
        out.precision(precision);
    }
    return out;
}

std::string VectorText(const Vec3d& value, int precision) {
    std::ostringstream out = MakeStream(precision);
    out << '[' << value.x << ',' << value.y << ',' << value.z << ']';
    return out ? out.str() : std::string();
}

std::string RangeText(const TimeRange& value, int precision) {
    // The range writes its own text; the stream settings do not change it.
    std::ostringstream out = MakeStream(precision);
    out << value.ToString();
    return out ? out.str() : std::string();
}

}  // namespace

std::string DropNegativeZeroSign(std::string text) {
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    return text;
}

template <> std::string ToString<Vec3d>(const Vec3d& value) { return VectorText(value, 0); }

template <> std::string ToString<TimeRange>(const TimeRange& value) { return RangeText(value, 0); }

template <> std::string ToString<Vec3d>(const Vec3d& value, int precision) {
    return DropNegativeZeroSign(VectorText(value, precision));
}

template <> std::string ToString<TimeRange>(const TimeRange& value, int precision) {
    return DropNegativeZeroSign(RangeText(value, precision));
}

template <> Vec3d FromStringOr<Vec3d>(std::string_view text, const Vec3d& fallback) {
    const std::string trimmed = TrimSpacesOr(text, "");
    if (trimmed.empty()) return fallback;
    std::vector<double> numbers;
    ParseNumberList(trimmed, ',', 0.0, numbers);
    const auto component = [&](std::size_t i) { return i < numbers.size() ? numbers[i] : 0.0; };
    return {component(0), component(1), component(2)};
}

template <> TimeRange FromStringOr<TimeRange>(std::string_view text, const TimeRange& fallback) {
    const std::string trimmed = TrimSpacesOr(text, "");
    if (trimmed.empty()) return fallback;
    return TimeRange::FromString(trimmed, fallback);
}
