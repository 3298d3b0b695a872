#pragma once

#include "math/Color.h"

// Colour arithmetic: sRGB <-> CIE L*a*b* (D65) and blends between two colours.

// sRGB-encoded components (0 to 1) to L*, a*, b*; null outputs are skipped.
bool RgbToLab(double red, double green, double blue, double* L, double* a, double* b);
// L*, a*, b* to sRGB-encoded components, unclamped; null outputs are skipped.
bool LabToRgb(double L, double a, double b, double* red, double* green, double* blue);

double Lerp(double a, double b, double t);
// b - a brought into [-pi, pi).
double AngleDifference(double a, double b);
// From a towards b along the shorter way round the circle.
double LerpAngle(double a, double b, double t);

// Each blend converts both ends once; GetColorAt(0) is `from` and
// GetColorAt(1) is `to` (up to conversion rounding); t is not clamped.
// Alpha is always blended linearly. Two colours within 1e-4 in every
// component give `from` for every t.

// Linear in L*a*b*, clamped to 0..1.
class LabColorLerp {
public:
    LabColorLerp(const Color& from, const Color& to);
    Color GetColorAt(double t) const;

private:
    bool same_;
    Color from_;
    float toAlpha_;
    double ends_[2][3];
};

// Lightness and chroma linear, hue the shorter way round; clamped to 0..1.
class LchColorLerp {
public:
    LchColorLerp(const Color& from, const Color& to);
    Color GetColorAt(double t) const;

private:
    bool same_;
    Color from_;
    float toAlpha_;
    double ends_[2][3];
};

// Linear in linear light, re-encoded to sRGB, unclamped.
class LinearRgbColorLerp {
public:
    LinearRgbColorLerp(const Color& from, const Color& to);
    Color GetColorAt(double t) const;

private:
    bool same_;
    Color from_;
    float toAlpha_;
    double ends_[2][3];
};

// All four components linear as stored.
class RgbaColorLerp {
public:
    RgbaColorLerp(const Color& from, const Color& to);
    Color GetColorAt(double t) const;

private:
    bool same_;
    Color from_;
    Color to_;
};
