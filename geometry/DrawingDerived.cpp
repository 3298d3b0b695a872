// Geometry derived from a drawing's selection (extracted drawings, copies,
// polylines, straight chains, extruded meshes) and the operations over
// several drawings of one plane (grouping, extending lines across them).

#include "geometry/DrawingGeometry.h"

#include "geometry/MeshGeometry.h"
#include "math/Plane3d.h"
#include "math/PlaneClusterer.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace geometry {

namespace {

void SortUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

// ------------------------------------------------------- derived drawings

DrawingGeometry* DrawingGeometry::ExtractShapes(const std::vector<int>& shapes) const {
    std::vector<int> kept, points;
    for (const int s : shapes) {
        if (!IsShapeIndex(s)) continue;
        kept.push_back(s);
        const std::vector<std::int32_t>& ix = (*shapes_)[static_cast<std::size_t>(s)].pointIndexes;
        points.insert(points.end(), ix.begin(), ix.end());
    }
    if (kept.empty() || points.empty()) return nullptr;
    SortUnique(points);
    std::map<int, int> mapped;
    for (std::size_t k = 0; k < points.size(); ++k) mapped[points[k]] = static_cast<int>(k);
    auto* out = new DrawingGeometry();
    out->SetOrigin(origin_);
    out->SetXAxis(xAxis_);
    out->SetYAxis(yAxis_);
    for (const int p : points) out->AddPoint(GetPoint(p));
    for (const int s : kept) {
        const DrawingShape& shape = (*shapes_)[static_cast<std::size_t>(s)];
        std::vector<std::int32_t> list;
        for (const std::int32_t p : shape.pointIndexes) list.push_back(mapped[p]);
        out->AddShape(DrawingShape(shape.type, std::move(list), shape.splineData));
    }
    return out;
}

DrawingGeometry* DrawingGeometry::ExtractRegions(const std::vector<int>& regions) const {
    const Region2dData& r = *region2dData.Get(*this);
    std::vector<int> shapes;
    for (const int i : regions) {
        if (i < 0 || static_cast<std::size_t>(i) >= r.regionShapes.size()) continue;
        const std::vector<int>& list = r.regionShapes[static_cast<std::size_t>(i)];
        shapes.insert(shapes.end(), list.begin(), list.end());
    }
    return ExtractShapes(shapes);
}

std::vector<int> DrawingGeometry::DuplicateShapes(const std::vector<int>& shapes) {
    DetachShapes();
    std::map<int, int> copies;
    std::vector<int> out;
    for (const int s : shapes) {
        // Bad indices name nothing to copy.
        if (!IsShapeIndex(s)) continue;
        const DrawingShape shape = (*shapes_)[static_cast<std::size_t>(s)];
        std::vector<std::int32_t> list;
        for (const std::int32_t p : shape.pointIndexes) {
            auto it = copies.find(p);
            if (it == copies.end()) it = copies.emplace(p, AddPoint(GetPoint(p))).first;
            list.push_back(it->second);
        }
        shapes_->emplace_back(shape.type, std::move(list), shape.splineData);
        out.push_back(GetShapeCount() - 1);
    }
    OnShapesAdded(static_cast<int>(out.size()));
    return out;
}

std::vector<int> DrawingGeometry::ConvertShapesToLines(std::vector<int> shapes, int sampleCount, bool remove) {
    std::sort(shapes.begin(), shapes.end(), std::greater<int>());
    shapes.erase(std::unique(shapes.begin(), shapes.end()), shapes.end());
    shapes.erase(std::remove_if(shapes.begin(), shapes.end(), [this](int s) { return !IsShapeIndex(s); }),
                 shapes.end());
    std::vector<int> out;
    for (const int s : shapes) {
        const DrawingShape shape = (*shapes_)[static_cast<std::size_t>(s)];
        const std::vector<DrawingShape::DrawnPoint> drawn = shape.GetDrawnPoints(*this, sampleCount);
        int previous = -1;
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            const int p = drawn[k].pointIndex >= 0 ? drawn[k].pointIndex : AddPoint(drawn[k].position);
            if (k > 0) {
                const int line = AddLine(previous, p);
                if (line >= 0) out.push_back(line);
            }
            previous = p;
        }
    }
    if (remove) {
        EraseShapes(shapes, true);
        RemovePointIndices(shapes, out);
    }
    return out;
}

