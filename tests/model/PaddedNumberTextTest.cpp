#include "model/PaddedNumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <string>

namespace {

TEST(PaddedNumberText, FillsOnTheLeftUpToTheWidth) {
    const struct {
        int value;
        int width;
        char fill;
        const char* text;
    } ints[] = {
        {7, 2, '0', "07"},     {123, 2, '0', "123"}, {-5, 3, '0', "0-5"}, {5, 0, '0', "5"},
        {5, -4, '0', "5"},     {42, 6, ' ', "    42"}, {0, 3, '0', "000"},
        {std::numeric_limits<int>::min(), 2, '0', "-2147483648"},
    };
    for (const auto& c : ints) EXPECT_EQ(FormatPaddedInt(c.value, c.width, c.fill), c.text) << c.value << " " << c.width;

    const struct {
        double value;
        int width;
        const char* text;
    } doubles[] = {
        {2.5, 6, "0002.5"}, {1234567.0, 0, "1.23457e+06"}, {1234567.0, 12, "01.23457e+06"}, {0.1, 0, "0.1"},
        {-0.25, 6, "0-0.25"}, {3.0, 3, "003"}, {1e-5, 0, "1e-05"},
    };
    for (const auto& c : doubles) EXPECT_EQ(FormatPaddedDouble(c.value, c.width, '0'), c.text) << c.value;
}

TEST(PaddedNumberText, IgnoresTheGlobalLocale) {
    // A locale whose numbers group thousands and use a comma for decimals.
    struct Punct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Punct));
    const std::string integer = FormatPaddedInt(1234567, 9, '0');
    const std::string real = FormatPaddedDouble(1234.5, 8, '0');
    std::locale::global(previous);
    EXPECT_EQ(integer, "001234567");
    EXPECT_EQ(real, "001234.5");
}

}  // namespace
