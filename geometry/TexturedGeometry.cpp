// Textured meshes: data, XML form, building from textured triangles and the
// edits that keep coordinates on their points.

#include "geometry/TexturedGeometry.h"

#include "geometry/GeometryXml.h"
#include "geometry/SpatialSet.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"
#include "core/XmlTree.h"
#include "math/Plane3d.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace geometry {

namespace {

Vec2d EntryOf(const TexturedGeometry::CoordinateList& list, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : Vec2d();
}

double Area(const Vec3d& a, const Vec3d& b, const Vec3d& c) { return 0.5 * (b - a).Cross(c - a).Length(); }

Vec3d UnitNormal(const Tri3d& t) { return (t.b - t.a).Cross(t.c - t.a).GetNormalized(); }

bool LessXYZ(const Vec3d& a, const Vec3d& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

// Distinct points within tolerance (the corner merge of the triangle
// builders): the representatives and, per point, its representative.
void MergePoints(std::vector<Vec3d> values, double tolerance, std::vector<Vec3d>& distinct, std::vector<int>& classOf) {
    std::vector<std::pair<Vec3d, int>> unique;
    GetUniqueElements(SpatialSet<Vec3d>(std::move(values)), tolerance, unique, classOf);
    distinct.clear();
    distinct.reserve(unique.size());
    for (const auto& entry : unique) distinct.push_back(entry.first);
}

TexturedGeometry::CoordinateList ReadCoordinates(const xml::Group& group, const std::string& key) {
    TexturedGeometry::CoordinateList list;
    const xml::Element* element = group.GetElement(key);
    if (element == nullptr) return list;
    std::vector<double> numbers;
    ParseNumberList(element->GetValue(), ',', 0.0, numbers);
    list.reserve(numbers.size() / 2);
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) list.emplace_back(numbers[i], numbers[i + 1]);
    return list;
}

std::unique_ptr<xml::Element> MakeCoordinateElement(const std::string& key, const TexturedGeometry::CoordinateList& list) {
    std::vector<double> numbers;
    numbers.reserve(2 * list.size());
    for (const Vec2d& c : list) {
        numbers.push_back(c.x);
        numbers.push_back(c.y);
    }
    return MakeDoubleListElement(key, numbers);
}

}  // namespace

// ------------------------------------------------------------ construction

TexturedGeometry::TexturedGeometry() = default;

TexturedGeometry::TexturedGeometry(const TexturedGeometry& other) = default;

TexturedGeometry::TexturedGeometry(const std::vector<Vec3d>& points, const std::vector<MeshIndexTriple>& triangles,
                                   const px::GlobalID& material, const CoordinateList& ambient,
                                   const CoordinateList& diffuse)
    : MeshGeometry(points, triangles), materialGlobalID_(material), ambient_(ambient), diffuse_(diffuse) {}

TexturedGeometry::TexturedGeometry(const MeshGeometry& mesh) : MeshGeometry(mesh) {}

TexturedGeometry::TexturedGeometry(std::vector<std::int32_t>& sources, const std::vector<TexturedTriangle>& triangles,
                                   double tolerance) {
    S_BuildFromTexturedTriangles(*this, sources, triangles, tolerance);
}

TexturedGeometry::~TexturedGeometry() = default;

const std::string& TexturedGeometry::GetStaticTypeName() {
    static const std::string name = "TexturedGeometry";
    return name;
}

TexturedGeometry* TexturedGeometry::S_CreateFromXml(const xml::Group* group) {
    if (group == nullptr) return nullptr;
    const xml::Element* type = group->GetElement("GeometryType");
    if (TrimSpacesOr(type ? type->GetValue() : std::string(), "") != GetStaticTypeName()) return nullptr;
    std::unique_ptr<TexturedGeometry> geometry(new TexturedGeometry());
    if (!geometry->ReadXml(group)) return nullptr;
    return geometry.release();
}

// ---------------------------------------------------------------- Geometry

Geometry* TexturedGeometry::Clone() const { return new TexturedGeometry(*this); }

Geometry* TexturedGeometry::CloneAsPlainGeometry() const { return new MeshGeometry(GetTriangles(), 1e-6); }

std::string TexturedGeometry::GetTypeName() const { return GetStaticTypeName(); }

TexturedGeometry* TexturedGeometry::AsTexturedGeometry() { return this; }

const TexturedGeometry* TexturedGeometry::AsTexturedGeometry() const { return this; }

