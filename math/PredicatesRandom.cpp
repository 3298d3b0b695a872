#include "math/Predicates.h"

#include <cstdlib>

// Random test values for the predicates: a random whole number, most of them
// scaled by the product of a random subset of 2, 4, 16, 256, ... (a random
// power of two up to a limit), so the values spread over many exponents.

namespace px::predicates {

namespace {

static_assert(RAND_MAX == 0x7fffffff, "the generators expect 31 random bits from rand()");

long random31() { return static_cast<long>(std::rand()); }

// 2^(sum of the powers 2^k for the bits of c set from bit 9 up to maxBit).
double randomScale(long c, long maxBit)
{
    double scale = 1.0;
    double expo = 2.0;
    for (long i = 512; i <= maxBit; i *= 2, expo = expo * expo) {
        if (c & i)
            scale *= expo;
    }
    return scale;
}

float randomScaleF(long c, long maxBit)
{
    float scale = 1.0f;
    float expo = 2.0f;
    for (long i = 512; i <= maxBit; i *= 2, expo = expo * expo) {
        if (c & i)
            scale *= expo;
    }
    return scale;
}

// A whole number in [-2^53, 2^53): 31 random bits above 23 more.
double uniformDouble(long a, long b)
{
    return static_cast<double>(a - 1073741824) * 8388608.0 + static_cast<double>(b >> 8);
}

// A whole number in [-2^24, 2^24).
float uniformFloat(long a) { return static_cast<float>((a - 1073741824) >> 6); }

}  // namespace

double doublerand()
{
    const long a = random31();
    const long b = random31();
    const long c = random31();
    return uniformDouble(a, b) * randomScale(c, 131072);
}

double narrowdoublerand()
{
    const long a = random31();
    const long b = random31();
    const long c = random31();
    return uniformDouble(a, b) * randomScale(c, 2048);
}

double uniformdoublerand()
{
    const long a = random31();
    const long b = random31();
    return uniformDouble(a, b);
}

float floatrand()
{
    const long a = random31();
    const long c = random31();
    return uniformFloat(a) * randomScaleF(c, 16384);
}

float narrowfloatrand()
{
    const long a = random31();
    const long c = random31();
    return uniformFloat(a) * randomScaleF(c, 2048);
}

float uniformfloatrand() { return uniformFloat(random31()); }

}  // namespace px::predicates
