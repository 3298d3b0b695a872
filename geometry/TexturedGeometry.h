#pragma once

#include "geometry/MeshGeometry.h"
#include "core/GlobalID.h"
#include "math/Tri2d.h"
#include "math/Tri3d.h"
#include "math/Vec2d.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Plane3d;

namespace geometry {

namespace clipper {
class PolyPath64;
}

// A triangle on its way into a textured mesh: per corner the point of the
// source geometry it comes from (-1 for a new point) and, for new points,
// its ambient and diffuse coordinates.
struct TexturedTriangle {
    Tri3d triangle;
    std::array<std::int32_t, 3> sources = {-1, -1, -1};
    // Per corner: ambient, then diffuse.
    std::array<std::array<Vec2d, 2>, 3> coordinates{};

    TexturedTriangle() = default;
    explicit TexturedTriangle(const Tri3d& t) : triangle(t) {}
};

// A triangle mesh whose points carry texture coordinates (one ambient and one
// diffuse pair per point) and which names its material.
//
// A coordinate list is empty (no coordinates of that kind) or indexed by
// point; a list from a file or a caller may be shorter than the point count,
// and every entry it lacks reads (0, 0). Edits that move, remove or add
// points keep the coordinates on their points; an empty list stays empty.
// Corners of faces that face different directions are never merged, so an
// edge between them keeps a set of points per side.
class TexturedGeometry : public MeshGeometry {
public:
    using CoordinateList = std::vector<Vec2d>;

    // Origin, unit normal and in-plane axes u = GetPerpendicular(n), v = n x u.
    struct PlaneFrame {
        Vec3d origin;
        Vec3d normal;
        Vec3d u;
        Vec3d v;
    };

    TexturedGeometry();
    TexturedGeometry(const TexturedGeometry& other);
    // The mesh from points and index triples; material and lists as given.
    TexturedGeometry(const std::vector<Vec3d>& points, const std::vector<MeshIndexTriple>& triangles,
                     const px::GlobalID& material, const CoordinateList& ambient, const CoordinateList& diffuse);
    // A copy of the mesh without material or coordinates.
    explicit TexturedGeometry(const MeshGeometry& mesh);
    // Built from the triangles (S_BuildFromTexturedTriangles); sources
    // receives each point's source point. No material, no coordinates.
    TexturedGeometry(std::vector<std::int32_t>& sources, const std::vector<TexturedTriangle>& triangles,
                     double tolerance);
    ~TexturedGeometry() override;

    static const std::string& GetStaticTypeName();
    // A textured geometry read from a group whose "GeometryType" names this
    // class; null otherwise or when the read fails.
    static TexturedGeometry* S_CreateFromXml(const xml::Group* group);

    const px::GlobalID& GetMaterialGlobalID() const { return materialGlobalID_; }
    void SetMaterialGlobalID(const px::GlobalID& id) { materialGlobalID_ = id; }
    const CoordinateList& GetAmbientTextureCoordinates() const { return ambient_; }
    const CoordinateList& GetDiffuseTextureCoordinates() const { return diffuse_; }
    void SetAmbientTextureCoordinates(CoordinateList list) { ambient_ = std::move(list); }
    void SetDiffuseTextureCoordinates(CoordinateList list) { diffuse_ = std::move(list); }

    // ------------------------------------------------------------ Geometry
    Geometry* Clone() const override;
    // A plain mesh of the face triangles, corners welded within 1e-6.
    Geometry* CloneAsPlainGeometry() const override;
    std::string GetTypeName() const override;
    // The mesh, then "MaterialGlobalID" (required: a missing one raises the
    // XML layer's error) and the two coordinate lists. False when the mesh
    // part fails or the material text is not a GlobalID other than nil.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    TexturedGeometry* AsTexturedGeometry() override;
    const TexturedGeometry* AsTexturedGeometry() const override;

    // ---------------------------------------------------- mesh operations
    // Points and faces only, corners merged per normal-direction group; the
    // material and lists are the caller's to repair.
    void SetFromTriangles(const std::vector<Tri3d>& triangles, double tolerance) override;
    // Each plane's triangles united and meshed again, simplified; points
    // take the coordinates of the input point they stand on (or the
    // nearest). An unchanged copy when cancel stops it.
    MeshHandle Retriangulated(const CancelCallback& cancel) const override;
    // Textured results: the map form without material or coordinates, the
    // other with every surviving point's own coordinates and the material.
    MeshHandle Collapsed(std::vector<std::int32_t>& vertexMap, double flatnessTolerance,
                         double collapseLengthSquared, double maxLengthSquared) const override;
    MeshHandle Collapsed(double flatnessTolerance, double collapseLengthSquared,
                         double maxLengthSquared) const override;

