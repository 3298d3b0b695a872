#include "geometry/MeshGeometry.h"

#include "geometry/GeometryXml.h"
#include "core/XmlTree.h"
#include "math/Curve3d.h"
#include "math/RandomGenerator.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace geometry {

namespace {

bool TripleLess(const MeshFace& a, const MeshFace& b) {
    return std::lexicographical_compare(a.vertices, a.vertices + 3, b.vertices, b.vertices + 3);
}

bool TripleEqual(const MeshFace& a, const MeshFace& b) { return std::equal(a.vertices, a.vertices + 3, b.vertices); }

double TriangleArea(const Vec3d& a, const Vec3d& b, const Vec3d& c) { return 0.5 * (b - a).Cross(c - a).Length(); }

// One side of one face while the edge table is built.
struct SideRecord {
    std::int32_t vertex0;
    std::int32_t vertex1;
    std::int32_t opposite;
    std::int32_t code;
    std::int32_t face;
};

// The edge slot of the side a code names: 1 is vertices[0]-vertices[1]
// (slot 2), 2 is vertices[0]-vertices[2] (slot 1), 5 and 6 the far side.
int SlotOfCode(std::int32_t code) { return code == 1 ? 2 : (code == 2 ? 1 : 0); }

}  // namespace

SpatialBox GetSpatialBox(const MeshFaceHandle& handle) {
    const Tri3d t = handle.mesh ? handle.mesh->GetTriangleForFace(handle.face) : Tri3d();
    return SpatialBox::S_OfPoints(t.a, t.b, t.c);
}

// ------------------------------------------------------------ construction

MeshGeometry::MeshGeometry() { InvalidateCaches(); }

MeshGeometry::MeshGeometry(const MeshGeometry& other)
    : TransformableGeometry(other),
      MeshGeometryEnums(other),
      points_(other.points_),
      edges_(other.edges_),
      faces_(other.faces_) {
    // A cache of the source counts only once its flag says it is complete.
    if (other.faceNormalsValid_.load(std::memory_order_acquire)) {
        faceNormals_ = other.faceNormals_;
        faceNormalsValid_.store(true, std::memory_order_release);
    }
    if (other.boundsValid_.load(std::memory_order_acquire)) {
        bounds_ = other.bounds_;
        boundsValid_.store(true, std::memory_order_release);
    }
    if (other.sphereValid_.load(std::memory_order_acquire)) {
        sphereCenter_ = other.sphereCenter_;
        sphereRadius_ = other.sphereRadius_;
        sphereValid_.store(true, std::memory_order_release);
    }
}

MeshGeometry::MeshGeometry(const std::vector<Tri3d>& triangles, double tolerance) {
    MeshGeometry::SetFromTriangles(triangles, tolerance);
}

MeshGeometry::MeshGeometry(const std::vector<Vec3d>& points, const std::vector<MeshIndexTriple>& triangles)
    : points_(points) {
    SetCanonicalFaces(triangles);
}

MeshGeometry::~MeshGeometry() = default;

MeshFace MeshGeometry::NormaliseFace(const MeshIndexTriple& v) {
    MeshFace face;
    const std::int32_t a = v[0], b = v[1], c = v[2];
    if (a <= b && a <= c) {
        face.vertices[0] = a, face.vertices[1] = b, face.vertices[2] = c;
    } else if (b <= c) {
        face.vertices[0] = b, face.vertices[1] = c, face.vertices[2] = a;
    } else {
        face.vertices[0] = c, face.vertices[1] = a, face.vertices[2] = b;
    }
    return face;
}

MeshFace MeshGeometry::NormaliseFace(const MeshFace& face) { return NormaliseFace(face.GetVertices()); }

void MeshGeometry::SetCanonicalFaces(const std::vector<MeshIndexTriple>& triples) {
    const std::int32_t n = GetPointCount();
    std::vector<MeshFace> faces;
    faces.reserve(triples.size());
    for (const MeshIndexTriple& t : triples) {
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) continue;
        if (std::any_of(t.begin(), t.end(), [n](std::int32_t i) { return i < 0 || i >= n; })) continue;
        faces.push_back(NormaliseFace(t));
    }
    std::sort(faces.begin(), faces.end(), TripleLess);
    faces.erase(std::unique(faces.begin(), faces.end(), TripleEqual), faces.end());
    faces_ = std::move(faces);
    RebuildEdges();
}

