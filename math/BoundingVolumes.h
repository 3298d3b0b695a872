#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// Axis-aligned box over a vector type with x, y, z (Vec3d, Vec3f). A box whose
// maximum lies below its minimum on some axis is empty; a new box is empty
// with its corners at the extremes of the component type.
template <class T>
struct BoundingBoxImpl {
    using Scalar = typename T::value_type;

    T min{std::numeric_limits<Scalar>::max(), std::numeric_limits<Scalar>::max(),
          std::numeric_limits<Scalar>::max()};
    T max{-std::numeric_limits<Scalar>::max(), -std::numeric_limits<Scalar>::max(),
          -std::numeric_limits<Scalar>::max()};

    BoundingBoxImpl() = default;
    BoundingBoxImpl(const T& minimum, const T& maximum) : min(minimum), max(maximum) {}

    // Maximum at least minimum on every axis; a NaN coordinate is not valid.
    bool IsValid() const { return max.x >= min.x && max.y >= min.y && max.z >= min.z; }
    bool IsEmpty() const { return !IsValid(); }

    void ExpandToInclude(const T& p) {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        min.z = std::min(min.z, p.z);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
        max.z = std::max(max.z, p.z);
    }

    // Component-wise minimum of the minima and maximum of the maxima.
    static BoundingBoxImpl S_Union(const BoundingBoxImpl& a, const BoundingBoxImpl& b) {
        return {T{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
                T{std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
    }
};

// Sphere over a vector type; a negative radius means empty.
template <class T>
struct BoundingSphereImpl {
    using Scalar = typename T::value_type;

    T centre{};
    Scalar radius = Scalar(-1);

    BoundingSphereImpl() = default;
    BoundingSphereImpl(const T& c, Scalar r) : centre(c), radius(r) {}

    bool IsEmpty() const { return radius < Scalar(0); }

    // Grows just enough to hold p, moving the centre towards it.
    void ExpandToInclude(const T& p) {
        if (radius < Scalar(0)) {
            centre = p;
            radius = Scalar(0);
            return;
        }
        const T diff = p - centre;
        const Scalar d = diff.Length();
        if (d > radius) {
            const Scalar e = (d - radius) / Scalar(2);
            centre += diff * (e / d);
            radius += e;
        }
    }

    // Grows just enough to hold other as well; an empty other changes nothing.
    // Coincident centres keep the larger sphere, so d is never divided by 0.
    void Merge(const BoundingSphereImpl& other) {
        if (other.radius < Scalar(0)) return;
        if (radius < Scalar(0)) {
            *this = other;
            return;
        }
        const T diff = other.centre - centre;
        const Scalar d = diff.Length();
        if (radius >= d + other.radius) return;
        if (other.radius >= radius + d) {
            *this = other;
            return;
        }
        const Scalar r = (radius + d + other.radius) / Scalar(2);
        centre += diff * ((r - radius) / d);
        radius = r;
    }

    // Grows to hold box as well: an empty box changes nothing, an empty
    // sphere becomes the box's circumsphere; otherwise the sphere becomes the
    // circumsphere of the box widened by the sphere's points opposite the
    // box's eight corners.
    void ExpandToIncludeBox(const BoundingBoxImpl<T>& box) {
        if (box.max.x < box.min.x || box.max.y < box.min.y || box.max.z < box.min.z) return;
        if (radius < Scalar(0)) {
            centre = (box.min + box.max) / Scalar(2);
            radius = (box.max - box.min).Length() / Scalar(2);
            return;
        }
        BoundingBoxImpl<T> grown = box;
        for (int k = 0; k < 8; ++k) {
            const T corner{(k & 1) ? box.max.x : box.min.x, (k & 2) ? box.max.y : box.min.y,
                           (k & 4) ? box.max.z : box.min.z};
            T away = corner - centre;
            const Scalar d = away.Length();
            if (d > Scalar(0)) away = away / d;
            grown.ExpandToInclude(centre - away * radius);
        }
        centre = (grown.min + grown.max) / Scalar(2);
        radius = (grown.max - grown.min).Length() / Scalar(2);
    }

    Scalar GetFurthestDistanceFromPoint(const T& p) const { return (p - centre).Length() + radius; }
    Scalar GetFurthestSignedDistanceInDirection(const T& d) const { return centre.Dot(d) + radius; }
    bool IsOnSurface(const T& p, Scalar tolerance) const {
        return std::abs((p - centre).Length() - radius) <= tolerance;
    }
};