std::vector<int> DrawingGeometry::ReplaceChainsWithLines(const std::vector<int>& shapes) {
    std::vector<std::vector<int>> chainShapes;
    const std::vector<std::pair<int, int>> chains = FindOpenChains(shapes, &chainShapes);
    std::vector<int> existing, added, removal;
    for (std::size_t k = 0; k < chains.size(); ++k) {
        const auto [b, a] = chains[k];
        const int found = FindLineBetween(b, a);
        if (found >= 0) {
            existing.push_back(found);
        } else {
            const int line = AddLine(b, a);
            if (line >= 0) added.push_back(line);
        }
        const std::vector<int>& c = chainShapes[k];
        if (c.size() > 1 || GetShapeKind(c.front()) != DrawingShapeLine) {
            removal.insert(removal.end(), c.begin(), c.end());
        }
    }
    RemovePointIndices(removal, existing);
    EraseShapes(removal, true);
    RemovePointIndices(removal, added);
    added.insert(added.end(), existing.begin(), existing.end());
    return added;
}

// --------------------------------------------------------------- extrusion

MeshGeometry* DrawingGeometry::ExtrudeShapes(const std::vector<int>& shapes, const Vec3d& offset) const {
    shape3dLineCache.UpdateAll(*this);
    const bool up = normal_.Dot(offset) >= 0.0;
    std::vector<Tri3d> triangles;
    for (const int s : shapes) {
        if (!IsShapeIndex(s)) continue;
        for (const LineSeg3d& seg : shape3dLineCache.Get(*this, s)) {
            const Vec3d a = seg.start, b = seg.end;
            if (up) {
                triangles.emplace_back(a, b, b + offset);
                triangles.emplace_back(a, b + offset, a + offset);
            } else {
                triangles.emplace_back(b, a, a + offset);
                triangles.emplace_back(b, a + offset, b + offset);
            }
        }
    }
    return new MeshGeometry(triangles, 0.000001);
}

MeshGeometry* DrawingGeometry::ExtrudeRegions(const std::vector<int>& regions, const Vec3d& offset) const {
    const IntersectionData& crossings = *intersectionData.Get(*this);
    const Region2dData& r = *region2dData.Get(*this);
    const bool up = normal_.Dot(offset) >= 0.0;
    const auto valid = [&r](int i) { return i >= 0 && static_cast<std::size_t>(i) < r.regionEdges.size(); };
    const auto at = [&](int p) {
        const Vec2d q = p >= 0 && static_cast<std::size_t>(p) < crossings.intersectionPoints.size()
                            ? crossings.intersectionPoints[static_cast<std::size_t>(p)]
                            : Vec2d(0, 0);
        return ToWorld(q);
    };
    // Edges met once are the selection's boundary; shared ones are inside.
    std::map<std::pair<int, int>, int> count;
    std::vector<std::pair<int, int>> firstMet;
    for (const int i : regions) {
        if (!valid(i)) continue;
        for (const auto& [a, b] : r.regionEdges[static_cast<std::size_t>(i)]) {
            if (a == b) continue;
            const std::pair<int, int> key(std::min(a, b), std::max(a, b));
            if (count[key]++ == 0) firstMet.emplace_back(a, b);
        }
    }
    std::vector<Tri3d> triangles;
    for (const auto& [a, b] : firstMet) {
        if (count[{std::min(a, b), std::max(a, b)}] != 1) continue;
        const Vec3d pa = at(a), pb = at(b);
        if (up) {
            triangles.emplace_back(pa, pb + offset, pb);
            triangles.emplace_back(pa, pa + offset, pb + offset);
        } else {
            triangles.emplace_back(pb, pa + offset, pa);
            triangles.emplace_back(pb, pb + offset, pa + offset);
        }
    }
    for (const int i : regions) {
        if (!valid(i) || static_cast<std::size_t>(i) >= r.regionTriangles.size()) continue;
        for (const Tri2d& t : r.regionTriangles[static_cast<std::size_t>(i)]) {
            const Vec3d p0 = ToWorld(t.a), p1 = ToWorld(t.b), p2 = ToWorld(t.c);
            if (up) {
                triangles.emplace_back(p0, p2, p1);
                triangles.emplace_back(p0 + offset, p1 + offset, p2 + offset);
            } else {
                triangles.emplace_back(p0, p1, p2);
                triangles.emplace_back(p0 + offset, p2 + offset, p1 + offset);
            }
        }
    }
    const MeshHandle raw(new MeshGeometry(triangles, 0.000001));
    const MeshHandle merged = raw->Retriangulated({});
    // The caller owns an uncounted mesh.
    return merged ? new MeshGeometry(*merged) : new MeshGeometry(*raw);
}

