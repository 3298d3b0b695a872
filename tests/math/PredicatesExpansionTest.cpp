#include "math/Predicates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pp = px::predicates;

namespace {

using Int = __int128;
using Expansion = std::vector<double>;

// Every test value below is a whole number under 2^126, so an expansion's
// exact value fits a 128-bit integer.
Int toInt(double x)
{
    EXPECT_EQ(x, std::trunc(x));
    EXPECT_LT(std::fabs(x), 0x1p126);
    return static_cast<Int>(x);
}

Int valueOf(const double* e, int len)
{
    Int sum = 0;
    for (int i = 0; i < len; i++)
        sum += toInt(e[i]);
    return sum;
}

Int valueOf(const Expansion& e) { return valueOf(e.data(), static_cast<int>(e.size())); }

int lowestBit(double x)
{
    Int v = toInt(x);
    if (v < 0)
        v = -v;
    int bit = 0;
    while ((v & 1) == 0) {
        v >>= 1;
        bit++;
    }
    return bit;
}

int highestBit(double x) { return std::ilogb(x); }

// Components ordered by magnitude and non-overlapping: the highest bit of each
// nonzero component lies below the lowest bit of the next nonzero one.
// Zero components are allowed only where allowZeros says so.
::testing::AssertionResult isExpansion(const double* h, int len, bool allowZeros)
{
    if (len < 1)
        return ::testing::AssertionFailure() << "empty result";
    double prev = 0.0;
    for (int i = 0; i < len; i++) {
        if (h[i] == 0.0) {
            if (!allowZeros && len > 1)
                return ::testing::AssertionFailure() << "zero component at " << i << " of " << len;
            continue;
        }
        if (prev != 0.0 && highestBit(prev) >= lowestBit(h[i]))
            return ::testing::AssertionFailure()
                   << "components " << prev << " and " << h[i] << " overlap or are out of order";
        prev = h[i];
    }
    return ::testing::AssertionSuccess();
}

std::string str(Int v)
{
    if (v == 0)
        return "0";
    const bool neg = v < 0;
    std::string s;
    while (v != 0) {
        const int digit = static_cast<int>(v % 10);
        s.insert(s.begin(), static_cast<char>('0' + (digit < 0 ? -digit : digit)));
        v /= 10;
    }
    return neg ? "-" + s : s;
}

// A random valid expansion of up to maxLen components built from whole
// numbers of up to 53 bits shifted left by up to maxShift bits.
Expansion randomExpansion(std::mt19937_64& rng, int maxLen, int maxShift)
{
    std::uniform_int_distribution<int> lenDist(1, maxLen);
    std::uniform_int_distribution<int> shiftDist(0, maxShift);
    std::uniform_int_distribution<std::int64_t> mantDist(-(std::int64_t{1} << 53) + 1,
                                                         (std::int64_t{1} << 53) - 1);
    Expansion e{std::ldexp(static_cast<double>(mantDist(rng)), shiftDist(rng))};
    const int len = lenDist(rng);
    for (int i = 1; i < len; i++) {
        Expansion h(e.size() + 1);
        const double b = std::ldexp(static_cast<double>(mantDist(rng)), shiftDist(rng));
        const int hlen = pp::grow_expansion_zeroelim(static_cast<int>(e.size()), e.data(), b, h.data());
        h.resize(static_cast<std::size_t>(hlen));
        e = h;
    }
    return e;
}

Expansion negated(Expansion e)
{
    for (double& c : e)
        c = -c;
    return e;
}

using SumFn = int (*)(int, const double*, int, const double*, double*);

struct SumRoutine {
    const char* name;
    SumFn fn;
    bool zeroelim;
};

const SumRoutine kSums[] = {
    {"expansion_sum", pp::expansion_sum, false},
    {"expansion_sum_zeroelim1", pp::expansion_sum_zeroelim1, true},
    {"expansion_sum_zeroelim2", pp::expansion_sum_zeroelim2, true},
    {"fast_expansion_sum", pp::fast_expansion_sum, false},
    {"fast_expansion_sum_zeroelim", pp::fast_expansion_sum_zeroelim, true},
    {"linear_expansion_sum", pp::linear_expansion_sum, false},
    {"linear_expansion_sum_zeroelim", pp::linear_expansion_sum_zeroelim, true},
};

// Runs one sum with inputs and output in arrays of exactly their documented
// size, so the sanitizer catches any read or write beyond them.
void checkSum(const SumRoutine& r, const Expansion& e, const Expansion& f)
{
    SCOPED_TRACE(r.name);
    const int elen = static_cast<int>(e.size());
    const int flen = static_cast<int>(f.size());
    std::vector<double> ein(e), fin(f);
    std::vector<double> h(static_cast<std::size_t>(elen + flen));
    const int hlen = r.fn(elen, ein.data(), flen, fin.data(), h.data());
    if (r.zeroelim) {
        ASSERT_GE(hlen, 1);
        ASSERT_LE(hlen, elen + flen);
    } else {
        ASSERT_EQ(hlen, elen + flen);
    }
    EXPECT_EQ(str(valueOf(h.data(), hlen)), str(valueOf(e) + valueOf(f)));
    EXPECT_TRUE(isExpansion(h.data(), hlen, !r.zeroelim));
    EXPECT_EQ(ein, e);  // inputs are only read
    EXPECT_EQ(fin, f);
}

}  // namespace

