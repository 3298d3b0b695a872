#include "attributes/IssueText.h"

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        if (text[i] != '%' || i + 1 >= n || text[i + 1] < '0' || text[i + 1] > '9') {
            out += text[i++];
            continue;
        }
        std::size_t j = i + 1;
        std::size_t number = 0;
        while (j < n && text[j] >= '0' && text[j] <= '9') {
            if (number <= args.size()) number = number * 10 + static_cast<std::size_t>(text[j] - '0');
            ++j;
        }
        if (number >= 1 && number <= args.size()) {
            out += *(args.begin() + (number - 1));
        } else {
            out.append(text.substr(i, j - i));
        }
        i = j;
    }
    return out;
}