void MeshGeometry::SetFromTriangles(const std::vector<Tri3d>& triangles, double tolerance) {
    std::vector<Vec3d> corners;
    corners.reserve(3 * triangles.size());
    for (const Tri3d& t : triangles) {
        corners.push_back(t.a);
        corners.push_back(t.b);
        corners.push_back(t.c);
    }
    const SpatialSet<Vec3d> set(std::move(corners));
    std::vector<std::pair<Vec3d, int>> unique;
    std::vector<int> mapping;
    GetUniqueElements(set, tolerance, unique, mapping);

    points_.clear();
    points_.reserve(unique.size());
    for (const auto& entry : unique) points_.push_back(entry.first);
    std::vector<MeshIndexTriple> triples;
    triples.reserve(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        triples.push_back({mapping[3 * i], mapping[3 * i + 1], mapping[3 * i + 2]});
    }
    SetCanonicalFaces(triples);
}

bool MeshGeometry::IsParametric() const { return false; }

void MeshGeometry::RebuildEdges(std::vector<int>* order) {
    if (faces_.empty()) {
        edges_.clear();
        InvalidateCaches();
        return;
    }
    const std::size_t n = faces_.size();
    if (order != nullptr) {
        order->resize(n);
        std::iota(order->begin(), order->end(), 0);
        std::stable_sort(order->begin(), order->end(), [this](int a, int b) {
            return TripleLess(faces_[static_cast<std::size_t>(a)], faces_[static_cast<std::size_t>(b)]);
        });
        std::vector<MeshFace> sorted;
        sorted.reserve(n);
        for (const int i : *order) sorted.push_back(faces_[static_cast<std::size_t>(i)]);
        faces_ = std::move(sorted);
    } else {
        std::stable_sort(faces_.begin(), faces_.end(), TripleLess);
    }

    std::vector<SideRecord> sides;
    sides.reserve(3 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t* v = faces_[i].vertices;
        const std::int32_t face = static_cast<std::int32_t>(i);
        sides.push_back({v[0], v[1], v[2], 1, face});
        sides.push_back({v[0], v[2], v[1], 2, face});
        sides.push_back({std::min(v[1], v[2]), std::max(v[1], v[2]), v[0], v[1] < v[2] ? 5 : 6, face});
    }
    std::sort(sides.begin(), sides.end(), [](const SideRecord& a, const SideRecord& b) {
        if (a.vertex0 != b.vertex0) return a.vertex0 < b.vertex0;
        if (a.vertex1 != b.vertex1) return a.vertex1 < b.vertex1;
        if (a.face != b.face) return a.face < b.face;
        return a.code < b.code;
    });

    std::size_t pairs = 0;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (i == 0 || sides[i].vertex0 != sides[i - 1].vertex0 || sides[i].vertex1 != sides[i - 1].vertex1) ++pairs;
    }
    edges_.clear();
    edges_.reserve(pairs);
    int facesOnEdge = 0;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const SideRecord& s = sides[i];
        const bool newPair = edges_.empty() || s.vertex0 != edges_.back().vertex0 || s.vertex1 != edges_.back().vertex1;
        if (newPair) {
            MeshEdge edge;
            edge.vertex0 = s.vertex0;
            edge.vertex1 = s.vertex1;
            edge.oppositeVertex0 = s.opposite;
            edge.faceOrder0 = s.code;
            edges_.push_back(edge);
            facesOnEdge = 1;
        } else {
            MeshEdge& edge = edges_.back();
            ++facesOnEdge;
            if (facesOnEdge == 2) {
                edge.oppositeVertex1 = s.opposite;
                edge.faceOrder1 = s.code;
            } else {
                edge.oppositeVertex0 = edge.oppositeVertex1 = -1;
                edge.faceOrder0 = edge.faceOrder1 = 0;
            }
        }
        faces_[static_cast<std::size_t>(s.face)].edges[SlotOfCode(s.code)] = static_cast<std::int32_t>(edges_.size() - 1);
    }
    InvalidateCaches();
}

void MeshGeometry::InvalidateCaches() {
    faceNormals_.clear();
    faceNormalsValid_.store(false, std::memory_order_release);
    bounds_ = BoundingBoxImpl<Vec3d>();
    boundsValid_.store(false, std::memory_order_release);
    faceSpatialSet_.reset();
    faceSpatialSetValid_.store(false, std::memory_order_release);
    sphereCenter_ = Vec3d();
    sphereRadius_ = 0.0;
    sphereValid_.store(false, std::memory_order_release);
    faceAreasValid_.store(false, std::memory_order_release);
}

