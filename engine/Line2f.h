#pragma once

#include "math/Vec2f.h"

// Infinite plane line in single precision: y = slope * x + intercept, or
// x = intercept when vertical (slope then holds the largest finite float).
// Points are horizontal (x, z) pairs held in a Vec2f's x and y.
class Line2f {
public:
    float slope = 0.0f;
    float intercept = 0.0f;
    bool vertical = false;

    Line2f() = default;
    Line2f(const Line2f&) = default;
    Line2f& operator=(const Line2f&) = default;
    virtual ~Line2f();

    // The line through a and b; answers whether it is vertical. Equal second
    // coordinates give slope 0 first, so two equal points give a line that
    // is both vertical and of slope 0 with intercept a.y.
    virtual bool Set(const Vec2f& a, const Vec2f& b);
    // Copies slope, intercept and vertical.
    virtual void Assign(const Line2f& other);
    // Distance from p to the infinite line.
    virtual float DistanceTo(const Vec2f& p) const;
};
