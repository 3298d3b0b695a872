// The one source file that sees the triangulation library: keep its headers
// out of every other file.

#include "geometry/SurfaceMesher.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_face_base_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_data_structure_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/exceptions.h>

#include <climits>
#include <cmath>
#include <deque>
#include <set>
#include <utility>

namespace geometry::meshing {

namespace {

constexpr double kMergeTolerance = 1e-9;

struct FaceInfo {
    int nesting = -1;  // -1 until reached; odd levels are inside the region
};

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<std::int32_t, Kernel>;
using FaceInfoBase = CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<Kernel, FaceInfoBase>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, DataStructure,
                                                        CGAL::No_constraint_intersection_requiring_constructions_tag>;

// Appends the loop's nodes (one new node per entry) and its closed chain of
// boundary edges.
void AddLoop(MesherData& data, const std::vector<Vec2d>& points, const std::vector<std::int32_t>& pointsOfLoop,
             std::vector<std::pair<std::int32_t, std::int32_t>>& edges) {
    const std::int32_t first = static_cast<std::int32_t>(data.pos.size());
    std::vector<std::int32_t> chain;
    chain.reserve(pointsOfLoop.size() + 1);
    for (std::size_t k = 0; k < pointsOfLoop.size(); ++k) {
        data.pos.push_back(points[static_cast<std::size_t>(pointsOfLoop[k])]);
        data.pointOfNode.push_back(pointsOfLoop[k]);
        chain.push_back(first + static_cast<std::int32_t>(k));
    }
    if (chain.front() != chain.back()) chain.push_back(chain.front());
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) edges.emplace_back(chain[k], chain[k + 1]);
}

// Per node the node it merges into: the lowest-numbered representative
// closer than the tolerance, or itself.
std::vector<std::int32_t> MergeNodes(const std::vector<Vec2d>& pos) {
    std::vector<std::int32_t> representative(pos.size());
    std::set<std::pair<double, std::int32_t>> representatives;  // by x
    const double limit = kMergeTolerance * kMergeTolerance;
    for (std::size_t i = 0; i < pos.size(); ++i) {
        const Vec2d& p = pos[i];
        std::int32_t best = static_cast<std::int32_t>(i);
        for (auto it = representatives.lower_bound({p.x - kMergeTolerance, INT_MIN});
             it != representatives.end() && it->first <= p.x + kMergeTolerance; ++it) {
            if (it->second < best && (pos[static_cast<std::size_t>(it->second)] - p).LengthSquared() < limit) {
                best = it->second;
            }
        }
        representative[i] = best;
        if (best == static_cast<std::int32_t>(i)) representatives.emplace(p.x, best);
    }
    return representative;
}

// Nesting level of every face: 0 for the faces reached from the infinite
// face without crossing a constraint, one more for each constraint crossed.
void MarkDomains(Cdt& cdt) {
    for (const Cdt::Face_handle f : cdt.all_face_handles()) f->info().nesting = -1;
    std::deque<std::pair<Cdt::Face_handle, int>> seeds{{cdt.infinite_face(), 0}};
    while (!seeds.empty()) {
        const auto [seed, level] = seeds.front();
        seeds.pop_front();
        if (seed->info().nesting != -1) continue;
        std::deque<Cdt::Face_handle> queue{seed};
        while (!queue.empty()) {
            const Cdt::Face_handle f = queue.front();
            queue.pop_front();
            if (f->info().nesting != -1) continue;
            f->info().nesting = level;
            for (int i = 0; i < 3; ++i) {
                const Cdt::Face_handle n = f->neighbor(i);
                if (n->info().nesting != -1) continue;
                if (cdt.is_constrained(Cdt::Edge(f, i))) {
                    seeds.emplace_back(n, level + 1);
                } else {
                    queue.push_back(n);
                }
            }
        }
    }
}

}  // namespace