bool TexturedGeometry::ReadXml(const xml::Group* group) {
    if (group == nullptr || !MeshGeometry::ReadXml(group)) return false;
    const xml::Element* material = group->GetElement("MaterialGlobalID", true);
    materialGlobalID_ = px::GlobalID::S_FromString(TrimSpacesOr(material->GetValue(), ""));
    if (!materialGlobalID_.IsValid()) return false;
    ambient_ = ReadCoordinates(*group, "AmbientTextureCoordinates");
    diffuse_ = ReadCoordinates(*group, "DiffuseTextureCoordinates");
    return true;
}

bool TexturedGeometry::WriteXml(xml::Group* group) const {
    if (group == nullptr || !MeshGeometry::WriteXml(group)) return false;
    group->AddElement(std::make_unique<xml::Element>("MaterialGlobalID", materialGlobalID_.ToString(), xml::TextType));
    group->AddElement(MakeCoordinateElement("AmbientTextureCoordinates", ambient_));
    group->AddElement(MakeCoordinateElement("DiffuseTextureCoordinates", diffuse_));
    return true;
}

// ----------------------------------------------------------- triangle sets

std::vector<Vec3d> TexturedGeometry::S_GroupByNormalDirection(const std::vector<Tri3d>& triangles,
                                                              std::vector<int>& groupOf, double tolerance) {
    std::vector<Vec3d> normals;
    normals.reserve(triangles.size());
    for (const Tri3d& t : triangles) normals.push_back(UnitNormal(t));
    std::vector<Vec3d> distinct;
    std::vector<int> distinctOf;
    MergePoints(normals, tolerance, distinct, distinctOf);

    // Of two opposite directions the first in the list turns.
    const SpatialSet<Vec3d> distinctSet(distinct);
    std::set<Vec3d, bool (*)(const Vec3d&, const Vec3d&)> turned(LessXYZ);
    std::vector<char> flip(distinct.size(), 0);
    for (std::size_t k = 0; k < distinct.size(); ++k) {
        const Vec3d opposite = -distinct[k];
        int match = -1;
        distinctSet.GetTree().ForEachOverlapping(SpatialBox::S_OfPoint(opposite), tolerance, [&](int j) {
            if (match < 0 || j < match) match = j;
        });
        if (match >= 0 && turned.count(distinct[static_cast<std::size_t>(match)]) == 0) {
            flip[k] = 1;
            turned.insert(distinct[k]);
        }
    }
    for (std::size_t i = 0; i < normals.size(); ++i) {
        if (flip[static_cast<std::size_t>(distinctOf[i])]) normals[i] = -normals[i];
    }
    std::vector<Vec3d> directions;
    groupOf.clear();
    MergePoints(std::move(normals), tolerance, directions, groupOf);
    return directions;
}

std::vector<Vec3d> TexturedGeometry::S_GroupByNormalDirection(const std::vector<TexturedTriangle>& triangles,
                                                              std::vector<int>& groupOf, double tolerance) {
    std::vector<Tri3d> plain;
    plain.reserve(triangles.size());
    for (const TexturedTriangle& t : triangles) plain.push_back(t.triangle);
    return S_GroupByNormalDirection(plain, groupOf, tolerance);
}

void TexturedGeometry::S_BuildFromTexturedTriangles(TexturedGeometry& mesh, std::vector<std::int32_t>& sources,
                                                    std::vector<std::array<Vec2d, 2>>& coordinates,
                                                    const std::vector<TexturedTriangle>& triangles, double tolerance) {
    sources.clear();
    coordinates.clear();
    std::vector<int> groupOf;
    const std::vector<Vec3d> directions = S_GroupByNormalDirection(triangles, groupOf, 0.001);
    std::vector<std::vector<std::size_t>> groups(directions.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) groups[static_cast<std::size_t>(groupOf[i])].push_back(i);

    std::vector<Vec3d> points;
    std::vector<MeshIndexTriple> triples;
    for (const std::vector<std::size_t>& group : groups) {
        std::vector<Vec3d> corners;
        corners.reserve(3 * group.size());
        for (const std::size_t i : group) {
            const Tri3d& t = triangles[i].triangle;
            corners.push_back(t.a);
            corners.push_back(t.b);
            corners.push_back(t.c);
        }
        std::vector<Vec3d> merged;
        std::vector<int> mergedOf;
        MergePoints(std::move(corners), tolerance, merged, mergedOf);
        // The last corner merged into a point decides its data.
        std::vector<std::size_t> decidingCorner(merged.size(), 0);
        for (std::size_t c = 0; c < mergedOf.size(); ++c) decidingCorner[static_cast<std::size_t>(mergedOf[c])] = c;
        const std::int32_t offset = static_cast<std::int32_t>(points.size());
        for (std::size_t m = 0; m < merged.size(); ++m) {
            points.push_back(merged[m]);
            const TexturedTriangle& owner = triangles[group[decidingCorner[m] / 3]];
            const std::size_t corner = decidingCorner[m] % 3;
            const std::int32_t source = owner.sources[corner];
            sources.push_back(source);
            coordinates.push_back(source == -1 ? owner.coordinates[corner] : std::array<Vec2d, 2>{});
        }
        for (std::size_t k = 0; k < group.size(); ++k) {
            const std::int32_t i = mergedOf[3 * k], j = mergedOf[3 * k + 1], l = mergedOf[3 * k + 2];
            if (i == j || j == l || i == l) continue;
            const MeshIndexTriple turned = NormaliseFace(MeshIndexTriple{i, j, l}).GetVertices();
            triples.push_back({turned[0] + offset, turned[1] + offset, turned[2] + offset});
        }
    }
    mesh.points_ = std::move(points);
    mesh.SetCanonicalFaces(triples);
}

