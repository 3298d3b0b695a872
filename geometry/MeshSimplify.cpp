// Simplification by edge collapse and retriangulation plane by plane.

#include "geometry/MeshGeometry.h"
#include "math/NanOrder.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace geometry {

void CollapseInOrder(std::vector<CollapseCandidate> candidates, const std::function<bool(std::int32_t)>& isRemoved,
                     const std::function<bool(std::int32_t, int)>& collapse) {
    std::stable_sort(candidates.begin(), candidates.end(), [](const CollapseCandidate& a, const CollapseCandidate& b) {
        return LessNanLast(a.cost, b.cost);
    });
    bool changed = true;
    while (changed) {
        changed = false;
        std::vector<CollapseCandidate> kept;
        kept.reserve(candidates.size());
        for (const CollapseCandidate& c : candidates) {
            if (isRemoved(c.record)) continue;
            if (collapse(c.record, 0) || collapse(c.record, 1)) {
                changed = true;
                continue;
            }
            kept.push_back(c);
        }
        candidates = std::move(kept);
    }
}

namespace {

// The working records of one simplification; they name each other by index.
class Collapser {
public:
    Collapser(double flatnessTolerance, double collapseLengthSquared, double maxLengthSquared)
        : flatness_(flatnessTolerance),
          collapseLengthSquared_(collapseLengthSquared),
          maxLengthSquared_(maxLengthSquared) {}

    // False when an edge or a face names a point outside the list.
    bool Build(const std::vector<Vec3d>& points, const std::vector<MeshEdge>& edges,
               const std::vector<MeshFace>& faces) {
        const int n = static_cast<int>(points.size());
        const auto inside = [n](int i) { return i >= 0 && i < n; };
        vertices_.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) vertices_[i].position = points[i];
        edges_.reserve(edges.size());
        for (const MeshEdge& e : edges) {
            if (!inside(e.vertex0) || !inside(e.vertex1)) return false;
            const bool twoFaces = e.oppositeVertex0 != -1 && e.oppositeVertex1 != -1;
            if (twoFaces && (!inside(e.oppositeVertex0) || !inside(e.oppositeVertex1))) return false;
            EdgeRecord record;
            record.ends = {e.vertex0, e.vertex1};
            Measure(record);
            if (!twoFaces) {
                record.feature = true;  // a border, or an edge of three and more faces
            } else {
                const Vec3d& a = points[static_cast<std::size_t>(e.vertex0)];
                const Vec3d nA =
                    record.direction.Cross(points[static_cast<std::size_t>(e.oppositeVertex0)] - a).GetNormalized();
                const Vec3d nB =
                    (points[static_cast<std::size_t>(e.oppositeVertex1)] - a).Cross(record.direction).GetNormalized();
                record.feature = nB.Cross(nA).LengthSquared() > flatness_ * flatness_ || nB.Dot(nA) < 0.0;
            }
            const int index = static_cast<int>(edges_.size());
            for (const int end : record.ends) {
                Vertex& v = vertices_[static_cast<std::size_t>(end)];
                v.edges.push_back(index);
                v.gone = false;
            }
            edges_.push_back(record);
        }
        faces_.reserve(faces.size());
        for (const MeshFace& f : faces) {
            FaceRecord record;
            for (int k = 0; k < 3; ++k) {
                if (!inside(f.vertices[k])) return false;
                record.corners[static_cast<std::size_t>(k)] = f.vertices[k];
            }
            const Vec3d& p0 = points[static_cast<std::size_t>(f.vertices[0])];
            record.normal = (points[static_cast<std::size_t>(f.vertices[1])] - p0)
                                .Cross(points[static_cast<std::size_t>(f.vertices[2])] - p0)
                                .GetNormalized();
            const int index = static_cast<int>(faces_.size());
            for (const int corner : record.corners) {
                Vertex& v = vertices_[static_cast<std::size_t>(corner)];
                v.faces.push_back(index);
                v.gone = false;
            }
            faces_.push_back(record);
        }
        return true;
    }

