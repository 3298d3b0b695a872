#pragma once

#include "engine/Line2f.h"

// A Line2f that keeps the two points it was made from, so distances are
// measured to the segment between them.
class LineSeg2f : public Line2f {
public:
    Vec2f a;
    Vec2f b;

    LineSeg2f() = default;
    LineSeg2f(const LineSeg2f&) = default;
    LineSeg2f& operator=(const LineSeg2f&) = default;
    ~LineSeg2f() override;

    // The line through a and b, keeping both end points.
    bool Set(const Vec2f& a, const Vec2f& b) override;
    // The line's three fields only; the end points stay.
    using Line2f::Assign;
    // Distance from p to the segment; for equal ends the distance to a.
    float DistanceTo(const Vec2f& p) const override;
    // Line fields and both end points.
    virtual void Assign(const LineSeg2f& other);
};
