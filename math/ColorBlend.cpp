#include "math/ColorBlend.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEpsilon = 0.008856451679035631;  // 216 / 24389
constexpr double kKappa = 903.2962962962963;       // 24389 / 27
constexpr double kWhiteX = 0.9504898;
constexpr double kWhiteZ = 1.08884;

double Decode(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

double Encode(double v) { return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055; }

double LabF(double u) { return u > kEpsilon ? std::cbrt(u) : (kKappa * u + 16) / 116; }

float ToFloat(double v) {
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

float Clamp01(double v) { return ToFloat(std::max(0.0, std::min(1.0, v))); }

bool SameColor(const Color& a, const Color& b) {
    constexpr float kTolerance = 1e-4f;
    return std::fabs(a.r - b.r) <= kTolerance && std::fabs(a.g - b.g) <= kTolerance &&
           std::fabs(a.b - b.b) <= kTolerance && std::fabs(a.a - b.a) <= kTolerance;
}

float BlendAlpha(const Color& from, float toAlpha, double t) { return ToFloat(Lerp(from.a, toAlpha, t)); }

void ToLab(const Color& c, double (&lab)[3]) { RgbToLab(c.r, c.g, c.b, &lab[0], &lab[1], &lab[2]); }

}  // namespace

bool RgbToLab(double red, double green, double blue, double* L, double* a, double* b) {
    const double r = Decode(red);
    const double g = Decode(green);
    const double bl = Decode(blue);
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * bl) / kWhiteX;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * bl;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * bl) / kWhiteZ;
    const double fx = LabF(x);
    const double fy = LabF(y);
    const double fz = LabF(z);
    if (L) *L = 116 * fy - 16;
    if (a) *a = 500 * (fx - fy);
    if (b) *b = 200 * (fy - fz);
    return true;
}

bool LabToRgb(double L, double a, double b, double* red, double* green, double* blue) {
    const double fy = (L + 16) / 116;
    const double fx = a / 500 + fy;
    const double fz = fy - b / 200;
    const double fx3 = fx * fx * fx;
    const double fz3 = fz * fz * fz;
    const double x = (fx3 > kEpsilon ? fx3 : (116 * fx - 16) / kKappa) * kWhiteX;
    const double y = L > 8 ? fy * fy * fy : L / kKappa;
    const double z = (fz3 > kEpsilon ? fz3 : (116 * fz - 16) / kKappa) * kWhiteZ;
    if (red) *red = Encode(3.2404542 * x - 1.5371385 * y - 0.4985314 * z);
    if (green) *green = Encode(-0.9692660 * x + 1.8760108 * y + 0.0415560 * z);
    if (blue) *blue = Encode(0.0556434 * x - 0.2040259 * y + 1.0572252 * z);
    return true;
}

double Lerp(double a, double b, double t) { return (1 - t) * a + t * b; }

double AngleDifference(double a, double b) {
    double d = std::fmod(b - a + kPi, 2 * kPi) - kPi;
    if (d < -kPi) d += 2 * kPi;
    return d;
}

double LerpAngle(double a, double b, double t) { return a + t * AngleDifference(a, b); }

LabColorLerp::LabColorLerp(const Color& from, const Color& to)
    : same_(SameColor(from, to)), from_(from), toAlpha_(to.a), ends_{} {
    if (same_) return;
    ToLab(from, ends_[0]);
    ToLab(to, ends_[1]);
}

Color LabColorLerp::GetColorAt(double t) const {
    if (same_) return from_;
    double rgb[3];
    LabToRgb(Lerp(ends_[0][0], ends_[1][0], t), Lerp(ends_[0][1], ends_[1][1], t), Lerp(ends_[0][2], ends_[1][2], t),
             &rgb[0], &rgb[1], &rgb[2]);
    return Color(Clamp01(rgb[0]), Clamp01(rgb[1]), Clamp01(rgb[2]), BlendAlpha(from_, toAlpha_, t));
}

LchColorLerp::LchColorLerp(const Color& from, const Color& to)
    : same_(SameColor(from, to)), from_(from), toAlpha_(to.a), ends_{} {
    if (same_) return;
    for (int i = 0; i < 2; ++i) {
        double lab[3];
        ToLab(i == 0 ? from : to, lab);
        double hue = std::atan2(lab[2], lab[1]);
        if (hue < 0) hue += 2 * kPi;
        ends_[i][0] = lab[0];
        ends_[i][1] = std::hypot(lab[1], lab[2]);
        ends_[i][2] = hue;
    }
}

Color LchColorLerp::GetColorAt(double t) const {
    if (same_) return from_;
    const double L = Lerp(ends_[0][0], ends_[1][0], t);
    const double C = Lerp(ends_[0][1], ends_[1][1], t);
    const double h = LerpAngle(ends_[0][2], ends_[1][2], t);
    double rgb[3];
    LabToRgb(L, C * std::cos(h), C * std::sin(h), &rgb[0], &rgb[1], &rgb[2]);
    return Color(Clamp01(rgb[0]), Clamp01(rgb[1]), Clamp01(rgb[2]), BlendAlpha(from_, toAlpha_, t));
}

LinearRgbColorLerp::LinearRgbColorLerp(const Color& from, const Color& to)
    : same_(SameColor(from, to)), from_(from), toAlpha_(to.a), ends_{} {
    if (same_) return;
    ends_[0][0] = Decode(from.r);
    ends_[0][1] = Decode(from.g);
    ends_[0][2] = Decode(from.b);
    ends_[1][0] = Decode(to.r);
    ends_[1][1] = Decode(to.g);
    ends_[1][2] = Decode(to.b);
}

Color LinearRgbColorLerp::GetColorAt(double t) const {
    if (same_) return from_;
    return Color(ToFloat(Encode(Lerp(ends_[0][0], ends_[1][0], t))), ToFloat(Encode(Lerp(ends_[0][1], ends_[1][1], t))),
                 ToFloat(Encode(Lerp(ends_[0][2], ends_[1][2], t))), BlendAlpha(from_, toAlpha_, t));
}

RgbaColorLerp::RgbaColorLerp(const Color& from, const Color& to) : same_(SameColor(from, to)), from_(from), to_(to) {}

Color RgbaColorLerp::GetColorAt(double t) const {
    if (same_) return from_;
    const float ft = ToFloat(t);
    const auto mix = [ft](float a, float b) { return (1 - ft) * a + ft * b; };
    return Color(mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b), mix(from_.a, to_.a));
}