    // ------------------------------------------------------- Transformable
    // The mesh's edits, then every point's coordinates from the old face
    // that contains it.
    void DeleteComponents(const std::vector<ComponentID>& ids) override;
    std::vector<ComponentID> SplitComponents(const std::vector<ComponentID>& ids) override;
    void CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                       const Plane3d& plane) override;
    // Every face split along the plane; cut points get coordinates
    // interpolated in the face they were cut from.
    void Cut(const Plane3d& plane) override;

    // ------------------------------------------------------ triangle sets
    // Unit normals merged within tolerance, a normal and its opposite one
    // direction (the first of two opposites is turned); groupOf receives
    // each triangle's group. The group directions, in creation order.
    static std::vector<Vec3d> S_GroupByNormalDirection(const std::vector<Tri3d>& triangles,
                                                       std::vector<int>& groupOf, double tolerance);
    static std::vector<Vec3d> S_GroupByNormalDirection(const std::vector<TexturedTriangle>& triangles,
                                                       std::vector<int>& groupOf, double tolerance);
    // Replaces mesh's points and faces: corners merged within tolerance per
    // normal-direction group (grouped at 0.001). Per point its source point
    // (or -1) and, for -1, its (ambient, diffuse) pair; the last corner
    // merged into a point decides.
    static void S_BuildFromTexturedTriangles(TexturedGeometry& mesh, std::vector<std::int32_t>& sources,
                                             std::vector<std::array<Vec2d, 2>>& coordinates,
                                             const std::vector<TexturedTriangle>& triangles, double tolerance);
    static void S_BuildFromTexturedTriangles(TexturedGeometry& mesh, std::vector<std::int32_t>& sources,
                                             const std::vector<TexturedTriangle>& triangles, double tolerance);

    // --------------------------------------------------------------- edits
    // The record, or its pieces on both sides of the plane (the lone
    // corner's piece always; the others unless they are slivers within
    // tolerance of the cut), winding kept.
    static void S_SplitByPlane(const TexturedTriangle& record, const Plane3d& plane, double tolerance,
                               const TexturedGeometry& source, std::vector<TexturedTriangle>& out);
    // The barycentric mix of the record's source points' entries of list.
    static Vec2d S_InterpolateTextureCoordinate(const TexturedTriangle& record, const Vec3d& point,
                                                const CoordinateList& list);
    // The first old face containing all three corners, at tolerances from
    // start doubling below 1; -1, -1, -1 for none.
    static std::array<int, 3> S_FindContainingFace(const Tri3d& triangle, const std::vector<MeshFace>& oldFaces,
                                                   const std::vector<Vec3d>& oldPoints, double start);
    // Coordinates for the new points from the old faces that contain the new
    // faces (a point within tolerance of an old corner takes the corner's).
    // Points of no face, or only of faces no old face contains, get (0, 0).
    // An empty old list gives an empty new one.
    static void S_TransferTextureCoordinates(const std::vector<Vec3d>& newPoints,
                                             const std::vector<MeshFace>& newFaces,
                                             const std::vector<Vec3d>& oldPoints,
                                             const std::vector<MeshFace>& oldFaces, const CoordinateList& oldAmbient,
                                             const CoordinateList& oldDiffuse, double tolerance,
                                             CoordinateList& newAmbient, CoordinateList& newDiffuse);

    // ------------------------------------------------------ retriangulation
    // Collapse, merge plane by plane, drop unused points, collapse again;
    // report receives per result point its input point (or -1). Null when
    // cancelled.
    static MeshHandle S_RetriangulateTextured(const TexturedGeometry& geometry, std::vector<std::int32_t>& report,
                                              const CancelCallback& cancel);
    static MeshHandle S_RetriangulatePlaneClusters(const TexturedGeometry& simplified,
                                                   const std::vector<std::int32_t>& pointMap,
                                                   std::vector<std::int32_t>& report, const CancelCallback& cancel);
    static std::vector<TexturedTriangle> S_MergeCoplanarTexturedTriangles(const std::vector<TexturedTriangle>& records);
    // One outer polygon of a union tree with its holes, points taken in
    // reverse order, triangulated in plane coordinates (appended).
    static void S_TriangulatePolyPath(double scale, double cx, double cy, const clipper::PolyPath64& outer,
                                      std::vector<Tri2d>& out);
    // The triangle lifted into the frame, each corner pointing at the
    // nearest source position (first of equals in ascending index).
    static TexturedTriangle S_LiftTriangle(const PlaneFrame& frame, const std::map<std::int32_t, Vec3d>& sources,
                                           const Tri2d& triangle);

private:
    // Coordinates for this (edited) geometry's points from the faces of old.
    void SetNewTextureCoordinates(const TexturedGeometry& old);

    px::GlobalID materialGlobalID_;
    CoordinateList ambient_;
    CoordinateList diffuse_;
};

}  // namespace geometry
