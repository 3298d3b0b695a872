#include "model/PaddedNumberText.h"

#include <locale>
#include <sstream>

namespace {

template <class T>
std::string FormatPadded(T value, int width, char fill) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if (width > 0) {
        out.width(width);
        out.fill(fill);
    }
    out << value;
    return out.fail() ? std::string() : out.str();
}

}  // namespace

std::string FormatPaddedInt(int value, int width, char fill) { return FormatPadded(value, width, fill); }

std::string FormatPaddedDouble(double value, int width, char fill) { return FormatPadded(value, width, fill); }