// ------------------------------------------------------------------ caches

void MeshGeometry::UpdateFaceNormalsIfNecessary() const {
    if (faceNormalsValid_.load(std::memory_order_acquire)) return;
    const std::lock_guard<std::mutex> lock(faceNormalsMutex_);
    if (faceNormalsValid_.load(std::memory_order_relaxed)) return;
    std::vector<Vec3d> normals;
    normals.reserve(faces_.size());
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const std::array<Vec3d, 3> p = GetCornersForFace(static_cast<int>(i));
        normals.push_back((p[1] - p[0]).Cross(p[2] - p[0]).GetNormalized());
    }
    faceNormals_ = std::move(normals);
    faceNormalsValid_.store(true, std::memory_order_release);
}

void MeshGeometry::ComputeBoundsIfNecessary() const {
    if (boundsValid_.load(std::memory_order_acquire)) return;
    const std::lock_guard<std::mutex> lock(boundsMutex_);
    if (boundsValid_.load(std::memory_order_relaxed)) return;
    BoundingBoxImpl<Vec3d> box;
    for (const Vec3d& p : points_) box.ExpandToInclude(p);
    bounds_ = box;
    boundsValid_.store(true, std::memory_order_release);
}

void MeshGeometry::BuildFaceSpatialSetIfNecessary() const {
    if (faceSpatialSetValid_.load(std::memory_order_acquire)) return;
    const std::lock_guard<std::mutex> lock(faceSpatialSetMutex_);
    if (faceSpatialSetValid_.load(std::memory_order_relaxed)) return;
    std::vector<MeshFaceHandle> handles;
    handles.reserve(faces_.size());
    for (std::size_t i = 0; i < faces_.size(); ++i) handles.push_back({this, static_cast<std::int32_t>(i)});
    faceSpatialSet_ = std::make_shared<const MeshFaceSpatialSet>(std::move(handles));
    faceSpatialSetValid_.store(true, std::memory_order_release);
}

void MeshGeometry::ComputeSphereParametersIfNecessary() const {
    if (sphereValid_.load(std::memory_order_acquire)) return;
    const std::lock_guard<std::mutex> lock(sphereMutex_);
    if (sphereValid_.load(std::memory_order_relaxed)) return;
    Vec3d centre;
    double radius = 0.0;
    if (!faces_.empty()) {
        double total = 0.0;
        for (std::size_t i = 0; i < faces_.size(); ++i) {
            const std::array<Vec3d, 3> p = GetCornersForFace(static_cast<int>(i));
            const double area = TriangleArea(p[0], p[1], p[2]);
            centre += ((p[0] + p[1] + p[2]) / 3.0) * area;
            total += area;
        }
        if (total > 1e-6) centre /= total;
        double furthest = 0.0;
        for (const Vec3d& p : points_) furthest = std::max(furthest, (p - centre).LengthSquared());
        radius = std::sqrt(furthest);
    }
    sphereCenter_ = centre;
    sphereRadius_ = radius;
    sphereValid_.store(true, std::memory_order_release);
}

void MeshGeometry::UpdateFaceAreasIfNecessary() const {
    if (faceAreasValid_.load(std::memory_order_acquire)) return;
    const std::lock_guard<std::mutex> lock(faceAreasMutex_);
    if (faceAreasValid_.load(std::memory_order_relaxed)) return;
    std::vector<double> cumulative;
    cumulative.reserve(faces_.size());
    double total = 0.0;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const std::array<Vec3d, 3> p = GetCornersForFace(static_cast<int>(i));
        total += TriangleArea(p[0], p[1], p[2]);
        cumulative.push_back(total);
    }
    cumulativeFaceAreas_ = std::move(cumulative);
    totalFaceArea_ = total;
    faceAreasValid_.store(true, std::memory_order_release);
}

const std::vector<Vec3d>& MeshGeometry::GetFaceNormals() const {
    UpdateFaceNormalsIfNecessary();
    return faceNormals_;
}

std::shared_ptr<const MeshFaceSpatialSet> MeshGeometry::GetFaceSpatialSet() const {
    BuildFaceSpatialSetIfNecessary();
    return faceSpatialSet_;
}

const std::vector<double>& MeshGeometry::GetCumulativeFaceAreas() const {
    UpdateFaceAreasIfNecessary();
    return cumulativeFaceAreas_;
}

double MeshGeometry::GetTotalFaceArea() const {
    UpdateFaceAreasIfNecessary();
    return totalFaceArea_;
}

