#include "geometry/ClipperAdapter.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>

namespace geometry::clipper {

namespace {

ClipperLib::Path ToClipper(const Path64& path) {
    ClipperLib::Path out;
    out.reserve(path.size());
    for (const Point64& p : path) out.emplace_back(p.x, p.y);
    return out;
}

bool InRange(const Path64& path) {
    return std::all_of(path.begin(), path.end(), [](const Point64& p) {
        return p.x >= -kMaxCoordinate && p.x <= kMaxCoordinate && p.y >= -kMaxCoordinate && p.y <= kMaxCoordinate;
    });
}

}  // namespace

void Clipper64::AddSubject(const Paths64& paths) { subjects_.insert(subjects_.end(), paths.begin(), paths.end()); }

bool Clipper64::Execute(ClipType, FillRule, Paths64& solution) const {
    solution.clear();
    if (!std::all_of(subjects_.begin(), subjects_.end(), InRange)) return false;
    ClipperLib::Clipper clipper;
    clipper.PreserveCollinear(true);
    ClipperLib::Paths result;
    try {
        for (const Path64& path : subjects_) clipper.AddPath(ToClipper(path), ClipperLib::ptSubject, true);
        if (!clipper.Execute(ClipperLib::ctUnion, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) {
            return false;
        }
    } catch (const ClipperLib::clipperException&) {
        return false;
    }
    solution.reserve(result.size());
    for (const ClipperLib::Path& path : result) {
        Path64 out;
        out.reserve(path.size());
        for (const ClipperLib::IntPoint& p : path) out.push_back({p.X, p.Y});
        solution.push_back(std::move(out));
    }
    return true;
}

PolyPath64& PolyPath64::AddChild(Path64 polygon, bool isHole) {
    children_.push_back(std::make_unique<PolyPath64>());
    PolyPath64& child = *children_.back();
    child.polygon_ = std::move(polygon);
    child.isHole_ = isHole;
    return child;
}

namespace {

void CopyChildren(const ClipperLib::PolyNode& from, PolyPath64& to) {
    for (const ClipperLib::PolyNode* child : from.Childs) {
        Path64 polygon;
        polygon.reserve(child->Contour.size());
        for (const ClipperLib::IntPoint& p : child->Contour) polygon.push_back({p.X, p.Y});
        CopyChildren(*child, to.AddChild(std::move(polygon), child->IsHole()));
    }
}

}  // namespace

bool Clipper64::Execute(ClipType, FillRule, PolyTree64& tree) const {
    tree.Clear();
    if (!std::all_of(subjects_.begin(), subjects_.end(), InRange)) return false;
    ClipperLib::Clipper clipper;
    clipper.PreserveCollinear(true);
    ClipperLib::PolyTree result;
    try {
        for (const Path64& path : subjects_) clipper.AddPath(ToClipper(path), ClipperLib::ptSubject, true);
        if (!clipper.Execute(ClipperLib::ctUnion, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) {
            return false;
        }
    } catch (const ClipperLib::clipperException&) {
        return false;
    }
    CopyChildren(result, tree);
    return true;
}

double Area(const Path64& path) { return ClipperLib::Area(ToClipper(path)); }

PointInPolygonResult PointInPolygon(const Point64& point, const Path64& polygon) {
    if (polygon.size() < 3) return PointInPolygonResult::IsOutside;
    const int result = ClipperLib::PointInPolygon(ClipperLib::IntPoint(point.x, point.y), ToClipper(polygon));
    if (result < 0) return PointInPolygonResult::IsOn;
    return result > 0 ? PointInPolygonResult::IsInside : PointInPolygonResult::IsOutside;
}

}  // namespace geometry::clipper
