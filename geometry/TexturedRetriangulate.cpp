// Retriangulation of textured meshes: the triangles of each plane are united
// and meshed again, and every new corner points back at an input point whose
// coordinates it takes.

#include "geometry/ClipperAdapter.h"
#include "geometry/PolygonTriangulation.h"
#include "geometry/TexturedGeometry.h"
#include "math/NanOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace geometry {

namespace {

constexpr double kScale = 10000.0;

// round((value - centre) * scale), half away from zero, in 64 bits; false
// when the clipper cannot hold it (or it is not a number).
bool ToInteger(double value, double centre, std::int64_t& out) {
    const double scaled = std::round((value - centre) * kScale);
    if (!(std::abs(scaled) <= static_cast<double>(clipper::kMaxCoordinate))) return false;
    out = static_cast<std::int64_t>(scaled);
    return true;
}

// Every outer polygon of the tree, at any depth, in the tree's order.
void TriangulateOuters(const clipper::PolyPath64& node, double cx, double cy, std::vector<Tri2d>& out) {
    for (const auto& child : node.Childs()) {
        if (child->IsHole()) {
            TriangulateOuters(*child, cx, cy, out);
        } else {
            TexturedGeometry::S_TriangulatePolyPath(kScale, cx, cy, *child, out);
            TriangulateOuters(*child, cx, cy, out);
        }
    }
}

}  // namespace

MeshHandle TexturedGeometry::Retriangulated(const CancelCallback& cancel) const {
    std::vector<std::int32_t> report;
    const MeshHandle result = S_RetriangulateTextured(*this, report, cancel);
    if (!result) return MeshHandle(new TexturedGeometry(*this));
    const std::vector<Vec3d>& points = result->GetPoints();
    std::vector<MeshIndexTriple> triples;
    triples.reserve(result->GetFaces().size());
    for (const MeshFace& f : result->GetFaces()) triples.push_back(f.GetVertices());
    const auto carried = [&](const CoordinateList& old) {
        CoordinateList list;
        if (old.empty()) return list;
        list.assign(points.size(), Vec2d());
        for (std::size_t j = 0; j < points.size() && j < report.size(); ++j) {
            const std::int32_t s = report[j];
            if (s >= 0 && static_cast<std::size_t>(s) < old.size()) list[j] = old[static_cast<std::size_t>(s)];
        }
        return list;
    };
    return MeshHandle(new TexturedGeometry(points, triples, materialGlobalID_, carried(ambient_), carried(diffuse_)));
}

MeshHandle TexturedGeometry::S_RetriangulateTextured(const TexturedGeometry& geometry,
                                                     std::vector<std::int32_t>& report, const CancelCallback& cancel) {
    report.clear();
    std::vector<std::int32_t> firstMap;
    const MeshHandle first = geometry.Collapsed(firstMap, 0.001, 0.0, -1.0);
    // A collapse that could not run copies the mesh and leaves the map
    // unwritten: every point then stays where it was.
    if (firstMap.size() != geometry.points_.size() && first->GetPointCount() == geometry.GetPointCount()) {
        firstMap.resize(geometry.points_.size());
        std::iota(firstMap.begin(), firstMap.end(), 0);
    }
    const TexturedGeometry* firstTextured = first->AsTexturedGeometry();
    std::vector<std::int32_t> merged;
    const MeshHandle second = S_RetriangulatePlaneClusters(*firstTextured, firstMap, merged, cancel);
    if (!second) return {};

    // Dropping unused points renumbers the rest in order: the report follows.
    std::vector<char> used(static_cast<std::size_t>(second->GetPointCount()), 0);
    for (const MeshFace& f : second->GetFaces()) {
        for (const std::int32_t v : f.vertices) used[static_cast<std::size_t>(v)] = 1;
    }
    std::vector<std::int32_t> kept;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (used[i]) kept.push_back(i < merged.size() ? merged[i] : -1);
    }
    second->RemoveUnusedPoints();

    std::vector<std::int32_t> secondMap;
    const MeshHandle third = second->Collapsed(secondMap, 0.001, 0.0, -1.0);
    if (secondMap.size() != kept.size() && third->GetPointCount() == static_cast<int>(kept.size())) {
        secondMap.resize(kept.size());
        std::iota(secondMap.begin(), secondMap.end(), 0);
    }
    report.assign(static_cast<std::size_t>(third->GetPointCount()), -1);
    for (std::size_t j = 0; j < secondMap.size() && j < kept.size(); ++j) {
        const std::int32_t k = secondMap[j];
        if (k >= 0 && static_cast<std::size_t>(k) < report.size()) report[static_cast<std::size_t>(k)] = kept[j];
    }
    return third;
}

