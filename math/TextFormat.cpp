#include "math/TextFormat.h"

#include <sstream>

std::string ToStringFixed(double value, int decimals) {
    std::ostringstream out;
    if (decimals > 0) {
        out.setf(std::ios::fixed, std::ios::floatfield);
        out.precision(decimals);
    }
    out << value;
    if (!out) return {};
    std::string text = out.str();
    if (!text.empty() && text[0] == '-' &&
        text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}
