// Line work of a drawing: grouping shapes by contact, open chains, collinear
// lines, shortest shape routes, and the clean-up edits built on them (shared
// points, joining, straightening, cleaned selections and copies).

#include "geometry/DrawingGeometry.h"

#include "math/IndexGraph.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace geometry {

namespace {

void SortUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

constexpr double kArcEndTolerance2 = 0.1 * 0.1;

// The two points an arc-like shape joins, or false when it joins none.
bool GetChainEnds(const DrawingGeometry& d, int shape, int& a, int& b) {
    const DrawingShape& s = d.GetShapes().at(static_cast<std::size_t>(shape));
    const std::vector<std::int32_t>& ix = s.pointIndexes;
    switch (s.type) {
        case DrawingShapeLine:
            a = ix[0];
            b = ix[1];
            return true;
        case DrawingShapeCircleArc:
            a = ix[0];
            b = ix[2];
            return true;
        case DrawingShapeEllipseArc: {
            const auto& drawn = d.shape2dPointCache.Get(d, shape);
            if (drawn.empty()) return false;
            if ((drawn.front().position - d.GetPoint(ix[3])).LengthSquared() > kArcEndTolerance2) return false;
            if ((drawn.back().position - d.GetPoint(ix[4])).LengthSquared() > kArcEndTolerance2) return false;
            a = ix[3];
            b = ix[4];
            return true;
        }
        default:
            return false;
    }
}

std::vector<std::vector<int>> GroupByAdjacency(std::vector<int> shapes,
                                               const std::function<std::vector<int>(int)>& neighbours) {
    if (shapes.empty()) return {};
    SortUnique(shapes);
    IndexGraph graph(shapes.size());
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        for (const int h : neighbours(shapes[k])) {
            if (h == shapes[k]) continue;
            const auto it = std::lower_bound(shapes.begin(), shapes.end(), h);
            if (it != shapes.end() && *it == h) graph[k].push_back(static_cast<int>(it - shapes.begin()));
        }
        SortUnique(graph[k]);
    }
    std::vector<std::vector<int>> groups = GetConnectedComponents(graph);
    for (std::vector<int>& g : groups) {
        for (int& m : g) m = shapes[static_cast<std::size_t>(m)];
    }
    return groups;
}

}  // namespace

// --------------------------------------------------------------- grouping

std::vector<std::vector<int>> DrawingGeometry::GroupConnectedShapes(const std::vector<int>& shapes) const {
    return GroupByAdjacency(shapes, [this](int d) {
        std::vector<int> out;
        const PointShapeData& users = *pointShapeData.Get(*this);
        for (const std::int32_t q : shapePointCache.Get(*this, d)) {
            const std::vector<int>& u = users.pointShapes.at(static_cast<std::size_t>(q));
            out.insert(out.end(), u.begin(), u.end());
        }
        return out;
    });
}

std::vector<std::vector<int>> DrawingGeometry::GroupIntersectingShapes(const std::vector<int>& shapes) const {
    return GroupByAdjacency(shapes, [this](int d) {
        return intersectionData.Get(*this)->shapeConnections.at(static_cast<std::size_t>(d));
    });
}

std::vector<std::vector<int>> DrawingGeometry::GroupConnectedRegions(const std::vector<int>& regions) const {
    if (regions.empty()) return {};
    const Region2dData& r = *region2dData.Get(*this);
    for (const int i : regions) (void)r.regionNeighbours.at(static_cast<std::size_t>(i));
    return GetConnectedComponents(r.regionNeighbours, regions);
}

std::vector<std::pair<int, int>> DrawingGeometry::GetLinePointPairs(const std::vector<int>& shapes,
                                                                    std::vector<int>* lineShapes) const {
    std::vector<std::pair<int, int>> out;
    for (const int s : shapes) {
        if (GetShapeKind(s) != DrawingShapeLine) continue;
        const std::vector<std::int32_t>& ix = (*shapes_)[static_cast<std::size_t>(s)].pointIndexes;
        out.emplace_back(ix[0], ix[1]);
        if (lineShapes) lineShapes->push_back(s);
    }
    return out;
}