MeshHandle TexturedGeometry::S_RetriangulatePlaneClusters(const TexturedGeometry& simplified,
                                                          const std::vector<std::int32_t>& pointMap,
                                                          std::vector<std::int32_t>& report,
                                                          const CancelCallback& cancel) {
    const CancelCallback poll = cancel;
    const auto cancelled = [&poll] { return poll && poll(); };
    report.clear();
    if (cancelled()) return {};

    std::vector<std::int32_t> inputOf(simplified.points_.size(), -1);
    for (std::size_t i = 0; i < pointMap.size(); ++i) {
        const std::int32_t k = pointMap[i];
        if (k >= 0 && static_cast<std::size_t>(k) < inputOf.size()) inputOf[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(i);
    }
    std::vector<TexturedTriangle> records;
    records.reserve(simplified.faces_.size());
    for (std::size_t f = 0; f < simplified.faces_.size(); ++f) {
        TexturedTriangle record(simplified.GetTriangleForFace(static_cast<int>(f)));
        for (int k = 0; k < 3; ++k) {
            record.sources[static_cast<std::size_t>(k)] =
                inputOf[static_cast<std::size_t>(simplified.faces_[f].vertices[k])];
        }
        records.push_back(record);
    }
    std::vector<int> groupOf;
    const std::vector<Vec3d> directions = S_GroupByNormalDirection(records, groupOf, 1e-6);
    if (cancelled()) return {};

    std::vector<std::vector<std::size_t>> groups(directions.size());
    for (std::size_t i = 0; i < records.size(); ++i) groups[static_cast<std::size_t>(groupOf[i])].push_back(i);
    // Planes of each group: offsets walked in ascending order, each new
    // plane taking every offset within 0.001 above its first.
    std::vector<std::vector<std::size_t>> planes;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<std::size_t>& members = groups[g];
        std::vector<double> offsets;
        offsets.reserve(members.size());
        for (const std::size_t i : members) {
            const Tri3d& t = records[i].triangle;
            offsets.push_back(((t.a + t.b + t.c) / 3.0).Dot(directions[g]));
        }
        std::vector<std::size_t> order(members.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return LessNanLast(offsets[a], offsets[b]); });
        std::vector<int> planeOf(members.size(), -1);
        int count = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::size_t head = order[i];
            if (planeOf[head] >= 0) continue;
            planeOf[head] = count;
            for (std::size_t j = i + 1; j < order.size(); ++j) {
                const std::size_t later = order[j];
                if (!(offsets[later] - offsets[head] <= 0.001)) break;
                if (planeOf[later] < 0) planeOf[later] = count;
            }
            ++count;
        }
        std::vector<std::vector<std::size_t>> groupPlanes(static_cast<std::size_t>(count));
        for (std::size_t m = 0; m < members.size(); ++m) groupPlanes[static_cast<std::size_t>(planeOf[m])].push_back(members[m]);
        for (std::vector<std::size_t>& plane : groupPlanes) planes.push_back(std::move(plane));
    }
    if (cancelled()) return {};

    std::vector<TexturedTriangle> merged;
    for (const std::vector<std::size_t>& plane : planes) {
        std::vector<TexturedTriangle> members;
        members.reserve(plane.size());
        for (const std::size_t i : plane) members.push_back(records[i]);
        const std::vector<TexturedTriangle> pieces = S_MergeCoplanarTexturedTriangles(members);
        merged.insert(merged.end(), pieces.begin(), pieces.end());
    }
    if (cancelled()) return {};

    const MeshHandle result(new TexturedGeometry());
    S_BuildFromTexturedTriangles(*result->AsTexturedGeometry(), report, merged, 0.001);
    return result;
}