    void Run() {
        std::vector<CollapseCandidate> candidates;
        candidates.reserve(edges_.size());
        for (std::size_t i = 0; i < edges_.size(); ++i) {
            candidates.push_back({edges_[i].length, static_cast<std::int32_t>(i)});
        }
        CollapseInOrder(
            std::move(candidates), [this](std::int32_t edge) { return edges_[static_cast<std::size_t>(edge)].removed; },
            [this](std::int32_t edge, int end) {
                const EdgeRecord& record = edges_[static_cast<std::size_t>(edge)];
                return TryCollapse(record.ends[static_cast<std::size_t>(end)],
                                   record.ends[static_cast<std::size_t>(1 - end)], edge);
            });
    }

    MeshHandle MakeResult(std::vector<std::int32_t>& vertexMap) const {
        std::vector<Vec3d> points;
        vertexMap.assign(vertices_.size(), -1);
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            if (vertices_[i].gone) continue;
            vertexMap[i] = static_cast<std::int32_t>(points.size());
            points.push_back(vertices_[i].position);
        }
        std::vector<MeshIndexTriple> triangles;
        for (const FaceRecord& f : faces_) {
            if (f.removed) continue;
            MeshIndexTriple t;
            for (std::size_t k = 0; k < 3; ++k) t[k] = vertexMap[static_cast<std::size_t>(f.corners[k])];
            triangles.push_back(t);
        }
        return MeshHandle(new MeshGeometry(points, triangles));
    }

private:
    struct Vertex {
        Vec3d position;
        std::vector<int> edges;
        std::vector<int> faces;
        bool gone = true;
        bool mark = false;
    };
    struct EdgeRecord {
        Vec3d direction;
        double length = 0.0;
        bool feature = false;
        std::array<int, 2> ends{};
        bool removed = false;
    };
    struct FaceRecord {
        Vec3d normal;
        std::array<int, 3> corners{};
        bool removed = false;
    };

    Vertex& V(int i) { return vertices_[static_cast<std::size_t>(i)]; }
    EdgeRecord& E(int i) { return edges_[static_cast<std::size_t>(i)]; }
    FaceRecord& F(int i) { return faces_[static_cast<std::size_t>(i)]; }

    void Measure(EdgeRecord& e) const {
        const Vec3d d = vertices_[static_cast<std::size_t>(e.ends[1])].position -
                        vertices_[static_cast<std::size_t>(e.ends[0])].position;
        e.length = d.Length();
        e.direction = d.GetNormalized();
    }

    static void Erase(std::vector<int>& list, int value) {
        const auto it = std::find(list.begin(), list.end(), value);
        if (it != list.end()) list.erase(it);
    }

    static bool HasCorner(const FaceRecord& f, int v) {
        return f.corners[0] == v || f.corners[1] == v || f.corners[2] == v;
    }

    // Removing vertex e into vertex f along edge.
    bool TryCollapse(int e, int f, int edge) {
        const Vec3d& pe = V(e).position;
        const Vec3d& pf = V(f).position;
        const double l = (pf - pe).LengthSquared();
        if (!(l <= collapseLengthSquared_)) {
            if (maxLengthSquared_ > 0.0 && l > maxLengthSquared_) return false;
            const Vec3d d = E(edge).direction;
            for (const int face : V(e).faces) {
                const FaceRecord& record = F(face);
                // The edge must lie in the face's plane.
                if (!(std::abs(d.Dot(record.normal)) <= flatness_)) return false;
                if (HasCorner(record, f)) continue;
                // Moving e to f must neither fold the face over nor flatten it.
                int k = 0;
                while (record.corners[static_cast<std::size_t>(k)] != e) ++k;
                const Vec3d& a = V(record.corners[static_cast<std::size_t>((k + 1) % 3)]).position;
                const Vec3d& b = V(record.corners[static_cast<std::size_t>((k + 2) % 3)]).position;
                if (!(((pf - a).Cross(b - a)).Dot((pe - a).Cross(b - a)) > 1e-6)) return false;
            }
            // A vertex on a border or crease only slides along it.
            for (const int other : V(e).edges) {
                if (E(other).feature && !(d.Cross(E(other).direction).LengthSquared() < flatness_ * flatness_)) {
                    return false;
                }
            }
        }
        Collapse(e, f);
        return true;
    }

    void Collapse(int e, int f) {
        V(e).gone = true;
        std::vector<int> orphans;
        for (const int face : V(e).faces) {
            FaceRecord& record = F(face);
            if (HasCorner(record, f)) {
                record.removed = true;
                for (const int corner : record.corners) {
                    if (corner == e) continue;
                    Erase(V(corner).faces, face);
                    if (V(corner).faces.empty()) orphans.push_back(corner);
                }
            } else {
                V(f).faces.push_back(face);
                for (int& corner : record.corners) {
                    if (corner == e) corner = f;
                }
            }
        }
        V(e).faces.clear();

        // f and its neighbours: an edge of e towards one of them would double up.
        std::vector<int> marked{f};
        for (const int edge : V(f).edges) marked.push_back(E(edge).ends[E(edge).ends[0] == f ? 1 : 0]);
        for (const int v : marked) V(v).mark = true;
        for (const int edge : V(e).edges) {
            EdgeRecord& record = E(edge);
            const int farEnd = record.ends[0] == e ? record.ends[1] : record.ends[0];
            if (V(farEnd).mark) {
                record.removed = true;
                Erase(V(farEnd).edges, edge);
            } else {
                V(f).edges.push_back(edge);
                for (int& end : record.ends) {
                    if (end == e) end = f;
                }
                Measure(record);
            }
        }
        V(e).edges.clear();
        for (const int v : marked) V(v).mark = false;

        for (const int v : orphans) {
            Vertex& orphan = V(v);
            if (!orphan.faces.empty() || orphan.gone) continue;
            for (const int edge : orphan.edges) {
                EdgeRecord& record = E(edge);
                record.removed = true;
                Erase(V(record.ends[0] == v ? record.ends[1] : record.ends[0]).edges, edge);
            }
            orphan.edges.clear();
            orphan.gone = true;
        }
    }

    double flatness_;
    double collapseLengthSquared_;
    double maxLengthSquared_;
    std::vector<Vertex> vertices_;
    std::vector<EdgeRecord> edges_;
    std::vector<FaceRecord> faces_;
};

}  // namespace