std::vector<LineSeg2d> DrawingGeometry::MakeSegments(const std::vector<std::pair<int, int>>& pairs) const {
    std::vector<LineSeg2d> out;
    for (const auto& [a, b] : pairs) {
        if (IsPointIndex(a) && IsPointIndex(b)) out.emplace_back(GetPoint(a), GetPoint(b));
    }
    return out;
}

std::vector<std::pair<int, int>> DrawingGeometry::FindOpenChains(const std::vector<int>& shapes,
                                                                 std::vector<std::vector<int>>* chainShapes) const {
    std::map<int, int> nodeOf;
    std::vector<int> nodePoint;
    IndexGraph graph;
    std::vector<std::vector<int>> nodeShapes;
    const auto node = [&](int point) {
        const auto [it, added] = nodeOf.emplace(point, static_cast<int>(nodePoint.size()));
        if (added) {
            nodePoint.push_back(point);
            graph.emplace_back();
            nodeShapes.emplace_back();
        }
        return it->second;
    };
    bool anyEdge = false;
    for (const int s : shapes) {
        int a = 0, b = 0;
        if (!GetChainEnds(*this, s, a, b)) continue;
        const int na = node(a), nb = node(b);
        graph[static_cast<std::size_t>(na)].push_back(nb);
        graph[static_cast<std::size_t>(nb)].push_back(na);
        nodeShapes[static_cast<std::size_t>(na)].push_back(s);
        nodeShapes[static_cast<std::size_t>(nb)].push_back(s);
        anyEdge = true;
    }
    if (!anyEdge) return {};
    IndexLists walks;
    std::vector<bool> branched;
    std::vector<int> cycles;
    WalkGraph(graph, &walks, &branched, &cycles, nullptr, nullptr);
    std::vector<std::pair<int, int>> out;
    for (std::size_t w = 0; w < walks.size(); ++w) {
        if (branched[w] || cycles[w] != 0) continue;
        std::vector<int> ends;
        for (const int n : walks[w]) {
            if (graph[static_cast<std::size_t>(n)].size() == 1) ends.push_back(n);
        }
        if (ends.size() != 2) continue;
        std::sort(ends.begin(), ends.end());
        out.emplace_back(nodePoint[static_cast<std::size_t>(ends[0])], nodePoint[static_cast<std::size_t>(ends[1])]);
        if (chainShapes) {
            std::vector<int> list;
            for (const int n : walks[w]) {
                for (const int s : nodeShapes[static_cast<std::size_t>(n)]) {
                    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
                }
            }
            chainShapes->push_back(std::move(list));
        }
    }
    return out;
}

std::vector<std::vector<int>> DrawingGeometry::GroupCollinearLines(const std::vector<int>& shapes,
                                                                   double tolerance) const {
    if (shapes.empty()) return {};
    std::vector<int> lines;
    const std::vector<std::pair<int, int>> pairs = GetLinePointPairs(shapes, &lines);
    const std::vector<LineSeg2d> segments = MakeSegments(pairs);
    if (segments.size() != pairs.size()) return {};
    if (segments.size() < 2) return {lines};
    std::vector<std::vector<int>> clusters = LineSeg2d::S_GroupCollinear(segments, tolerance);
    for (std::vector<int>& c : clusters) {
        for (int& m : c) m = lines[static_cast<std::size_t>(m)];
    }
    return clusters;
}

std::vector<int> DrawingGeometry::MergeCollinearLines(const std::vector<int>& shapes, double tolerance) {
    if (shapes.size() < 2) return shapes;
    std::vector<int> lines;
    const std::vector<std::pair<int, int>> pairs = GetLinePointPairs(shapes, &lines);
    const std::vector<LineSeg2d> segments = MakeSegments(pairs);
    if (segments.size() != pairs.size() && segments.size() < 2) return shapes;
    std::vector<int> added;
    for (const LineSeg2d& s : LineSeg2d::S_MergeCollinear(segments, tolerance)) {
        const int a = FindOrAddPoint(s.GetStart());
        const int b = FindOrAddPoint(s.GetEnd());
        const int line = AddLine(a, b);
        if (line >= 0) added.push_back(line);
    }
    EraseShapes(lines, true);
    RemovePointIndices(lines, added);
    return added;
}