// ---------------------------------------------------------- plane groups

std::vector<std::vector<int>> DrawingGeometry::S_GroupByPlane(const std::vector<const DrawingGeometry*>& drawings,
                                                              double distanceTolerance) {
    std::vector<double> area(drawings.size(), 0.0);
    std::vector<int> order;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        if (drawings[i] == nullptr) continue;  // nothing to place
        const OutlineData& o = *drawings[i]->outlineData.Get(*drawings[i]);
        area[i] = o.width * o.height;
        order.push_back(static_cast<int>(i));
    }
    std::stable_sort(order.begin(), order.end(), [&area](int a, int b) {
        return area[static_cast<std::size_t>(a)] > area[static_cast<std::size_t>(b)];
    });
    PlaneClusterer clusterer(distanceTolerance, 0.001);
    std::vector<std::vector<int>> groups;
    for (const int i : order) {
        const DrawingGeometry& d = *drawings[static_cast<std::size_t>(i)];
        const int cluster = clusterer.FindCluster(Plane3d(d.normal_.GetNormalized(), d.origin_));
        if (cluster == static_cast<int>(groups.size())) groups.emplace_back();
        if (cluster < 0 || cluster >= static_cast<int>(groups.size())) continue;
        groups[static_cast<std::size_t>(cluster)].push_back(i);
    }
    return groups;
}

