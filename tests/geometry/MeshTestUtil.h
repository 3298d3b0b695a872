#pragma once

#include "geometry/MeshGeometry.h"
#include "math/RandomGenerator.h"
#include "math/Tri2d.h"
#include "math/Tri3d.h"

#include "tests/math/MathTestUtil.h"

#include <deque>
#include <vector>

namespace geometry::test {

constexpr int kObject = GeometryEnums::ComponentObject;
constexpr int kVertex = GeometryEnums::ComponentVertex;
constexpr int kEdge = GeometryEnums::ComponentEdge;
constexpr int kCurve = GeometryEnums::ComponentCurve;
constexpr int kFace = GeometryEnums::ComponentFace;

// Components as a shape names them about itself.
inline ComponentID Vertex(int i) { return {-1, kVertex, -1, i}; }
inline ComponentID Edge(int i) { return {-1, kEdge, -1, i}; }
inline ComponentID Face(int i) { return {-1, kFace, -1, i}; }
inline ComponentID Whole() { return ComponentID::S_WholeObject(); }

inline std::vector<MeshIndexTriple> FaceTriples(const MeshGeometry& mesh) {
    std::vector<MeshIndexTriple> triples;
    for (const MeshFace& f : mesh.GetFaces()) triples.push_back(f.GetVertices());
    return triples;
}

inline std::vector<std::array<int, 6>> EdgeRecords(const MeshGeometry& mesh) {
    std::vector<std::array<int, 6>> records;
    for (const MeshEdge& e : mesh.GetEdges()) {
        records.push_back({e.vertex0, e.vertex1, e.oppositeVertex0, e.oppositeVertex1, e.faceOrder0, e.faceOrder1});
    }
    return records;
}

// A mesh whose fields a test may set directly, without the builders' checks
// and without clearing the caches.
class RawMesh : public MeshGeometry {
public:
    using MeshGeometry::MeshGeometry;
    using MeshGeometry::S_GetShapeDifference;

    void SetRawFaces(const std::vector<MeshIndexTriple>& triples) {
        faces_.clear();
        for (const MeshIndexTriple& t : triples) {
            MeshFace f;
            std::copy(t.begin(), t.end(), f.vertices);
            faces_.push_back(f);
        }
    }
    std::vector<Vec3d>& RawPoints() { return points_; }
};

// Unit square in the xy plane as two counter-clockwise faces (0,1,2),
// (0,2,3) on the corners (0,0,0), (1,0,0), (1,1,0), (0,1,0).
inline MeshGeometry MakeSquare() {
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
}

// Closed tetrahedron with outward faces.
inline MeshGeometry MakeTetrahedron() {
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}});
}

// A random source that answers the queued values in order (0 when empty).
class ScriptedRandom : public vq::UniformRandomInterface {
public:
    explicit ScriptedRandom(std::deque<double> values) : values_(std::move(values)) {}
    double NextUniform() override {
        if (values_.empty()) return 0.0;
        const double v = values_.front();
        values_.pop_front();
        return v;
    }
    std::size_t Remaining() const { return values_.size(); }

private:
    std::deque<double> values_;
};

inline double TriangleArea(const Tri3d& t) { return 0.5 * (t.b - t.a).Cross(t.c - t.a).Length(); }

inline double TotalArea(const std::vector<Tri3d>& triangles) {
    double sum = 0.0;
    for (const Tri3d& t : triangles) sum += TriangleArea(t);
    return sum;
}

inline double TotalArea(const std::vector<Tri2d>& triangles) {
    double sum = 0.0;
    for (const Tri2d& t : triangles) sum += t.GetArea();
    return sum;
}

}  // namespace geometry::test