TEST(PredicatesExpansion, SumsAreExactOnRandomExpansions)
{
    std::mt19937_64 rng(20240611);
    for (int round = 0; round < 400; round++) {
        const Expansion e = randomExpansion(rng, 8, 70);
        const Expansion f = randomExpansion(rng, 8, 70);
        for (const SumRoutine& r : kSums)
            checkSum(r, e, f);
        if (HasFailure())
            return;
    }
}

TEST(PredicatesExpansion, SumsHandleCancellationAndSingleComponents)
{
    std::mt19937_64 rng(7);
    const Expansion e = randomExpansion(rng, 6, 60);
    // 1 - e, so that e plus it cancels down to 1.
    Expansion oneMinusE(e.size() + 1);
    oneMinusE.resize(static_cast<std::size_t>(pp::grow_expansion_zeroelim(
        static_cast<int>(e.size()), negated(e).data(), 1.0, oneMinusE.data())));

    const struct {
        const char* what;
        Expansion e, f;
    } cases[] = {
        {"one plus one", {1.0}, {1.0}},
        {"x minus x", {0x1p60}, {-0x1p60}},
        {"e minus e", e, negated(e)},
        {"e plus one minus e", e, oneMinusE},
        {"top cancels, low part stays", {1.0, 0x1p60}, {-0x1p60}},
        {"zero plus zero", {0.0}, {0.0}},
        {"zero plus e", {0.0}, e},
        {"e plus zero", e, {0.0}},
        {"long plus short", e, {3.0}},
        {"short plus long", {-3.0}, e},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const SumRoutine& r : kSums)
            checkSum(r, c.e, c.f);
    }
}

TEST(PredicatesExpansion, ZeroEliminatingRoutinesReturnOneZeroForZero)
{
    const Expansion e = {3.0, 0x1p40};
    const Expansion minusE = negated(e);
    for (const SumRoutine& r : kSums) {
        if (!r.zeroelim)
            continue;
        SCOPED_TRACE(r.name);
        std::vector<double> h(4, 99.0);
        ASSERT_EQ(r.fn(2, e.data(), 2, minusE.data(), h.data()), 1);
        EXPECT_EQ(h[0], 0.0);
    }

    std::vector<double> h(3, 99.0);
    ASSERT_EQ(pp::grow_expansion_zeroelim(1, minusE.data(), 3.0, h.data()), 1);
    EXPECT_EQ(h[0], 0.0);

    h.assign(4, 99.0);
    ASSERT_EQ(pp::scale_expansion_zeroelim(2, e.data(), 0.0, h.data()), 1);
    EXPECT_EQ(h[0], 0.0);
}

TEST(PredicatesExpansion, PlainRoutinesKeepTheirLengthWhateverTheValues)
{
    const Expansion zeros = {0.0, 0.0, 0.0};
    std::vector<double> h(6, 99.0);
    EXPECT_EQ(pp::scale_expansion(3, zeros.data(), 0.0, h.data()), 6);
    for (double c : h)
        EXPECT_EQ(c, 0.0);
    EXPECT_EQ(pp::scale_expansion(3, zeros.data(), 5.0, h.data()), 6);

    h.assign(4, 99.0);
    EXPECT_EQ(pp::grow_expansion(3, zeros.data(), 0.0, h.data()), 4);
    for (double c : h)
        EXPECT_EQ(c, 0.0);

    const Expansion one = {1.0};
    h.assign(2, 99.0);
    EXPECT_EQ(pp::grow_expansion(1, one.data(), -1.0, h.data()), 2);
    EXPECT_EQ(valueOf(h.data(), 2), 0);
}