void TexturedGeometry::S_BuildFromTexturedTriangles(TexturedGeometry& mesh, std::vector<std::int32_t>& sources,
                                                    const std::vector<TexturedTriangle>& triangles, double tolerance) {
    std::vector<std::array<Vec2d, 2>> dropped;
    S_BuildFromTexturedTriangles(mesh, sources, dropped, triangles, tolerance);
}

void TexturedGeometry::SetFromTriangles(const std::vector<Tri3d>& triangles, double tolerance) {
    std::vector<TexturedTriangle> records;
    records.reserve(triangles.size());
    for (const Tri3d& t : triangles) records.emplace_back(t);
    std::vector<std::int32_t> sources;
    S_BuildFromTexturedTriangles(*this, sources, records, tolerance);
}

// ------------------------------------------------------------------- edits

MeshHandle TexturedGeometry::Collapsed(std::vector<std::int32_t>& vertexMap, double flatnessTolerance,
                                       double collapseLengthSquared, double maxLengthSquared) const {
    const MeshHandle plain =
        MeshGeometry::Collapsed(vertexMap, flatnessTolerance, collapseLengthSquared, maxLengthSquared);
    return MeshHandle(new TexturedGeometry(*plain));
}

MeshHandle TexturedGeometry::Collapsed(double flatnessTolerance, double collapseLengthSquared,
                                       double maxLengthSquared) const {
    std::vector<std::int32_t> map;
    const MeshHandle result = Collapsed(map, flatnessTolerance, collapseLengthSquared, maxLengthSquared);
    const std::vector<Vec3d>& points = result->GetPoints();
    std::vector<MeshIndexTriple> triples;
    triples.reserve(result->GetFaces().size());
    for (const MeshFace& f : result->GetFaces()) triples.push_back(f.GetVertices());
    // A map the collapse left unwritten (a plain copy) keeps every point.
    if (map.empty() && points.size() == points_.size()) {
        for (std::size_t i = 0; i < points.size(); ++i) map.push_back(static_cast<std::int32_t>(i));
    }
    const auto carry = [&](const CoordinateList& old) {
        CoordinateList list;
        if (old.empty()) return list;
        list.assign(points.size(), Vec2d());
        for (std::size_t i = 0; i < map.size(); ++i) {
            const std::int32_t m = map[i];
            if (m >= 0 && static_cast<std::size_t>(m) < list.size()) {
                list[static_cast<std::size_t>(m)] = EntryOf(old, static_cast<std::int32_t>(i));
            }
        }
        return list;
    };
    return MeshHandle(new TexturedGeometry(points, triples, materialGlobalID_, carry(ambient_), carry(diffuse_)));
}

Vec2d TexturedGeometry::S_InterpolateTextureCoordinate(const TexturedTriangle& record, const Vec3d& x,
                                                       const CoordinateList& list) {
    const Tri3d& t = record.triangle;
    const double whole = Area(t.a, t.b, t.c);
    const double wa = Area(x, t.b, t.c) / whole;
    const double wb = Area(x, t.c, t.a) / whole;
    const double wc = Area(x, t.a, t.b) / whole;
    return EntryOf(list, record.sources[0]) * wa + EntryOf(list, record.sources[1]) * wb +
           EntryOf(list, record.sources[2]) * wc;
}

