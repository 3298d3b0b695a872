#include "core/Quantisation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Single-precision constants widened to double, as recorded files expect.
constexpr double kHeadingLimit = static_cast<double>(3.2f);
constexpr float kPiF = std::numbers::pi_v<float>;

constexpr double kPositionLimit = 2147483.648;
constexpr std::uint32_t kPositionCodeHigh = 4294967294u;
constexpr double kRadiusHigh = 65.536;
constexpr double kSpeedHigh = 4294967.296;

double ClampToRange(double v, double low, double high) {
    if (std::isnan(v)) return high;
    v = std::min(v, high);
    return std::max(v, low);
}

template <class Code>
Code QuantiseImpl(float value, double low, double high, Code codeLow, Code codeHigh) {
    if (high == low) return codeLow;
    const double v = ClampToRange(value, low, high);
    double r = (v - low) / (high - low) * (static_cast<double>(codeHigh) - codeLow) + codeLow;
    // Keeps the conversion defined for reversed or non-finite ranges.
    const double lo = std::min(codeLow, codeHigh);
    const double hi = std::max(codeLow, codeHigh);
    if (!(r >= lo)) r = lo;
    if (r > hi) r = hi;
    return static_cast<Code>(r);
}

template <class Code>
float DequantiseImpl(Code code, double low, double high, Code codeLow, Code codeHigh) {
    if (codeHigh == codeLow) return static_cast<float>(low);
    double r = (static_cast<double>(code) - codeLow) / (static_cast<double>(codeHigh) - codeLow) * (high - low) + low;
    r = std::min(r, high);
    r = std::max(r, low);
    return static_cast<float>(r);
}

}  // namespace

std::uint8_t Quantise(float value, double low, double high, std::uint8_t codeLow, std::uint8_t codeHigh) {
    return QuantiseImpl(value, low, high, codeLow, codeHigh);
}
std::uint16_t Quantise(float value, double low, double high, std::uint16_t codeLow, std::uint16_t codeHigh) {
    return QuantiseImpl(value, low, high, codeLow, codeHigh);
}
std::uint32_t Quantise(float value, double low, double high, std::uint32_t codeLow, std::uint32_t codeHigh) {
    return QuantiseImpl(value, low, high, codeLow, codeHigh);
}

float Dequantise(std::uint8_t code, double low, double high, std::uint8_t codeLow, std::uint8_t codeHigh) {
    return DequantiseImpl(code, low, high, codeLow, codeHigh);
}
float Dequantise(std::uint16_t code, double low, double high, std::uint16_t codeLow, std::uint16_t codeHigh) {
    return DequantiseImpl(code, low, high, codeLow, codeHigh);
}
float Dequantise(std::uint32_t code, double low, double high, std::uint32_t codeLow, std::uint32_t codeHigh) {
    return DequantiseImpl(code, low, high, codeLow, codeHigh);
}

std::uint8_t QuantiseUnit8(float value) { return Quantise(value, 0.0, 1.0, std::uint8_t{0}, std::uint8_t{255}); }
float RestoreUnit8(std::uint8_t code) { return Dequantise(code, 0.0, 1.0, std::uint8_t{0}, std::uint8_t{255}); }
float SnapUnit8(float value) { return RestoreUnit8(QuantiseUnit8(value)); }

std::uint16_t QuantiseDensity16(float value) {
    return Quantise(value, 0.0, 20.0, std::uint16_t{0}, std::uint16_t{65535});
}
float RestoreDensity16(std::uint16_t code) {
    return Dequantise(code, 0.0, 20.0, std::uint16_t{0}, std::uint16_t{65535});
}
float SnapDensity16(float value) { return RestoreDensity16(QuantiseDensity16(value)); }

std::uint8_t QuantiseHeading8(float radians) {
    float a = std::fmod(radians + kPiF, 2.0f * kPiF) - kPiF;
    if (a < -kPiF) a += 2.0f * kPiF;
    return Quantise(a, -kHeadingLimit, kHeadingLimit, std::uint8_t{0}, std::uint8_t{255});
}
float RestoreHeading8(std::uint8_t code) {
    return Dequantise(code, -kHeadingLimit, kHeadingLimit, std::uint8_t{0}, std::uint8_t{255});
}

std::uint32_t QuantisePosition32(float value) {
    return Quantise(value, -kPositionLimit, kPositionLimit, std::uint32_t{0}, kPositionCodeHigh);
}
float RestorePosition32(std::uint32_t code) {
    return Dequantise(code, -kPositionLimit, kPositionLimit, std::uint32_t{0}, kPositionCodeHigh);
}
float SnapPosition32(float value) { return RestorePosition32(QuantisePosition32(value)); }
double SnapPositionCoordinate(double value) {
    // Narrowing a double beyond the float range is undefined; the clamp is
    // the one quantisation applies anyway.
    return SnapPosition32(static_cast<float>(ClampToRange(value, -kPositionLimit, kPositionLimit)));
}

std::uint16_t QuantiseRadius16(float value) {
    return Quantise(value, 0.0, kRadiusHigh, std::uint16_t{0}, std::uint16_t{65535});
}
float RestoreRadius16(std::uint16_t code) {
    return Dequantise(code, 0.0, kRadiusHigh, std::uint16_t{0}, std::uint16_t{65535});
}
float SnapRadius16(float value) { return RestoreRadius16(QuantiseRadius16(value)); }

std::uint32_t QuantiseSpeed32(float value) {
    return Quantise(value, 0.0, kSpeedHigh, std::uint32_t{0}, std::uint32_t{4294967295u});
}
float RestoreSpeed32(std::uint32_t code) {
    return Dequantise(code, 0.0, kSpeedHigh, std::uint32_t{0}, std::uint32_t{4294967295u});
}
float SnapSpeed32(float value) { return RestoreSpeed32(QuantiseSpeed32(value)); }