TEST(PredicatesExpansion, GrowAddsExactly)
{
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<std::int64_t> mantDist(-(std::int64_t{1} << 53) + 1,
                                                         (std::int64_t{1} << 53) - 1);
    std::uniform_int_distribution<int> shiftDist(0, 70);
    for (int round = 0; round < 300; round++) {
        const Expansion e = randomExpansion(rng, 8, 70);
        const double b = std::ldexp(static_cast<double>(mantDist(rng)), shiftDist(rng));
        const int elen = static_cast<int>(e.size());
        std::vector<double> h(e.size() + 1), hz(e.size() + 1);
        ASSERT_EQ(pp::grow_expansion(elen, e.data(), b, h.data()), elen + 1);
        const int hzlen = pp::grow_expansion_zeroelim(elen, e.data(), b, hz.data());
        ASSERT_GE(hzlen, 1);
        ASSERT_LE(hzlen, elen + 1);
        const Int want = valueOf(e) + toInt(b);
        EXPECT_EQ(str(valueOf(h.data(), elen + 1)), str(want));
        EXPECT_EQ(str(valueOf(hz.data(), hzlen)), str(want));
        EXPECT_TRUE(isExpansion(h.data(), elen + 1, true));
        EXPECT_TRUE(isExpansion(hz.data(), hzlen, false));
        if (HasFailure())
            return;
    }
}

TEST(PredicatesExpansion, ScaleMultipliesExactly)
{
    std::mt19937_64 rng(4242);
    std::uniform_int_distribution<std::int64_t> mantDist(-(std::int64_t{1} << 53) + 1,
                                                         (std::int64_t{1} << 53) - 1);
    for (int round = 0; round < 300; round++) {
        // Values below 2^70 times factors below 2^53 stay below 2^123.
        const Expansion e = randomExpansion(rng, 6, 17);
        const double b = static_cast<double>(mantDist(rng));
        const int elen = static_cast<int>(e.size());
        std::vector<double> h(2 * e.size()), hz(2 * e.size());
        ASSERT_EQ(pp::scale_expansion(elen, e.data(), b, h.data()), 2 * elen);
        const int hzlen = pp::scale_expansion_zeroelim(elen, e.data(), b, hz.data());
        ASSERT_GE(hzlen, 1);
        ASSERT_LE(hzlen, 2 * elen);
        const Int want = valueOf(e) * toInt(b);
        EXPECT_EQ(str(valueOf(h.data(), 2 * elen)), str(want));
        EXPECT_EQ(str(valueOf(hz.data(), hzlen)), str(want));
        EXPECT_TRUE(isExpansion(h.data(), 2 * elen, true));
        EXPECT_TRUE(isExpansion(hz.data(), hzlen, false));
        if (HasFailure())
            return;
    }
}

TEST(PredicatesExpansion, ScaleSplitsFactorsExactly)
{
    // Products whose low half needs the full splitting: a*b with both factors
    // of 53 significant bits; the exact error is what fma gives.
    const double pairs[][2] = {
        {9007199254740991.0, 9007199254740991.0},
        {9007199254740991.0, -6004799503160661.0},
        {1.0 + 0x1p-52, 1.0 - 0x1p-53},
        {0.1, 0.3},
        {-1e150, 3.0000000000000004},
    };
    for (const auto& p : pairs) {
        std::vector<double> h(2);
        ASSERT_EQ(pp::scale_expansion(1, &p[0], p[1], h.data()), 2);
        EXPECT_EQ(h[1], p[0] * p[1]);
        EXPECT_EQ(h[0], std::fma(p[0], p[1], -(p[0] * p[1]))) << p[0] << " * " << p[1];
    }
}

TEST(PredicatesExpansion, CompressKeepsTheValueInFewerComponents)
{
    std::mt19937_64 rng(31337);
    for (int round = 0; round < 300; round++) {
        const Expansion a = randomExpansion(rng, 8, 70);
        const Expansion b = randomExpansion(rng, 8, 70);
        // A plain sum leaves zeros and small pieces for compress to fold.
        std::vector<double> e(a.size() + b.size());
        const int elen = pp::expansion_sum(static_cast<int>(a.size()), a.data(),
                                           static_cast<int>(b.size()), b.data(), e.data());
        e.resize(static_cast<std::size_t>(elen));
        std::vector<double> h(e.size());
        const int hlen = pp::compress(elen, e.data(), h.data());
        ASSERT_GE(hlen, 1);
        ASSERT_LE(hlen, elen);
        const Int value = valueOf(e);
        EXPECT_EQ(str(valueOf(h.data(), hlen)), str(value));
        EXPECT_TRUE(isExpansion(h.data(), hlen, false));
        // The largest component, and so the estimate, approximates the value
        // closely.
        const double top = h[static_cast<std::size_t>(hlen - 1)];
        EXPECT_LE(std::fabs(static_cast<double>(value - toInt(top))), std::fabs(top) * 0x1p-52);
        EXPECT_LE(std::fabs(pp::estimate(hlen, h.data()) - static_cast<double>(value)),
                  std::fabs(top) * 0x1p-51);
        if (HasFailure())
            return;
    }
}