bool MeshGeometry::GetFurthestEdgeMidpoints(int* edge1, int* edge2, Vec3d* midpoint1, Vec3d* midpoint2) const {
    if (edges_.size() < 2) return false;
    std::vector<Vec3d> midpoints;
    midpoints.reserve(edges_.size());
    for (const MeshEdge& e : edges_) {
        midpoints.push_back(Vec3d::S_Midpoint(points_[static_cast<std::size_t>(e.vertex0)],
                                              points_[static_cast<std::size_t>(e.vertex1)]));
    }
    std::size_t bestI = 0, bestJ = 1;
    double best = (midpoints[1] - midpoints[0]).LengthSquared();
    for (std::size_t i = 0; i < midpoints.size(); ++i) {
        for (std::size_t j = i + 1; j < midpoints.size(); ++j) {
            const double d = (midpoints[j] - midpoints[i]).LengthSquared();
            if (d > best) {
                best = d;
                bestI = i;
                bestJ = j;
            }
        }
    }
    if (edge1) *edge1 = static_cast<int>(bestI);
    if (edge2) *edge2 = static_cast<int>(bestJ);
    if (midpoint1) *midpoint1 = midpoints[bestI];
    if (midpoint2) *midpoint2 = midpoints[bestJ];
    return true;
}

// ---------------------------------------------------------------- Geometry

Geometry* MeshGeometry::Clone() const { return new MeshGeometry(*this); }

std::string MeshGeometry::GetTypeName() const {
    static const std::string name("MeshGeometry");
    return name;
}

bool MeshGeometry::ReadXml(const xml::Group* group) {
    if (!Geometry::ReadXml(group)) return false;
    const xml::Node* verticesNode = group->GetNode("Vertices");
    const xml::Node* facesNode = group->GetNode("Faces");
    const xml::Element* vertices = verticesNode ? verticesNode->AsElement() : nullptr;
    const xml::Element* faces = facesNode ? facesNode->AsElement() : nullptr;
    if (vertices != nullptr && faces != nullptr) {
        std::vector<float> numbers;
        ParseFloatList(vertices->GetValue(), ',', 0.0f, numbers);
        std::vector<Vec3d> points;
        points.reserve(numbers.size() / 3);
        for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
            points.emplace_back(static_cast<double>(numbers[i]), static_cast<double>(numbers[i + 1]),
                                static_cast<double>(numbers[i + 2]));
        }
        std::vector<int> indices;
        ParseIntList(faces->GetValue(), ',', 0, indices);
        std::vector<MeshIndexTriple> triples;
        triples.reserve(indices.size() / 3);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            triples.push_back({indices[i], indices[i + 1], indices[i + 2]});
        }
        // A file's faces are checked and made canonical so that the edge
        // table and every lookup stay inside the points.
        points_ = std::move(points);
        SetCanonicalFaces(triples);
        return true;
    }
    const xml::Node* trianglesNode = group->GetNode("Triangles");
    const xml::Element* triangles = trianglesNode ? trianglesNode->AsElement() : nullptr;
    if (triangles == nullptr) return false;
    std::vector<Tri3d> soup;
    ParseTriangleList(triangles->GetValue(), ',', Tri3d(), soup);
    SetFromTriangles(soup, 1e-6);
    return true;
}

bool MeshGeometry::WriteXml(xml::Group* group) const {
    if (!Geometry::WriteXml(group)) return false;
    std::vector<double> numbers;
    numbers.reserve(3 * points_.size());
    for (const Vec3d& p : points_) {
        numbers.push_back(p.x);
        numbers.push_back(p.y);
        numbers.push_back(p.z);
    }
    group->AddElement(MakeDoubleListElement("Vertices", numbers));
    std::vector<int> indices;
    indices.reserve(3 * faces_.size());
    for (const MeshFace& f : faces_) indices.insert(indices.end(), f.vertices, f.vertices + 3);
    group->AddElement(MakeIntListElement("Faces", indices));
    return true;
}

MeshGeometry* MeshGeometry::AsMeshGeometry() { return this; }

const MeshGeometry* MeshGeometry::AsMeshGeometry() const { return this; }

Vec3d MeshGeometry::GetVertexPosition(const ComponentID& id) const {
    if (id.kind != ComponentVertex || !IsVertexIndex(id.index)) return {};
    return points_[static_cast<std::size_t>(id.index)];
}

Curve3d MeshGeometry::GetComponentShape(const ComponentID& id) const {
    Curve3d shape;
    if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) shape.SetLine(GetSegmentForEdge(id.index));
    return shape;
}

