#include "math/QuatText.h"

#include "core/StringUtils.h"
#include "core/TextValues.h"
#include "math/Quat.h"

#include <locale>
#include <ostream>
#include <sstream>
#include <vector>

std::string QuatToStringPrecise(const Quat& q, int precision) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if (precision > 0) {
        out.setf(std::ios::fixed, std::ios::floatfield);
        out.precision(precision);
    }
    QuatToString(q, out);
    if (out.fail()) return {};
    return out.str();
}

void QuatToString(const Quat& q, std::ostream& out) {
    out << '[' << q.x << ',' << q.y << ',' << q.z << ',' << q.w << ']';
}

Quat QuatFromString(std::string_view text, const Quat& fallback) {
    const std::string trimmed = TrimSpacesOr(text, "");
    if (trimmed.empty()) return fallback;
    std::vector<double> numbers;
    ParseNumberList(trimmed, ',', 0.0, numbers);
    const auto at = [&](std::size_t i, double missing) { return i < numbers.size() ? numbers[i] : missing; };
    return Quat(at(0, 0.0), at(1, 0.0), at(2, 0.0), at(3, 1.0));
}