MeshHandle MeshGeometry::Collapsed(std::vector<std::int32_t>& vertexMap, double flatnessTolerance,
                                   double collapseLengthSquared, double maxLengthSquared) const {
    Collapser collapser(flatnessTolerance, collapseLengthSquared, maxLengthSquared);
    if (!collapser.Build(points_, edges_, faces_)) return MeshHandle(new MeshGeometry(*this));
    collapser.Run();
    return collapser.MakeResult(vertexMap);
}

MeshHandle MeshGeometry::Collapsed(double flatnessTolerance, double collapseLengthSquared,
                                   double maxLengthSquared) const {
    std::vector<std::int32_t> scratch;
    return Collapsed(scratch, flatnessTolerance, collapseLengthSquared, maxLengthSquared);
}

MeshHandle MeshGeometry::S_Simplified(const MeshGeometry& mesh, double a, double b, double c) {
    return mesh.Collapsed(a, b, c);
}

MeshHandle MeshGeometry::Retriangulated(const CancelCallback& cancel) const {
    const MeshHandle simplified = Collapsed(0.001, 0.0, -1.0);
    const MeshHandle merged = S_MergeTrianglesByPlane(*simplified, cancel);
    if (!merged) return MeshHandle(new MeshGeometry(*this));
    merged->RemoveUnusedPoints();
    return merged->Collapsed(0.001, 0.0, -1.0);
}