MesherData RunPolygonMesher(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                            const std::vector<const std::vector<std::int32_t>*>& holes) {
    MesherData data;
    // Nothing is read outside the points or a loop: a bad loop gives no
    // triangles.
    if (outerLoop.empty() || outerLoop.size() > points.size()) return data;
    for (const std::vector<std::int32_t>* hole : holes) {
        if (hole == nullptr) continue;
        for (const std::int32_t i : *hole) {
            if (i < 0 || static_cast<std::size_t>(i) >= points.size()) return data;
        }
    }
    std::vector<std::int32_t> outer(outerLoop.size());
    for (std::size_t i = 0; i < outer.size(); ++i) outer[i] = static_cast<std::int32_t>(i);
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
    AddLoop(data, points, outer, edges);
    for (const std::vector<std::int32_t>* hole : holes) {
        if (hole != nullptr && !hole->empty()) AddLoop(data, points, *hole, edges);
    }
    for (const Vec2d& p : data.pos) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return data;
    }

    const std::vector<std::int32_t> representative = MergeNodes(data.pos);
    try {
        Cdt cdt;
        std::vector<Cdt::Vertex_handle> vertices(data.pos.size());
        const auto vertexOf = [&](std::int32_t node) {
            const std::size_t r = static_cast<std::size_t>(representative[static_cast<std::size_t>(node)]);
            if (vertices[r] == Cdt::Vertex_handle()) {
                vertices[r] = cdt.insert(Cdt::Point(data.pos[r].x, data.pos[r].y));
                vertices[r]->info() = static_cast<std::int32_t>(r);
            }
            return vertices[r];
        };
        for (const auto& [a, b] : edges) {
            const Cdt::Vertex_handle va = vertexOf(a);
            const Cdt::Vertex_handle vb = vertexOf(b);
            if (va != vb) cdt.insert_constraint(va, vb);
        }
        if (cdt.dimension() < 2) return data;
        MarkDomains(cdt);
        for (const Cdt::Face_handle f : cdt.finite_face_handles()) {
            if (f->info().nesting % 2 != 1) continue;
            data.connectM.push_back({f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()});
        }
    } catch (const Cdt::Intersection_of_constraints_exception&) {
        data.connectM.clear();  // crossing boundaries would need new nodes
    } catch (const CGAL::Failure_exception&) {
        data.connectM.clear();
    }
    return data;
}

std::vector<Tri2d> TriangulatePolygon(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                                      const std::vector<const std::vector<std::int32_t>*>& holes) {
    const MesherData data = RunPolygonMesher(points, outerLoop, holes);
    std::vector<Tri2d> triangles;
    triangles.reserve(data.connectM.size());
    for (const auto& t : data.connectM) {
        triangles.emplace_back(data.pos[static_cast<std::size_t>(t[0])], data.pos[static_cast<std::size_t>(t[1])],
                               data.pos[static_cast<std::size_t>(t[2])]);
    }
    return triangles;
}

}  // namespace geometry::meshing

namespace geometry {

namespace {

std::vector<const std::vector<std::int32_t>*> HolePointers(const std::vector<std::vector<std::int32_t>>& holes) {
    std::vector<const std::vector<std::int32_t>*> pointers;
    pointers.reserve(holes.size());
    for (const std::vector<std::int32_t>& hole : holes) pointers.push_back(&hole);
    return pointers;
}

}  // namespace

std::vector<Tri2d> TriangulateWithMesher(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                                         const std::vector<std::vector<std::int32_t>>& holes) {
    return meshing::TriangulatePolygon(points, outerLoop, HolePointers(holes));
}

void TriangulateWithMesher(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                           const std::vector<std::vector<std::int32_t>>& holes,
                           std::vector<std::array<std::int32_t, 3>>& triangles) {
    const meshing::MesherData data = meshing::RunPolygonMesher(points, outerLoop, HolePointers(holes));
    triangles.clear();
    triangles.reserve(data.connectM.size());
    for (const auto& t : data.connectM) {
        triangles.push_back({data.pointOfNode[static_cast<std::size_t>(t[0])],
                             data.pointOfNode[static_cast<std::size_t>(t[1])],
                             data.pointOfNode[static_cast<std::size_t>(t[2])]});
    }
}

}  // namespace geometry