std::vector<int> DrawingGeometry::FindShapePath(int a, int b) const {
    if (a == b || !IsPointIndex(a) || !IsPointIndex(b)) return {};
    struct Entry {
        int point;
        int shape;
        int previous;
        double distance;
    };
    std::vector<Entry> settled{{a, -1, -1, 0.0}};
    std::vector<Entry> waiting;
    std::set<int> settledPoints{a};
    const PointShapeData& users = *pointShapeData.Get(*this);
    const auto addSteps = [&](int entry) {
        const Entry e = settled[static_cast<std::size_t>(entry)];
        for (const int s : users.pointShapes[static_cast<std::size_t>(e.point)]) {
            int p0 = 0, p1 = 0;
            if (!GetChainEnds(*this, s, p0, p1)) continue;
            int next = -1;
            if (p0 == e.point) {
                next = p1;
            } else if (p1 == e.point) {
                next = p0;
            } else {
                continue;
            }
            if (settledPoints.count(next) != 0) continue;
            Curve3d& edge = const_cast<Curve3d&>(perShapeEdgeInfoCache.Get(*this, s));
            const Entry step{next, s, entry, e.distance + edge.GetLength()};
            const auto it = std::find_if(waiting.begin(), waiting.end(), [next](const Entry& w) { return w.point == next; });
            if (it == waiting.end()) {
                waiting.push_back(step);
            } else if (step.distance < it->distance) {
                *it = step;
            }
        }
    };
    addSteps(0);
    while (!waiting.empty()) {
        std::stable_sort(waiting.begin(), waiting.end(),
                         [](const Entry& x, const Entry& y) { return x.distance < y.distance; });
        const Entry nearest = waiting.front();
        waiting.erase(waiting.begin());
        settled.push_back(nearest);
        settledPoints.insert(nearest.point);
        if (nearest.point == b) {
            std::vector<int> path;
            for (int k = static_cast<int>(settled.size()) - 1; k > 0; k = settled[static_cast<std::size_t>(k)].previous) {
                path.push_back(settled[static_cast<std::size_t>(k)].shape);
            }
            return path;
        }
        addSteps(static_cast<int>(settled.size()) - 1);
    }
    return {};
}

// ---------------------------------------------------------------- clean-up

std::vector<int> DrawingGeometry::SplitSharedPoints(const std::vector<int>& points) {
    if (points.empty()) return {};
    const std::set<int> listed(points.begin(), points.end());
    std::vector<int> collected;
    {
        const PointShapeData& users = *pointShapeData.Get(*this);
        for (const int p : listed) {
            if (!IsPointIndex(p) || users.pointUseCount[static_cast<std::size_t>(p)] <= 1) continue;
            const std::vector<int>& u = users.pointShapes[static_cast<std::size_t>(p)];
            collected.insert(collected.end(), u.begin(), u.end());
        }
    }
    SortUnique(collected);
    if (collected.empty()) return {};
    DetachShapes();
    std::set<int> seen;
    std::vector<int> out, rebuilt;
    for (const int s : collected) {
        std::vector<std::int32_t> list = (*shapes_)[static_cast<std::size_t>(s)].pointIndexes;
        bool replaced = false;
        for (std::int32_t& p : list) {
            if (listed.count(p) == 0) continue;
            if (seen.insert(p).second) {
                out.push_back(p);
                continue;
            }
            p = AddPoint(GetPoint(p));
            out.push_back(p);
            replaced = true;
        }
        if (replaced) {
            RebuildShape(s, std::move(list));
            rebuilt.push_back(s);
        }
    }
    // The rebuilt shapes name other points now.
    OnShapesChanged(rebuilt);
    return out;
}

bool DrawingGeometry::DisconnectShapes(const std::vector<int>& shapes) {
    if (shapes.empty()) return false;
    DetachShapes();
    const std::vector<std::vector<int>> users = pointShapeData.Get(*this)->pointShapes;
    std::set<int> claimed;
    bool changed = false;
    for (const int s : shapes) {
        std::vector<std::int32_t> list = shapes_->at(static_cast<std::size_t>(s)).pointIndexes;
        bool replaced = false;
        for (std::int32_t& p : list) {
            if (users[static_cast<std::size_t>(p)].size() < 2 && claimed.insert(p).second) continue;
            p = AddPoint(GetPoint(p));
            replaced = true;
        }
        if (replaced) {
            RebuildShape(s, std::move(list));
            OnShapeChanged(s);
            changed = true;
        }
    }
    return changed;
}