namespace {

bool LessXYZ(const Vec3d& a, const Vec3d& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

// Distinct values within 1e-6 of each other, as the corner weld finds them:
// the representatives and, per value, the position of its representative.
void MergeDirections(const std::vector<Vec3d>& values, std::vector<Vec3d>& distinct, std::vector<int>& classOf) {
    std::vector<std::pair<Vec3d, int>> unique;
    GetUniqueElements(SpatialSet<Vec3d>(values), 1e-6, unique, classOf);
    distinct.clear();
    for (const auto& entry : unique) distinct.push_back(entry.first);
}

}  // namespace

MeshHandle MeshGeometry::S_MergeTrianglesByPlane(const MeshGeometry& mesh, const CancelCallback& cancel) {
    const auto cancelled = [&cancel] { return cancel && cancel(); };
    const std::vector<Tri3d> triangles = mesh.GetTriangles();
    if (cancelled()) return {};
    std::vector<Vec3d> normals;
    normals.reserve(triangles.size());
    for (const Tri3d& t : triangles) normals.push_back((t.b - t.a).Cross(t.c - t.a).GetNormalized());

    // Opposite normals get one orientation: of each opposite pair, the one
    // met first is turned.
    std::vector<Vec3d> distinct;
    std::vector<int> distinctOf;
    MergeDirections(normals, distinct, distinctOf);
    const SpatialSet<Vec3d> distinctSet(distinct);
    std::set<Vec3d, bool (*)(const Vec3d&, const Vec3d&)> turned(LessXYZ);
    std::vector<char> flip(distinct.size(), 0);
    for (std::size_t k = 0; k < distinct.size(); ++k) {
        const Vec3d opposite = -distinct[k];
        int match = -1;
        distinctSet.GetTree().ForEachOverlapping(SpatialBox::S_OfPoint(opposite), 1e-6, [&](int j) {
            if ((distinct[static_cast<std::size_t>(j)] - opposite).LengthSquared() <= 1e-12 &&
                (match < 0 || j < match)) {
                match = j;
            }
        });
        if (match >= 0 && turned.count(distinct[static_cast<std::size_t>(match)]) == 0) {
            flip[k] = 1;
            turned.insert(distinct[k]);
        }
    }
    std::vector<Vec3d> oriented = normals;
    for (std::size_t i = 0; i < oriented.size(); ++i) {
        if (flip[static_cast<std::size_t>(distinctOf[i])]) oriented[i] = -oriented[i];
    }
    if (cancelled()) return {};

    std::vector<Vec3d> directions;
    std::vector<int> classOf;
    MergeDirections(oriented, directions, classOf);
    std::vector<std::vector<int>> classes(directions.size());
    for (std::size_t i = 0; i < triangles.size(); ++i)
        classes[static_cast<std::size_t>(classOf[i])].push_back(static_cast<int>(i));

    // Planes of each class: offsets walked in ascending order, each new
    // plane taking every offset within 0.001 above its first.
    std::vector<std::vector<int>> planes;
    for (std::size_t c = 0; c < classes.size(); ++c) {
        const std::vector<int>& members = classes[c];
        std::vector<double> offsets;
        offsets.reserve(members.size());
        for (const int i : members) {
            const Tri3d& t = triangles[static_cast<std::size_t>(i)];
            offsets.push_back(((t.a + t.b + t.c) / 3.0).Dot(directions[c]));
        }
        std::vector<int> order(members.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return LessNanLast(offsets[static_cast<std::size_t>(a)], offsets[static_cast<std::size_t>(b)]);
        });
        std::vector<int> planeOf(members.size(), -1);
        int count = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::size_t first = static_cast<std::size_t>(order[i]);
            if (planeOf[first] >= 0) continue;
            planeOf[first] = count;
            for (std::size_t j = i + 1; j < order.size(); ++j) {
                const std::size_t later = static_cast<std::size_t>(order[j]);
                if (!(offsets[later] - offsets[first] <= 0.001)) break;
                if (planeOf[later] < 0) planeOf[later] = count;
            }
            ++count;
        }
        std::vector<std::vector<int>> classPlanes(static_cast<std::size_t>(count));
        for (std::size_t m = 0; m < members.size(); ++m)
            classPlanes[static_cast<std::size_t>(planeOf[m])].push_back(members[m]);
        for (std::vector<int>& plane : classPlanes) planes.push_back(std::move(plane));
    }
    if (cancelled()) return {};

    std::vector<Tri3d> merged;
    for (const std::vector<int>& plane : planes) {
        if (plane.empty()) continue;
        std::vector<Tri3d> members;
        members.reserve(plane.size());
        for (const int i : plane) members.push_back(triangles[static_cast<std::size_t>(i)]);
        const std::vector<Tri3d> pieces =
            S_MergeCoplanarTriangles(members, members.front().a, normals[static_cast<std::size_t>(plane.front())]);
        merged.insert(merged.end(), pieces.begin(), pieces.end());
    }
    if (cancelled()) return {};
    return MeshHandle(new MeshGeometry(merged, 0.001));
}

}  // namespace geometry