void TexturedGeometry::S_SplitByPlane(const TexturedTriangle& record, const Plane3d& plane, double tolerance,
                                      const TexturedGeometry& source, std::vector<TexturedTriangle>& out) {
    const Vec3d corners[3] = {record.triangle.a, record.triangle.b, record.triangle.c};
    bool positive[3];
    int positives = 0;
    for (int k = 0; k < 3; ++k) {
        positive[k] = plane.SignedDistance(corners[k]) >= 0.0;
        if (positive[k]) ++positives;
    }
    if (positives == 0 || positives == 3) {
        out.push_back(record);
        return;
    }
    // The corner alone on its side, then the next two in winding order.
    int lone = 0;
    for (int k = 0; k < 3; ++k) {
        if (positive[k] == (positives == 1)) lone = k;
    }
    const int p = (lone + 1) % 3, q = (lone + 2) % 3;
    const Vec3d& L = corners[lone];
    const Vec3d& P = corners[p];
    const Vec3d& Q = corners[q];
    Vec3d x1 = L, x2 = L;
    const int k1 = plane.IntersectSegment(L, P, x1);
    const int k2 = plane.IntersectSegment(L, Q, x2);
    const auto pairAt = [&](const Vec3d& x) {
        return std::array<Vec2d, 2>{S_InterpolateTextureCoordinate(record, x, source.ambient_),
                                    S_InterpolateTextureCoordinate(record, x, source.diffuse_)};
    };
    const std::array<Vec2d, 2> c1 = pairAt(x1), c2 = pairAt(x2);
    const auto piece = [&](const Vec3d& a, std::int32_t sa, const Vec3d& b, std::int32_t sb, const Vec3d& c,
                           std::int32_t sc) {
        TexturedTriangle t(Tri3d(a, b, c));
        t.sources = {sa, sb, sc};
        return t;
    };
    TexturedTriangle first = piece(L, record.sources[lone], x1, -1, x2, -1);
    first.coordinates[1] = c1;
    first.coordinates[2] = c2;
    out.push_back(first);
    const bool crossing1 = k1 == Plane3d::kSegmentCrossesToNegative || k1 == Plane3d::kSegmentCrossesToPositive;
    const bool crossing2 = k2 == Plane3d::kSegmentCrossesToNegative || k2 == Plane3d::kSegmentCrossesToPositive;
    if (crossing1 && (P - x1).Length() > tolerance) {
        TexturedTriangle second = piece(P, record.sources[p], Q, record.sources[q], x1, -1);
        second.coordinates[2] = c1;
        out.push_back(second);
    }
    if (crossing2 && (Q - x2).Length() > tolerance) {
        TexturedTriangle third = piece(Q, record.sources[q], x2, -1, x1, -1);
        third.coordinates[1] = c2;
        third.coordinates[2] = c1;
        out.push_back(third);
    }
}

void TexturedGeometry::Cut(const Plane3d& plane) {
    std::vector<TexturedTriangle> pieces;
    for (std::size_t f = 0; f < faces_.size(); ++f) {
        TexturedTriangle record(GetTriangleForFace(static_cast<int>(f)));
        record.sources = {faces_[f].vertices[0], faces_[f].vertices[1], faces_[f].vertices[2]};
        S_SplitByPlane(record, plane, 0.001, *this, pieces);
    }
    const CoordinateList oldAmbient = ambient_, oldDiffuse = diffuse_;
    std::vector<std::int32_t> sources;
    std::vector<std::array<Vec2d, 2>> reported;
    S_BuildFromTexturedTriangles(*this, sources, reported, pieces, 1e-6);
    const auto rebuilt = [&](const CoordinateList& old, std::size_t which) {
        CoordinateList list;
        if (old.empty()) return list;
        list.reserve(sources.size());
        for (std::size_t i = 0; i < sources.size(); ++i) {
            list.push_back(sources[i] == -1 ? reported[i][which] : EntryOf(old, sources[i]));
        }
        return list;
    };
    ambient_ = rebuilt(oldAmbient, 0);
    diffuse_ = rebuilt(oldDiffuse, 1);
}

void TexturedGeometry::DeleteComponents(const std::vector<ComponentID>& ids) {
    const TexturedGeometry old(*this);
    MeshGeometry::DeleteComponents(ids);
    SetNewTextureCoordinates(old);
}

std::vector<ComponentID> TexturedGeometry::SplitComponents(const std::vector<ComponentID>& ids) {
    const TexturedGeometry old(*this);
    std::vector<ComponentID> result = MeshGeometry::SplitComponents(ids);
    SetNewTextureCoordinates(old);
    return result;
}

void TexturedGeometry::CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                                     const Plane3d& plane) {
    const TexturedGeometry old(*this);
    MeshGeometry::CutComponents(ids, result, plane);
    SetNewTextureCoordinates(old);
}

