// Extrusion of face groups into prisms, filling of planar edge loops, and
// the ear clipping the fills triangulate with.

#include "geometry/MeshGeometry.h"
#include "math/Segment3d.h"
#include "math/Tri2d.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <unordered_map>

namespace geometry {

namespace {

constexpr double kPlanarity = 0.01;

// The winding order of a triple kept, smallest index first.
MeshIndexTriple Turned(const MeshIndexTriple& t) { return MeshGeometry::NormaliseFace(t).GetVertices(); }

// Whether the triangle runs from a to b (b right after a, cyclically).
bool RunsFrom(const MeshIndexTriple& t, int a, int b) {
    for (int k = 0; k < 3; ++k) {
        if (t[static_cast<std::size_t>(k)] == a && t[static_cast<std::size_t>((k + 1) % 3)] == b) return true;
    }
    return false;
}

bool Holds(const MeshIndexTriple& t, int v) { return t[0] == v || t[1] == v || t[2] == v; }

}  // namespace

// ------------------------------------------------------------------ extrusion

std::vector<MeshHandle> MeshGeometry::ExtrudeFaces(const std::vector<int>& faces, const Vec3d& sweep) const {
    std::vector<int> listed;
    for (const int f : faces) {
        if (IsFaceIndex(f)) listed.push_back(f);  // a stale selection may name faces that are gone
    }
    std::vector<MeshHandle> solids;
    if (listed.empty()) return solids;
    for (const std::vector<int>& piece : GetEdgeConnectedFaceGroups(listed)) {
        // How many of the piece's faces use each side: once means a border.
        std::map<std::pair<int, int>, int> uses;
        const auto side = [](int a, int b) { return std::make_pair(std::min(a, b), std::max(a, b)); };
        for (const int f : piece) {
            const std::int32_t* v = faces_[static_cast<std::size_t>(f)].vertices;
            ++uses[side(v[0], v[1])];
            ++uses[side(v[1], v[2])];
            ++uses[side(v[2], v[0])];
        }
        std::vector<Tri3d> triangles;
        for (const int f : piece) {
            const std::int32_t* v = faces_[static_cast<std::size_t>(f)].vertices;
            std::array<int, 3> c = {v[0], v[1], v[2]};
            const Vec3d& p = points_[static_cast<std::size_t>(c[0])];
            const Vec3d normal =
                (points_[static_cast<std::size_t>(c[1])] - p).Cross(points_[static_cast<std::size_t>(c[2])] - p);
            if (normal.Dot(sweep) < 0.0) std::swap(c[1], c[2]);  // the face points along the sweep
            const Vec3d a = points_[static_cast<std::size_t>(c[0])];
            const Vec3d b = points_[static_cast<std::size_t>(c[1])];
            const Vec3d d = points_[static_cast<std::size_t>(c[2])];
            const Vec3d a2 = a + sweep, b2 = b + sweep, d2 = d + sweep;
            triangles.emplace_back(a, d, b);
            triangles.emplace_back(a2, b2, d2);
            if (uses[side(c[0], c[1])] == 1) {
                triangles.emplace_back(a, b, b2);
                triangles.emplace_back(a, b2, a2);
            }
            if (uses[side(c[1], c[2])] == 1) {
                triangles.emplace_back(b, d, d2);
                triangles.emplace_back(b, d2, b2);
            }
            if (uses[side(c[2], c[0])] == 1) {
                triangles.emplace_back(d, a, a2);
                triangles.emplace_back(d, a2, d2);
            }
        }
        solids.emplace_back(new MeshGeometry(triangles, 1e-6));
    }
    return solids;
}

// --------------------------------------------------------------- ear clipping

std::vector<MeshIndexTriple> MeshGeometry::S_TriangulateByEarClipping(std::vector<Vec2d> points, bool closed) {
    std::vector<MeshIndexTriple> triangles;
    int n = static_cast<int>(points.size());
    if (n < 3) return triangles;
    if (closed && points.back() != points.front()) closed = false;
    const int s = closed ? 0 : 1;

    std::vector<int> input(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) input[static_cast<std::size_t>(i)] = i;
    std::vector<double> angle(static_cast<std::size_t>(n), 0.0);
    std::vector<Tri2d> ear(static_cast<std::size_t>(n));
    const auto P = [&points](int i) -> const Vec2d& { return points[static_cast<std::size_t>(i)]; };
    const auto prev = [&n](int t) { return t == 0 ? n - 2 : t - 1; };  // the closing copy is skipped
    const auto update = [&](int t) {
        const Vec2d in = P(t) - P(prev(t));
        const Vec2d out = P(t + 1) - P(t);
        double a = std::atan2(in.Cross(out), in.Dot(out));
        if (a == -std::numbers::pi) a = std::numbers::pi;
        angle[static_cast<std::size_t>(t)] = a;
        ear[static_cast<std::size_t>(t)] = Tri2d(P(prev(t)), P(t), P(t + 1));
    };
    for (int t = s; t <= n - 2; ++t) update(t);

    const auto near = [](const Vec2d& a, const Vec2d& b) { return (b - a).Length() <= 1e-6; };
    while (n >= 3 + (closed ? 1 : 0)) {
        int e = -1;
        double best = std::numeric_limits<double>::max();
        for (int i = s; i <= n - 2; ++i) {
            if (!(angle[static_cast<std::size_t>(i)] <= best)) continue;
            const Tri2d& t = ear[static_cast<std::size_t>(i)];
            bool blocked = false;
            for (int k = s; k <= n - 1 && !blocked; ++k) {
                if (k == i || k == prev(i) || k == i + 1) continue;
                const Vec2d& q = P(k);
                if (q == t.a || q == t.b || q == t.c) continue;
                blocked = t.Contains(q);
            }
            if (blocked) continue;
            e = i;
            best = angle[static_cast<std::size_t>(i)];
        }
        if (e < 0 || best > 0.0) break;  // only clockwise turns are ears

        const int a = prev(e), c = e + 1;
        Vec2d ab = P(e) - P(a), ac = P(c) - P(a);
        const bool degenerate = near(P(a), P(e)) || near(P(a), P(c)) || near(P(e), P(c)) ||
                                std::abs(ab.Cross(ac) / (ab.Length() * ac.Length())) <= 1e-6;
        if (!degenerate) {
            triangles.push_back({input[static_cast<std::size_t>(a)], input[static_cast<std::size_t>(e)],
                                 input[static_cast<std::size_t>(c)]});
        }
        const auto at = static_cast<std::ptrdiff_t>(e);
        points.erase(points.begin() + at);
        input.erase(input.begin() + at);
        angle.erase(angle.begin() + at);
        ear.erase(ear.begin() + at);
        --n;
        if (e == 0) {
            // The closing point repeats the new first point.
            points[static_cast<std::size_t>(n - 1)] = points[0];
            input[static_cast<std::size_t>(n - 1)] = input[0];
        }
        if (e <= n - 2) {
            update(e);
        } else if (closed) {
            update(0);
        }
        if (e > 1 || closed) update(e == 0 ? n - 2 : e - 1);
    }
    return triangles;
}

// ------------------------------------------------------------ edge-loop fills

int MeshGeometry::FillEdgeLoops(const std::vector<int>& edges, std::vector<int>* newEdges,
                                std::vector<int>* newFaces) {
    std::vector<int> listed;
    for (const int e : edges) {
        if (IsEdgeIndex(e)) listed.push_back(e);  // a stale selection may name edges that are gone
    }
    if (listed.size() < 2) return FillLoopsNoChain;

    bool examined = false;
    std::vector<MeshIndexTriple> made;
    for (std::vector<int> chain : GetVertexConnectedEdgeGroups(listed)) {
        if (chain.size() < 2) continue;
        examined = true;
        std::sort(chain.begin(), chain.end());
        chain.erase(std::unique(chain.begin(), chain.end()), chain.end());

        // The plane through the longest edge and the vertex furthest from it.
        int longest = chain.front();
        double longestLength = -1.0;
        std::vector<int> vertices;
        for (const int e : chain) {
            const LineSeg3d s = GetSegmentForEdge(e);
            const double length = (s.end - s.start).Length();
            if (length > longestLength) {
                longestLength = length;
                longest = e;
            }
            for (const int v : {GetEdge(e).vertex0, GetEdge(e).vertex1}) {
                if (std::find(vertices.begin(), vertices.end(), v) == vertices.end()) vertices.push_back(v);
            }
        }
        const LineSeg3d axis = GetSegmentForEdge(longest);
        int far = -1;
        double farDistance = -1.0;
        for (const int v : vertices) {
            const double d = LineSeg3d::S_GetLineDistance(axis.start, axis.end, points_[static_cast<std::size_t>(v)]);
            if (d > farDistance) {
                farDistance = d;
                far = v;
            }
        }
        if (!(farDistance > 1e-6)) continue;  // a straight chain spans no plane
        const Vec3d o = axis.start;
        const Vec3d u = (axis.end - axis.start).GetNormalized();
        const Vec3d normal = u.Cross(points_[static_cast<std::size_t>(far)] - o).GetNormalized();
        const Vec3d w = normal.Cross(u);
        const auto offPlane = [&](int v) {
            return !(std::abs(normal.Dot(points_[static_cast<std::size_t>(v)] - o)) <= kPlanarity);
        };
        if (std::any_of(vertices.begin(), vertices.end(), offPlane)) return FillLoopsNotPlanar;
        const auto project = [&](int v) {
            const Vec3d q = points_[static_cast<std::size_t>(v)] - o;
            return Vec2d(u.Dot(q), w.Dot(q));
        };

        // Sides already covered by faces in the plane; an edge covered on
        // both sides takes no part.
        std::vector<int> remaining;
        std::vector<std::array<bool, 2>> covered;  // left, right
        for (const int e : chain) {
            const MeshEdge& edge = GetEdge(e);
            const Vec2d s2 = project(edge.vertex0);
            Vec2d d = project(edge.vertex1) - s2;
            d.Normalize();
            std::array<bool, 2> sides = {false, false};
            std::vector<int> faces;
            if (edge.oppositeVertex0 == -1 && edge.oppositeVertex1 == -1) {
                faces = GetFacesUsingEdge(e);  // none, or three and more
            } else {
                const std::pair<int, int> pair = GetFaceIndicesForEdge(e);
                for (const int f : {pair.first, pair.second}) {
                    if (f >= 0) faces.push_back(f);
                }
            }
            for (const int f : faces) {
                const std::int32_t* fv = faces_[static_cast<std::size_t>(f)].vertices;
                const int corner = fv[0] != edge.vertex0 && fv[0] != edge.vertex1 ? fv[0]
                                   : (fv[1] != edge.vertex0 && fv[1] != edge.vertex1 ? fv[1] : fv[2]);
                if (offPlane(corner)) continue;
                const double a = Vec2d::S_GetAngle(d, project(corner) - s2, true);
                if (std::abs(a) <= 1e-6 || std::abs(a) >= std::numbers::pi - 1e-6 || std::isnan(a)) continue;
                sides[a > 0.0 ? 0 : 1] = true;
            }
            if (sides[0] && sides[1]) continue;
            remaining.push_back(e);
            covered.push_back(sides);
        }

        // Edges around each vertex by the angle of their outgoing direction.
        std::unordered_map<int, std::vector<int>> around;  // vertex -> positions in remaining
        for (std::size_t k = 0; k < remaining.size(); ++k) {
            around[GetEdge(remaining[k]).vertex0].push_back(static_cast<int>(k));
            around[GetEdge(remaining[k]).vertex1].push_back(static_cast<int>(k));
        }
        const auto outgoing = [&](int k, int from) {
            const MeshEdge& edge = GetEdge(remaining[static_cast<std::size_t>(k)]);
            const int to = edge.vertex0 == from ? edge.vertex1 : edge.vertex0;
            return Vec2d::S_GetAngle(Vec2d(1.0, 0.0), project(to) - project(from), false);
        };
        for (auto& [vertex, list] : around) {
            const int v = vertex;
            std::stable_sort(list.begin(), list.end(), [&](int a, int b) { return outgoing(a, v) < outgoing(b, v); });
        }

        // Half-edges: per remaining edge its uncovered sides, the left one
        // walked vertex1 to vertex0, the right one vertex0 to vertex1.
        struct HalfEdge {
            int edge;  // position in remaining
            int from;
            int to;
        };
        std::vector<HalfEdge> halves;
        std::map<std::pair<int, int>, int> halfOf;  // (position, from) -> half-edge
        for (std::size_t k = 0; k < remaining.size(); ++k) {
            const MeshEdge& edge = GetEdge(remaining[k]);
            if (!covered[k][0]) {
                halfOf[{static_cast<int>(k), edge.vertex1}] = static_cast<int>(halves.size());
                halves.push_back({static_cast<int>(k), edge.vertex1, edge.vertex0});
            }
            if (!covered[k][1]) {
                halfOf[{static_cast<int>(k), edge.vertex0}] = static_cast<int>(halves.size());
                halves.push_back({static_cast<int>(k), edge.vertex0, edge.vertex1});
            }
        }
        const auto neighbour = [&](int h, bool forward) {
            const HalfEdge& half = halves[static_cast<std::size_t>(h)];
            const int v = forward ? half.to : half.from;
            const std::vector<int>& list = around[v];
            const auto it = std::find(list.begin(), list.end(), half.edge);
            const std::size_t i = static_cast<std::size_t>(it - list.begin());
            const std::size_t m = list.size();
            const int next = list[forward ? (i + 1) % m : (i + m - 1) % m];
            const MeshEdge& edge = GetEdge(remaining[static_cast<std::size_t>(next)]);
            const int other = edge.vertex0 == v ? edge.vertex1 : edge.vertex0;
            // Forward walks away from v, backward into it.
            const auto found = halfOf.find({next, forward ? v : other});
            return found == halfOf.end() ? -1 : found->second;
        };

        std::vector<char> used(halves.size(), 0);
        for (int start = static_cast<int>(halves.size()) - 1; start >= 0; --start) {
            if (used[static_cast<std::size_t>(start)]) continue;
            std::vector<int> loop{start};
            used[static_cast<std::size_t>(start)] = 1;
            for (int h = neighbour(start, true); h >= 0 && !used[static_cast<std::size_t>(h)]; h = neighbour(h, true)) {
                loop.push_back(h);
                used[static_cast<std::size_t>(h)] = 1;
            }
            for (int h = neighbour(start, false); h >= 0 && !used[static_cast<std::size_t>(h)];
                 h = neighbour(h, false)) {
                loop.insert(loop.begin(), h);
                used[static_cast<std::size_t>(h)] = 1;
            }
            if (loop.size() < 2) continue;
            std::vector<int> sequence{halves[static_cast<std::size_t>(loop.front())].from};
            bool joined = true;
            for (const int h : loop) {
                const HalfEdge& half = halves[static_cast<std::size_t>(h)];
                joined = joined && half.from == sequence.back();
                sequence.push_back(half.to);
            }
            if (!joined) continue;

            std::vector<Vec2d> plan;
            plan.reserve(sequence.size());
            for (const int v : sequence) plan.push_back(project(v));
            std::vector<MeshIndexTriple> triangles;
            for (const MeshIndexTriple& t :
                 S_TriangulateByEarClipping(std::move(plan), sequence.front() == sequence.back())) {
                triangles.push_back(
                    Turned({sequence[static_cast<std::size_t>(t[0])], sequence[static_cast<std::size_t>(t[1])],
                            sequence[static_cast<std::size_t>(t[2])]}));
            }

            // Orientation from the last triangle that shares an edge with
            // the mesh: it must run that edge against the face beside it.
            int shareTriangle = -1, shareEdge = -1;
            for (std::size_t i = 0; i < triangles.size(); ++i) {
                const MeshIndexTriple& t = triangles[i];
                int first = -1;
                for (const auto& [a, b] : {std::pair{t[0], t[1]}, std::pair{t[1], t[2]}, std::pair{t[0], t[2]}}) {
                    const int e = FindEdge(std::min(a, b), std::max(a, b));
                    if (e >= 0 && (first < 0 || e < first)) first = e;
                }
                if (first >= 0) {
                    shareTriangle = static_cast<int>(i);
                    shareEdge = first;
                }
            }
            if (shareTriangle < 0) continue;
            const int face = GetFaceIndicesForEdge(shareEdge).first;
            const int a = GetEdge(shareEdge).vertex0, b = GetEdge(shareEdge).vertex1;
            if (face < 0) continue;
            const MeshIndexTriple existing = faces_[static_cast<std::size_t>(face)].GetVertices();
            if (!Holds(existing, a) || !Holds(existing, b)) continue;
            const MeshIndexTriple& t = triangles[static_cast<std::size_t>(shareTriangle)];
            if (RunsFrom(t, a, b) == RunsFrom(existing, a, b)) {
                for (MeshIndexTriple& tri : triangles) std::swap(tri[1], tri[2]);
            }
            made.insert(made.end(), triangles.begin(), triangles.end());
        }
    }
    if (!examined) return FillLoopsNoChain;
    if (made.empty()) return FillLoopsNothingMade;
    AddTriangles(std::move(made), newEdges, newFaces);
    return FillLoopsAdded;
}

int MeshGeometry::FillEdgeLoopsFromEdges(const std::vector<ComponentID>& ids, std::vector<int>* newEdges,
                                         std::vector<int>* newFaces) {
    std::vector<int> edges;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentEdge) edges.push_back(id.index);
    }
    return FillEdgeLoops(edges, newEdges, newFaces);
}

int MeshGeometry::FillEdgeLoopsFromVertices(const std::vector<ComponentID>& ids, std::vector<int>* newEdges,
                                            std::vector<int>* newFaces) {
    std::vector<int> vertices;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentVertex) vertices.push_back(id.index);
    }
    std::sort(vertices.begin(), vertices.end());
    std::vector<int> edges;
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        if (std::binary_search(vertices.begin(), vertices.end(), edges_[i].vertex0) &&
            std::binary_search(vertices.begin(), vertices.end(), edges_[i].vertex1)) {
            edges.push_back(static_cast<int>(i));
        }
    }
    const int result = FillEdgeLoops(edges, newEdges, newFaces);
    if (result == FillLoopsNoChain) return FillLoopsNoChainFromVertices;
    if (result == FillLoopsNotPlanar) return FillLoopsNotPlanarFromVertices;
    return result;
}

}  // namespace geometry