std::vector<std::vector<std::pair<int, int>>> DrawingGeometry::S_ExtendLines(
    const std::vector<DrawingGeometry*>& drawings, const std::vector<std::vector<int>>& selections, double tolerance) {
    if (drawings.size() != selections.size()) return {};
    const std::size_t n = drawings.size();
    struct Lines {
        std::vector<std::pair<int, int>> edges;
        std::vector<int> shapes;
        std::vector<int> segmentEdge;  // per segment, its edge
        std::vector<LineSeg2d> segments;
    };
    std::vector<Lines> lines(n);
    for (std::size_t i = 0; i < n; ++i) {
        const DrawingGeometry* d = drawings[i];
        if (d == nullptr) continue;
        lines[i].edges = d->GetLinePointPairs(selections[i], &lines[i].shapes);
        for (std::size_t e = 0; e < lines[i].edges.size(); ++e) {
            const auto [a, b] = lines[i].edges[e];
            if (!d->IsPointIndex(a) || !d->IsPointIndex(b)) continue;
            lines[i].segments.emplace_back(d->GetPoint(a), d->GetPoint(b));
            lines[i].segmentEdge.push_back(static_cast<int>(e));
        }
    }
    std::vector<std::vector<std::pair<int, int>>> out(n);
    const std::vector<const DrawingGeometry*> constDrawings(drawings.begin(), drawings.end());
    for (const std::vector<int>& group : S_GroupByPlane(constDrawings, 0.01)) {
        std::vector<const DrawingGeometry*> members;
        for (const int g : group) members.push_back(drawings[static_cast<std::size_t>(g)]);
        const DrawingPlaneGroupBounds extent(members);
        const double limit = std::max(25.0, std::hypot(extent.width, extent.height));
        for (const int di : group) {
            DrawingGeometry& D = *drawings[static_cast<std::size_t>(di)];
            const Lines& own = lines[static_cast<std::size_t>(di)];
            const std::size_t count = own.segments.size();
            std::vector<double> tStart(count, 0.0), tEnd(count, 1.0);
            std::vector<int> partnerStart(count, -1), partnerEnd(count, -1);
            for (std::size_t i = 0; i < count; ++i) {
                const LineSeg2d& si = own.segments[i];
                const auto consider = [&](const LineSeg2d& sj, int partner) {
                    double t = 0.0;
                    if (si.Line2d::GetDistance(sj.GetStart()) < tolerance) {
                        t = si.GetParameter(sj.GetStart());
                    } else if (si.Line2d::GetDistance(sj.GetEnd()) < tolerance) {
                        t = si.GetParameter(sj.GetEnd());
                    } else if (!si.Intersect(sj, t)) {
                        return;
                    }
                    if (extent.GetDistanceOutside(D.ToWorld(si.GetPoint(t))) > limit) return;
                    if (t < tStart[i]) {
                        tStart[i] = t;
                        partnerStart[i] = partner;
                    }
                    if (t > tEnd[i]) {
                        tEnd[i] = t;
                        partnerEnd[i] = partner;
                    }
                };
                for (const int qi : group) {
                    const DrawingGeometry& Q = *drawings[static_cast<std::size_t>(qi)];
                    if (qi == di) {
                        for (std::size_t j = 0; j < count; ++j) {
                            if (j != i) consider(own.segments[j], static_cast<int>(j));
                        }
                        continue;
                    }
                    const auto inD = [&](int p) {
                        const Vec3d w = Q.GetPointPosition(p) - D.origin_;
                        return Vec2d(w.Dot(D.xAxis_), w.Dot(D.yAxis_));
                    };
                    for (const auto& [a, b] : lines[static_cast<std::size_t>(qi)].edges) {
                        consider(LineSeg2d(inD(a), inD(b)), -1);
                    }
                }
            }
            std::vector<int> newStart(count, -1), newEnd(count, -1);
            for (std::size_t i = 0; i < count; ++i) {
                const int edge = own.segmentEdge[i];
                const auto [a, b] = own.edges[static_cast<std::size_t>(edge)];
                const int shape = own.shapes[static_cast<std::size_t>(edge)];
                const auto meet = [&](int k, double t) {
                    int point = -1;
                    if (k >= 0) {
                        const auto kk = static_cast<std::size_t>(k);
                        if (partnerStart[kk] == static_cast<int>(i)) {
                            point = newStart[kk];
                        } else if (partnerEnd[kk] == static_cast<int>(i)) {
                            point = newEnd[kk];
                        }
                    }
                    if (point < 0) point = D.AddPoint(own.segments[i].GetPoint(t));
                    return point;
                };
                if (tStart[i] < 0.0) {
                    newStart[i] = meet(partnerStart[i], tStart[i]);
                    out[static_cast<std::size_t>(di)].emplace_back(shape, D.AddLine(a, newStart[i]));
                }
                if (tEnd[i] > 1.0) {
                    newEnd[i] = meet(partnerEnd[i], tEnd[i]);
                    out[static_cast<std::size_t>(di)].emplace_back(shape, D.AddLine(b, newEnd[i]));
                }
            }
        }
    }
    return out;
}

}  // namespace geometry