std::vector<int> DrawingGeometry::JoinCollinearLines(const std::vector<int>& shapes, double tolerance) {
    std::vector<int> result = shapes;
    if (shapes.size() < 2) return result;
    std::vector<int> lines;
    const std::vector<std::pair<int, int>> pairs = GetLinePointPairs(shapes, &lines);
    // The graph of the valid line pieces: per point its pieces.
    std::vector<int> pieceLine;
    std::vector<std::pair<int, int>> piecePoints;
    std::map<int, std::vector<int>> piecesAt;
    std::vector<int> pointOrder;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto [a, b] = pairs[k];
        if (!IsPointIndex(a) || !IsPointIndex(b) || a == b) continue;
        if (std::find(pieceLine.begin(), pieceLine.end(), lines[k]) != pieceLine.end()) continue;
        const int piece = static_cast<int>(pieceLine.size());
        pieceLine.push_back(lines[k]);
        piecePoints.emplace_back(a, b);
        for (const int p : {a, b}) {
            if (piecesAt.find(p) == piecesAt.end()) pointOrder.push_back(p);
            piecesAt[p].push_back(piece);
        }
    }
    const std::size_t n = pieceLine.size();
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    const std::function<int(int)> root = [&](int x) {
        while (parent[static_cast<std::size_t>(x)] != x) x = parent[static_cast<std::size_t>(x)];
        return x;
    };
    const auto segment = [&](int piece) {
        const auto [a, b] = piecePoints[static_cast<std::size_t>(piece)];
        return LineSeg2d(GetPoint(a), GetPoint(b));
    };
    std::set<int> joints;
    for (const int p : pointOrder) {
        const std::vector<int>& at = piecesAt[p];
        if (at.size() != 2 || GetPointUseCount(p) != 2) continue;
        LineSeg2d longer = segment(at[0]), shorter = segment(at[1]);
        if (shorter.length > longer.length) std::swap(longer, shorter);
        // Distances from the longer piece's line: collinear pieces continue
        // past its end.
        if (!(longer.Line2d::GetDistance(shorter.GetStart()) < tolerance &&
              longer.Line2d::GetDistance(shorter.GetEnd()) < tolerance)) {
            continue;
        }
        const int ra = root(at[0]), rb = root(at[1]);
        if (ra == rb) continue;  // a closed run keeps its pieces
        parent[static_cast<std::size_t>(ra)] = rb;
        joints.insert(p);
    }
    std::map<int, std::vector<int>> runs;
    for (std::size_t k = 0; k < n; ++k) runs[root(static_cast<int>(k))].push_back(static_cast<int>(k));
    std::vector<int> removed, added;
    for (const auto& [r, pieces] : runs) {
        if (pieces.size() < 2) continue;
        // The run's ends are its points that are no joint.
        std::vector<int> ends;
        for (const int piece : pieces) {
            for (const int p : {piecePoints[static_cast<std::size_t>(piece)].first,
                                piecePoints[static_cast<std::size_t>(piece)].second}) {
                if (joints.count(p) == 0) ends.push_back(p);
            }
        }
        if (ends.size() != 2) continue;
        const int line = AddLine(ends[0], ends[1]);
        if (line < 0) continue;
        added.push_back(line);
        for (const int piece : pieces) removed.push_back(pieceLine[static_cast<std::size_t>(piece)]);
    }
    if (removed.empty()) return result;
    result.insert(result.end(), added.begin(), added.end());
    EraseShapes(removed, true);
    RemovePointIndices(removed, result);
    return result;
}

std::vector<int> DrawingGeometry::CleanUpLines(const std::vector<int>& shapes, double tolerance) {
    return JoinCollinearLines(NodeLines(MergeCollinearLines(shapes, tolerance), tolerance), tolerance);
}