LineSeg3d MeshGeometry::GetEdgeSegment(const ComponentID& id) const {
    return id.kind == ComponentEdge ? GetSegmentForEdge(id.index) : LineSeg3d();
}

Tri3d MeshGeometry::GetFaceTriangle(const ComponentID& id) const {
    return id.kind == ComponentFace ? GetTriangleForFace(id.index) : Tri3d();
}

bool MeshGeometry::HasVertices() const { return !points_.empty(); }

bool MeshGeometry::HasEdges() const { return !edges_.empty(); }

bool MeshGeometry::HasFaces() const { return !faces_.empty(); }

int MeshGeometry::GetComponentCount(int kindMask) const {
    int count = 0;
    if (kindMask & ComponentVertex) count += GetPointCount();
    if (kindMask & ComponentEdge) count += GetEdgeCount();
    if (kindMask & ComponentFace) count += GetFaceCount();
    return count;
}

float MeshGeometry::GetBoundingRadius() const {
    ComputeSphereParametersIfNecessary();
    return static_cast<float>(sphereRadius_);
}

Vec3f MeshGeometry::GetRandomPoint(vq::UniformRandomInterface& random) const {
    UpdateFaceAreasIfNecessary();
    const double u0 = random.NextUniform();
    const auto it = std::lower_bound(cumulativeFaceAreas_.begin(), cumulativeFaceAreas_.end(), u0 * totalFaceArea_);
    const int face = it == cumulativeFaceAreas_.end() ? GetFaceCount() - 1
                                                      : static_cast<int>(it - cumulativeFaceAreas_.begin());
    const Tri3d t = GetTriangleForFace(face);
    const double u1 = random.NextUniform();
    const double u2 = random.NextUniform();
    const double s = std::sqrt(u1);
    const float wA = static_cast<float>(1.0 - s);
    const float wB = static_cast<float>(s * (1.0 - u2));
    const float wC = static_cast<float>(s * u2);
    const Vec3f a(t.a), b(t.b), c(t.c);
    return Vec3f(wB * b.x + wA * a.x + wC * c.x, wB * b.y + wA * a.y + wC * c.y, wB * b.z + wA * a.z + wC * c.z);
}

bool MeshGeometry::HasSameStructure(const Geometry* other) const {
    if (other == this) return true;
    const MeshGeometry* mesh = other ? other->AsMeshGeometry() : nullptr;
    if (mesh == nullptr) return false;
    if (mesh->points_.size() != points_.size() || mesh->faces_.size() != faces_.size()) return false;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (!TripleEqual(faces_[i], mesh->faces_[i])) return false;
    }
    return true;
}

bool MeshGeometry::IsEqual(const Geometry* other, double tolerance) const {
    if (other == this) return true;
    if (!HasSameStructure(other)) return false;
    const MeshGeometry* mesh = other->AsMeshGeometry();
    if (mesh->IsParametric() != IsParametric()) return false;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (!((points_[i] - mesh->points_[i]).LengthSquared() <= tolerance)) return false;
    }
    return true;
}

// ----------------------------------------------------------- Transformable

bool MeshGeometry::HasEditableTopology() const { return true; }

bool MeshGeometry::CanDeleteComponents(const std::vector<ComponentID>& ids) const {
    return std::any_of(ids.begin(), ids.end(), [](const ComponentID& id) {
        return id.kind == ComponentVertex || id.kind == ComponentEdge || id.kind == ComponentFace;
    });
}

bool MeshGeometry::SupportsFaceEditing() const { return true; }

// ------------------------------------------------------- ParametricGeometry

ParametricGeometry::ParametricGeometry() = default;

ParametricGeometry::ParametricGeometry(const MeshGeometry& mesh) : MeshGeometry(mesh) {}

ParametricGeometry::ParametricGeometry(const std::vector<Tri3d>& triangles, double tolerance)
    : MeshGeometry(triangles, tolerance) {}

ParametricGeometry::ParametricGeometry(const std::vector<Vec3d>& points, const std::vector<MeshIndexTriple>& triangles)
    : MeshGeometry(points, triangles) {}

ParametricGeometry::~ParametricGeometry() = default;

ParametricGeometry* ParametricGeometry::AsParametricGeometry() { return this; }

const ParametricGeometry* ParametricGeometry::AsParametricGeometry() const { return this; }

bool ParametricGeometry::IsParametric() const { return true; }

}  // namespace geometry
