#pragma once

#include <cstdint>

// Linear mapping of recorded agent values onto 8-, 16- and 32-bit codes.
// Values are clamped to the range (NaN counts as the top of the range) and
// codes are cut toward zero, never rounded: readers of recorded frames rely
// on these exact codes.

std::uint8_t Quantise(float value, double low, double high, std::uint8_t codeLow, std::uint8_t codeHigh);
std::uint16_t Quantise(float value, double low, double high, std::uint16_t codeLow, std::uint16_t codeHigh);
std::uint32_t Quantise(float value, double low, double high, std::uint32_t codeLow, std::uint32_t codeHigh);

float Dequantise(std::uint8_t code, double low, double high, std::uint8_t codeLow, std::uint8_t codeHigh);
float Dequantise(std::uint16_t code, double low, double high, std::uint16_t codeLow, std::uint16_t codeHigh);
float Dequantise(std::uint32_t code, double low, double high, std::uint32_t codeLow, std::uint32_t codeHigh);

// Unit fraction (animation time), 0..1 on 0..255.
std::uint8_t QuantiseUnit8(float value);
float RestoreUnit8(std::uint8_t code);
float SnapUnit8(float value);

// Density in persons per square metre, 0..20 on 0..65535.
std::uint16_t QuantiseDensity16(float value);
float RestoreDensity16(std::uint16_t code);
float SnapDensity16(float value);

// Heading in radians, wrapped to -pi..pi, then -3.2..3.2 on 0..255.
std::uint8_t QuantiseHeading8(float radians);
float RestoreHeading8(std::uint8_t code);

// Position coordinate in metres, +-2147483.648 on 0..4294967294.
std::uint32_t QuantisePosition32(float value);
float RestorePosition32(std::uint32_t code);
float SnapPosition32(float value);
// The same for a coordinate held as double (clamped before narrowing).
double SnapPositionCoordinate(double value);

// Each coordinate of a 3-vector on its own: the position exactly as a
// recording gives it back.
template <class Vec3>
Vec3 SnapPositionVec3(const Vec3& v) {
    Vec3 r = v;
    r.x = SnapPositionCoordinate(v.x);
    r.y = SnapPositionCoordinate(v.y);
    r.z = SnapPositionCoordinate(v.z);
    return r;
}

// Radius in metres, 0..65.536 on 0..65535.
std::uint16_t QuantiseRadius16(float value);
float RestoreRadius16(std::uint16_t code);
float SnapRadius16(float value);

// Speed in metres per second, 0..4294967.296 on 0..4294967295.
std::uint32_t QuantiseSpeed32(float value);
float RestoreSpeed32(std::uint32_t code);
float SnapSpeed32(float value);