void TexturedGeometry::SetNewTextureCoordinates(const TexturedGeometry& old) {
    if (ambient_.empty() && diffuse_.empty()) return;
    CoordinateList ambient, diffuse;
    S_TransferTextureCoordinates(points_, faces_, old.points_, old.faces_, ambient_, diffuse_, 0.001, ambient,
                                 diffuse);
    ambient_ = std::move(ambient);
    diffuse_ = std::move(diffuse);
}

std::array<int, 3> TexturedGeometry::S_FindContainingFace(const Tri3d& triangle, const std::vector<MeshFace>& oldFaces,
                                                          const std::vector<Vec3d>& oldPoints, double start) {
    const auto at = [&oldPoints](std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < oldPoints.size() ? oldPoints[static_cast<std::size_t>(i)]
                                                                          : Vec3d();
    };
    for (double e = start; e > 0.0 && e < 1.0; e *= 2.0) {
        for (const MeshFace& f : oldFaces) {
            const Tri3d o(at(f.vertices[0]), at(f.vertices[1]), at(f.vertices[2]));
            const double ratio = (Area(triangle.a, o.b, o.c) + Area(triangle.a, o.c, o.a) + Area(triangle.a, o.a, o.b)) /
                                 Area(o.a, o.b, o.c);
            if (ratio >= 1.0 - e && ratio <= 1.0 + e && o.ContainsPoint(triangle.b, e) &&
                o.ContainsPoint(triangle.c, e)) {
                return {f.vertices[0], f.vertices[1], f.vertices[2]};
            }
        }
    }
    return {-1, -1, -1};
}

void TexturedGeometry::S_TransferTextureCoordinates(const std::vector<Vec3d>& newPoints,
                                                    const std::vector<MeshFace>& newFaces,
                                                    const std::vector<Vec3d>& oldPoints,
                                                    const std::vector<MeshFace>& oldFaces,
                                                    const CoordinateList& oldAmbient, const CoordinateList& oldDiffuse,
                                                    double tolerance, CoordinateList& newAmbient,
                                                    CoordinateList& newDiffuse) {
    CoordinateList ambient(newPoints.size()), diffuse(newPoints.size());
    std::vector<char> done(newPoints.size(), 0);
    const auto pointAt = [](const std::vector<Vec3d>& points, std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < points.size() ? points[static_cast<std::size_t>(i)] : Vec3d();
    };
    for (const MeshFace& f : newFaces) {
        const Tri3d t(pointAt(newPoints, f.vertices[0]), pointAt(newPoints, f.vertices[1]),
                      pointAt(newPoints, f.vertices[2]));
        const std::array<int, 3> old = S_FindContainingFace(t, oldFaces, oldPoints, tolerance);
        // No old face holds this one: its points wait for another face.
        if (old[0] < 0) continue;
        const Vec3d o[3] = {pointAt(oldPoints, old[0]), pointAt(oldPoints, old[1]), pointAt(oldPoints, old[2])};
        const double whole = Area(o[0], o[1], o[2]);
        for (const std::int32_t v : f.vertices) {
            if (v < 0 || static_cast<std::size_t>(v) >= newPoints.size() || done[static_cast<std::size_t>(v)]) continue;
            const Vec3d& p = newPoints[static_cast<std::size_t>(v)];
            Vec2d a, d;
            if ((o[0] - p).Length() < tolerance) {
                a = EntryOf(oldAmbient, old[0]), d = EntryOf(oldDiffuse, old[0]);
            } else if ((o[1] - p).Length() < tolerance) {
                a = EntryOf(oldAmbient, old[1]), d = EntryOf(oldDiffuse, old[1]);
            } else if ((o[2] - p).Length() < tolerance) {
                a = EntryOf(oldAmbient, old[2]), d = EntryOf(oldDiffuse, old[2]);
            } else {
                const double w0 = Area(p, o[1], o[2]) / whole;
                const double w1 = Area(p, o[2], o[0]) / whole;
                const double w2 = Area(p, o[0], o[1]) / whole;
                a = EntryOf(oldAmbient, old[0]) * w0 + EntryOf(oldAmbient, old[1]) * w1 +
                    EntryOf(oldAmbient, old[2]) * w2;
                d = EntryOf(oldDiffuse, old[0]) * w0 + EntryOf(oldDiffuse, old[1]) * w1 +
                    EntryOf(oldDiffuse, old[2]) * w2;
            }
            ambient[static_cast<std::size_t>(v)] = a;
            diffuse[static_cast<std::size_t>(v)] = d;
            done[static_cast<std::size_t>(v)] = 1;
        }
    }
    newAmbient = oldAmbient.empty() ? CoordinateList() : std::move(ambient);
    newDiffuse = oldDiffuse.empty() ? CoordinateList() : std::move(diffuse);
}

}  // namespace geometry