std::vector<int> DrawingGeometry::StraightenLineChains(const std::vector<std::vector<int>>& chains,
                                                       double tolerance) {
    DetachShapes();
    std::vector<int> candidates;
    for (const std::vector<int>& c : chains) candidates.insert(candidates.end(), c.begin(), c.end());
    const std::vector<std::vector<int>> users = pointShapeData.Get(*this)->pointShapes;
    std::vector<int> movedPoints, movedShapes;
    for (const std::vector<int>& chain : chains) {
        if (chain.size() < 2) continue;
        const bool allLines = std::all_of(chain.begin(), chain.end(),
                                          [this](int s) { return GetShapeKind(s) == DrawingShapeLine; });
        if (!allLines) continue;
        const std::vector<std::int32_t>& first = (*shapes_)[static_cast<std::size_t>(chain.front())].pointIndexes;
        const LineSeg2d axis(GetPoint(first[0]), GetPoint(first[1]));
        std::vector<int> chainPoints;
        for (const int s : chain) {
            const std::vector<std::int32_t>& ix = (*shapes_)[static_cast<std::size_t>(s)].pointIndexes;
            chainPoints.insert(chainPoints.end(), ix.begin(), ix.end());
        }
        SortUnique(chainPoints);
        for (const int p : chainPoints) {
            Vec2d& at = points_[static_cast<std::size_t>(p)];
            at = axis.length < 1e-6 ? axis.GetStart() : axis.GetPointAtDistance(axis.GetProjectedLength(at));
            movedPoints.push_back(p);
            const std::vector<int>& u = users[static_cast<std::size_t>(p)];
            movedShapes.insert(movedShapes.end(), u.begin(), u.end());
        }
    }
    SortUnique(movedPoints);
    SortUnique(movedShapes);
    OnPointsChanged(movedPoints);
    OnShapesChanged(movedShapes);
    return JoinCollinearLines(NodeLines(candidates, tolerance), tolerance);
}

std::vector<ComponentID> DrawingGeometry::CleanUpSelection(const std::vector<ComponentID>& ids) {
    std::vector<ComponentID> selection;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentPoint || id.kind == ComponentShape) selection.push_back(id);
    }
    EnablePointIds();
    std::vector<int> notedIds;
    for (const ComponentID& id : selection) {
        if (id.kind == ComponentPoint && IsPointIndex(id.index)) notedIds.push_back(id.index);
    }
    const std::vector<int> G = GetConnectedDrawingPointIndices(selection);
    std::vector<int> H = GetConnectedDrawingShapeIndices(selection);
    MergePoints(G, 1e-6);
    std::vector<int> degenerate;
    for (const int s : H) {
        if (IsShapeDegenerate(s)) degenerate.push_back(s);
    }
    EraseShapes(degenerate, false);
    RemovePointIndices(degenerate, H);
    const std::vector<int> shapes = JoinCollinearLines(NodeLines(H, 0.001), 0.001);
    const std::vector<int> points = GetPointIndicesOfIds(notedIds);
    DisablePointIds();
    std::vector<ComponentID> out;
    for (const int s : shapes) out.emplace_back(-1, ComponentShape, -1, s);
    for (const int p : points) out.emplace_back(-1, ComponentPoint, -1, p);
    return out;
}

DrawingGeometry* DrawingGeometry::CloneCleaned() const {
    auto* copy = static_cast<DrawingGeometry*>(Clone());
    if (copy == nullptr) return nullptr;
    std::vector<int> all(static_cast<std::size_t>(copy->GetPointCount()));
    std::iota(all.begin(), all.end(), 0);
    copy->MergePoints(all, 1e-6);
    std::vector<int> degenerate;
    for (int s = 0; s < copy->GetShapeCount(); ++s) {
        if (copy->IsShapeDegenerate(s)) degenerate.push_back(s);
    }
    copy->EraseShapes(degenerate, false);
    std::vector<int> shapes(static_cast<std::size_t>(copy->GetShapeCount()));
    std::iota(shapes.begin(), shapes.end(), 0);
    copy->JoinCollinearLines(shapes, 0.001);
    return copy;
}

}  // namespace geometry