std::vector<TexturedTriangle> TexturedGeometry::S_MergeCoplanarTexturedTriangles(
    const std::vector<TexturedTriangle>& records) {
    if (records.empty()) return {};
    PlaneFrame frame;
    frame.origin = records.front().triangle.a;
    frame.normal = (records.front().triangle.b - frame.origin)
                       .Cross(records.front().triangle.c - frame.origin)
                       .GetNormalized();
    frame.u = GetPerpendicular(frame.normal);
    frame.v = frame.normal.Cross(frame.u);
    const auto toPlane = [&frame](const Vec3d& p) {
        return Vec2d((p - frame.origin).Dot(frame.u), (p - frame.origin).Dot(frame.v));
    };

    std::map<std::int32_t, Vec3d> sources;
    for (const TexturedTriangle& r : records) {
        const Vec3d corners[3] = {r.triangle.a, r.triangle.b, r.triangle.c};
        for (int k = 0; k < 3; ++k) sources.emplace(r.sources[static_cast<std::size_t>(k)], corners[k]);
    }

    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    std::vector<char> facesAway(records.size(), 0);
    int away = 0, toward = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Tri3d& t = records[i].triangle;
        for (const Vec3d* corner : {&t.a, &t.b, &t.c}) {
            const Vec2d q = toPlane(*corner);
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        if ((t.b - t.a).Cross(t.c - t.a).GetNormalized().Dot(frame.normal) < 0.0) {
            facesAway[i] = 1;
            ++away;
        } else {
            ++toward;
        }
    }
    const double cx = minX + (maxX - minX) * 0.5;
    const double cy = minY + (maxY - minY) * 0.5;
    const char majorityAway = away > toward ? 1 : 0;

    clipper::Paths64 paths;
    paths.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Tri3d& t = records[i].triangle;
        const bool reverse = facesAway[i] != majorityAway;
        clipper::Path64 path;
        for (const Vec3d* corner : {&t.a, reverse ? &t.c : &t.b, reverse ? &t.b : &t.c}) {
            const Vec2d q = toPlane(*corner);
            clipper::Point64 p;
            if (!ToInteger(q.x, cx, p.x) || !ToInteger(q.y, cy, p.y)) return {};
            path.push_back(p);
        }
        paths.push_back(std::move(path));
    }
    clipper::Clipper64 clipper;
    clipper.AddSubject(paths);
    clipper::PolyTree64 tree;
    if (!clipper.Execute(clipper::ClipType::Union, clipper::FillRule::NonZero, tree)) return {};

    std::vector<Tri2d> flat;
    TriangulateOuters(tree, cx, cy, flat);
    std::vector<TexturedTriangle> result;
    result.reserve(flat.size());
    for (const Tri2d& t : flat) result.push_back(S_LiftTriangle(frame, sources, t));
    return result;
}

void TexturedGeometry::S_TriangulatePolyPath(double scale, double cx, double cy, const clipper::PolyPath64& outer,
                                             std::vector<Tri2d>& out) {
    std::vector<Vec2d> points;
    const auto appendReversed = [&](const clipper::Path64& path) {
        std::vector<std::int32_t> loop;
        loop.reserve(path.size());
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            loop.push_back(static_cast<std::int32_t>(points.size()));
            points.emplace_back(static_cast<double>(it->x) / scale + cx, static_cast<double>(it->y) / scale + cy);
        }
        return loop;
    };
    const std::vector<std::int32_t> outerLoop = appendReversed(outer.Polygon());
    std::vector<std::vector<std::int32_t>> holes;
    for (const auto& hole : outer.Childs()) holes.push_back(appendReversed(hole->Polygon()));
    std::vector<const std::vector<std::int32_t>*> holePointers;
    for (const std::vector<std::int32_t>& hole : holes) holePointers.push_back(&hole);
    const std::vector<Tri2d> triangles = TriangulatePolygon(points, outerLoop, holePointers);
    out.insert(out.end(), triangles.begin(), triangles.end());
}

TexturedTriangle TexturedGeometry::S_LiftTriangle(const PlaneFrame& frame, const std::map<std::int32_t, Vec3d>& sources,
                                                  const Tri2d& triangle) {
    const auto lift = [&frame](const Vec2d& q) { return frame.origin + frame.u * q.x + frame.v * q.y; };
    TexturedTriangle record(Tri3d(lift(triangle.a), lift(triangle.b), lift(triangle.c)));
    const Vec3d corners[3] = {record.triangle.a, record.triangle.b, record.triangle.c};
    for (int k = 0; k < 3; ++k) {
        double best = std::numeric_limits<double>::infinity();
        for (const auto& [index, position] : sources) {
            const double d = (position - corners[k]).Length();
            if (d < best) {
                best = d;
                record.sources[static_cast<std::size_t>(k)] = index;
            }
        }
    }
    return record;
}

}  // namespace geometry
