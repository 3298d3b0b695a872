// The mesh's XML reader (current "Vertices"/"Faces" form and the older
// "Triangles" form, which goes through the triangle import), fed one value,
// two values or a whole document. Every mesh read must keep the face and edge
// invariants, write a text that reads back to the same text, and survive the
// queries, picks, face groups, face edits, cuts, transforms, extrusion, loop
// fills, simplification, retriangulation, the coplanar merge and the meshing
// bridge.

#include "fuzz/FuzzTarget.h"

#include "geometry/GeometryXml.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "geometry/SurfaceMesher.h"
#include "core/XmlDocument.h"
#include "math/Axis3d.h"
#include "math/Frame.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "math/RandomGenerator.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"
#include "math/Tri3f.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using geometry::ComponentID;
using geometry::MeshEdge;
using geometry::MeshFace;
using geometry::MeshGeometry;
using geometry::MeshIndexTriple;

constexpr int kMaxFacesForEdits = 256;

void Check(bool condition) {
    if (!condition) std::abort();
}

// Faces canonical, sorted, unique and inside the points; edges sorted,
// unique, naming real face sides; each face's slots naming its sides.
void CheckInvariants(const MeshGeometry& mesh) {
    const int n = mesh.GetPointCount();
    const std::vector<MeshFace>& faces = mesh.GetFaces();
    const std::vector<MeshEdge>& edges = mesh.GetEdges();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::int32_t* v = faces[i].vertices;
        for (int k = 0; k < 3; ++k) Check(v[k] >= 0 && v[k] < n);
        Check(v[0] < v[1] && v[0] < v[2] && v[1] != v[2]);
        if (i > 0) Check(faces[i - 1].GetVertices() < faces[i].GetVertices());
        for (int k = 0; k < 3; ++k) {
            const std::int32_t e = faces[i].edges[k];
            Check(e >= 0 && e < mesh.GetEdgeCount());
            const std::int32_t a = v[(k + 1) % 3], b = v[(k + 2) % 3];
            Check(edges[static_cast<std::size_t>(e)].vertex0 == std::min(a, b));
            Check(edges[static_cast<std::size_t>(e)].vertex1 == std::max(a, b));
        }
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const MeshEdge& e = edges[i];
        Check(e.vertex0 >= 0 && e.vertex0 < e.vertex1 && e.vertex1 < n);
        if (i > 0) {
            Check(std::make_pair(edges[i - 1].vertex0, edges[i - 1].vertex1) < std::make_pair(e.vertex0, e.vertex1));
        }
        if (e.oppositeVertex0 != -1) Check(mesh.FindFace(e.GetFaceVertices(e.oppositeVertex0, e.faceOrder0)) >= 0);
        if (e.oppositeVertex1 != -1) Check(mesh.FindFace(e.GetFaceVertices(e.oppositeVertex1, e.faceOrder1)) >= 0);
    }
}

std::string Written(const MeshGeometry& mesh) {
    xml::Group group("Geometry0");
    Check(mesh.WriteXml(&group));
    const xml::Element* vertices = group.GetElement("Vertices");
    const xml::Element* faces = group.GetElement("Faces");
    Check(vertices != nullptr && faces != nullptr);
    return vertices->GetValue() + "|" + faces->GetValue();
}

class FixedRandom : public vq::UniformRandomInterface {
public:
    double NextUniform() override { return values_[next_++ % 3]; }

private:
    double values_[3] = {0.3, 0.7, 0.2};
    std::size_t next_ = 0;
};

// Every index a result names lies inside its list.
void CheckIndices(const IndexLists& groups, int count) {
    for (const std::vector<int>& group : groups) {
        for (const int i : group) Check(i >= 0 && i < count);
    }
}

void CheckIds(const MeshGeometry& mesh, const std::vector<ComponentID>& ids) {
    for (const ComponentID& id : ids) {
        if (id.kind == 2) Check(id.index >= 0 && id.index < mesh.GetPointCount());
        if (id.kind == 4) Check(id.index >= 0 && id.index < mesh.GetEdgeCount());
        if (id.kind == 16) Check(id.index >= 0 && id.index < mesh.GetFaceCount());
    }
}

// Ids an edit answers: -1 (looked up and not found) or inside the lists.
void CheckFoundIds(const MeshGeometry& mesh, std::vector<ComponentID> ids) {
    ids.erase(std::remove_if(ids.begin(), ids.end(), [](const ComponentID& id) { return id.index == -1; }), ids.end());
    CheckIds(mesh, ids);
}

void CheckMade(const geometry::MeshHandle& made) {
    if (made) CheckInvariants(*made);
}

// Picks, casts and groupings only read the mesh.
void ExercisePicking(const MeshGeometry& mesh) {
    const BoundingBoxImpl<Vec3d> box = mesh.GetBoundingBox();
    if (box.IsEmpty()) return;
    const Vec3d centre = (box.min + box.max) / 2.0;
    const Vec3d reach = box.max - box.min + Vec3d(1, 1, 1);
    for (const Vec3d& direction : {Vec3d(0, -1, 0), Vec3d(0, 0, -1), Vec3d(1, 1, 1).GetNormalized()}) {
        const Vec3d back = -direction;
        const Vec3d x = UnitOrthogonal(back);
        const Frame3d eye(centre - direction * reach.Length(), x, back.Cross(x), back);
        const geometry::PickRay ray(Axis3d(direction, eye.origin), 0.05, 0.01, eye, 0.0);
        Vec3d hit, snap;
        CheckIds(mesh, {mesh.GetComponentID(ray, 1 | 2 | 4 | 16, false, &hit, &snap)});
        CheckIds(mesh, {mesh.GetComponentID(ray, 1 | 2 | 4 | 16, true, &hit, nullptr)});
        std::vector<ComponentID> hitIds;
        for (const geometry::ComponentHit& h : mesh.GetComponentHits(ray, 1 | 2 | 4 | 16, false)) {
            hitIds.push_back(h.id);
        }
        CheckIds(mesh, hitIds);
        for (const int mode : {0, 1, 5}) mesh.PickSurface(ray, mode, &hit);
        mesh.PickSurfaceScaled(ray, false, {2, 0.5, -1}, &hit);
        std::vector<Vec3d> crossings;
        mesh.GetSegmentIntersections(eye.origin, eye.origin + direction * (2 * reach.Length()), crossings);
        double distance = 0;
        mesh.GetDistanceToFirstHit(eye.origin, direction * (2 * reach.Length()), &distance);
    }
    const double half = reach.Length();
    const std::array<Plane3d, 4> planes = {Plane3d({1, 0, 0}, centre + Vec3d(half, 0, 0)),
                                           Plane3d({-1, 0, 0}, centre - Vec3d(half / 3, 0, 0)),
                                           Plane3d({0, 0, 1}, centre + Vec3d(0, 0, half)),
                                           Plane3d({0, 0, -1}, centre - Vec3d(0, 0, half))};
    const Vec3d down(0, -1, 0);
    const std::array<Axis3d, 4> rays = {Axis3d(down, centre), Axis3d(down, centre), Axis3d(down, centre),
                                        Axis3d(down, centre)};
    const Frame3d eye(centre + Vec3d(0, half, 0), {1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    for (const bool crossing : {false, true}) {
        const geometry::PickBeam beam(planes, rays, eye, 0.0, crossing, nullptr);
        CheckIds(mesh, mesh.GetComponentIDs(beam, 1 | 2 | 4 | 16, crossing));
        mesh.IsInBeamScaled(beam, false, {0.5, 2, 1});
    }

    const int faces = mesh.GetFaceCount();
    std::vector<int> all(static_cast<std::size_t>(faces));
    for (int i = 0; i < faces; ++i) all[static_cast<std::size_t>(i)] = i;
    CheckIndices(mesh.GetEdgeConnectedFaceGroups(), faces);
    CheckIndices(mesh.GetCoplanarFaceGroups(all), faces);
    CheckIndices(mesh.GetPlanarPatches(all), faces);
    std::vector<int> boundary, opposite, cuts;
    CheckIndices(mesh.GetDirectionalPatches({0, 1, 0}, all, &boundary, &opposite, &cuts), faces);
    CheckIndices({boundary, cuts}, mesh.GetEdgeCount());
    CheckIndices({opposite}, mesh.GetPointCount());

    std::vector<std::int32_t> map;
    const geometry::MeshHandle collapsed = mesh.Collapsed(map, 0.001, 0.0, -1);
    CheckInvariants(*collapsed);
    Check(map.size() == static_cast<std::size_t>(mesh.GetPointCount()));
    for (const std::int32_t m : map) Check(m >= -1 && m < collapsed->GetPointCount());
    CheckMade(mesh.Retriangulated({}));
    CheckMade(mesh.GetExposedSurface({0, 1, 0}, 30));
    CheckMade(mesh.CreateBoundingRectangleMesh({0, 1, 0}, 0.5, 0.25));
    for (const geometry::MeshHandle& solid : mesh.ExtrudeFaces(all, {0, 1.5, 0})) CheckInvariants(*solid);

    std::vector<Vec2d> plan;
    for (const Vec3d& p : mesh.GetPoints()) plan.emplace_back(p.x, p.z);
    if (!plan.empty()) plan.push_back(plan.front());
    for (const MeshIndexTriple& t : MeshGeometry::S_TriangulateByEarClipping(plan, true)) {
        for (const std::int32_t i : t) Check(i >= 0 && static_cast<std::size_t>(i) < plan.size());
    }
}

// Edits of the edit interface and the loop fills, each on its own copy.
void ExerciseEdits(const MeshGeometry& source, std::uint8_t control) {
    const int faces = source.GetFaceCount();
    const int edges = source.GetEdgeCount();
    const std::vector<ComponentID> mixed = {{-1, 16, -1, 0}, {-1, 4, -1, edges / 2}, {-1, 2, -1, 1},
                                            {-1, 16, -1, faces + 3}, {-1, 4, -1, -2}};
    const Vec3d centre = source.GetCentroid().first;
    const Plane3d plane(Vec3d(1, 2, 3).GetNormalized(), centre);
    Matrix4d matrix;
    matrix.m[3] = 0.25;  // a perspective part
    const auto edited = [&](auto&& edit) {
        MeshGeometry copy(source);
        edit(copy);
        CheckInvariants(copy);
    };
    edited([&](MeshGeometry& m) { m.Cut(plane); });
    for (const int first : {16, 4}) {
        edited([&](MeshGeometry& m) {
            std::vector<ComponentID> ids = mixed;
            ids.front().kind = first;
            std::vector<ComponentID> result;
            m.CutComponents(ids, result, plane);
            CheckIds(m, result);
        });
    }
    for (const int first : {16, 4}) {
        edited([&](MeshGeometry& m) {
            std::vector<ComponentID> ids = {{-1, first, -1, 0}, {-1, first, -1, (first == 4 ? edges : faces) - 1}};
            CheckFoundIds(m, m.SplitComponents(ids));
        });
        edited([&](MeshGeometry& m) {
            std::vector<ComponentID> ids = {{-1, first, -1, 0}, {-1, first, -1, (first == 4 ? edges : faces) - 1}};
            CheckFoundIds(m, m.GrowComponents(ids, {0, 1, 0}));
        });
    }
    CheckMade(MeshGeometry::S_CreateWeightedPointClusterApproximation(source, 0.25));
    edited([&](MeshGeometry& m) { m.MirrorAcross(plane); });
    edited([&](MeshGeometry& m) { m.MirrorComponentsAcross(mixed, plane); });
    edited([&](MeshGeometry& m) {
        m.TranslateComponents(mixed, {1, 2, 3});
        m.ScaleComponentsAlong(mixed, Axis3d({0, 1, 0}, centre), 0);
        m.TransformComponentsAbout(mixed, centre, matrix);
        m.FlattenComponentsPosition(mixed, {0, 3, 0}, 1);
        m.FlattenPosition({0, 0, 2}, -1);
        m.DeletesWholeObject(mixed);
    });
    if (control & 16) {
        edited([&](MeshGeometry& m) { m.SetEdgeLengths(mixed, 1.5); });
    }
    edited([&](MeshGeometry& m) {
        std::vector<int> all(static_cast<std::size_t>(edges));
        for (int i = 0; i < edges; ++i) all[static_cast<std::size_t>(i)] = i;
        all.push_back(edges + 7);
        std::vector<int> newEdges, newFaces;
        const int code = m.FillEdgeLoops(all, &newEdges, &newFaces);
        Check(code >= 0 && code <= 5);
        CheckIndices({newEdges}, m.GetEdgeCount());
        CheckIndices({newFaces}, m.GetFaceCount());
        Check(m.FillEdgeLoopsFromVertices(m.GetAllComponentIDs(-1, -1, 2)) >= 0);
    });
}

// Queries, edits, the merge and the bridge on a read mesh.
void Exercise(MeshGeometry& mesh, std::uint8_t control) {
    const int faces = mesh.GetFaceCount();
    const std::vector<ComponentID> some = {{-1, 2, -1, 0}, {-1, 4, -1, 0}, {-1, 16, -1, faces - 1}, {-1, 16, -1, faces}};
    mesh.GetAffectedComponentIDs(some);
    mesh.GetConnectedFaceIndices(some);
    mesh.GetBoundingBox(some);
    mesh.GetCentroid(some);
    mesh.GetBoundingSphere();
    mesh.GetFaceNormals();
    mesh.GetFaceSpatialSet();
    FixedRandom random;
    mesh.GetRandomPoint(random);
    Vec3d c, a1, a2, a3;
    mesh.ComputePrincipalAxes3d(&c, &a1, &a2, &a3);
    mesh.ComputePrincipalAxes2d({0, 1, 0}, &c, &a1, &a2);
    if (faces > kMaxFacesForEdits) return;

    std::vector<int> open(static_cast<std::size_t>(faces));
    for (int i = 0; i < faces; ++i) open[static_cast<std::size_t>(i)] = i;
    mesh.TouchesOpenEdge(std::move(open));

    // The merge in the first face's plane, and the bridge over the points'
    // plan view with every face as a hole.
    const std::vector<Tri3d> merged = MeshGeometry::S_MergeTrianglesInOwnPlane(mesh.GetTriangles());
    const MeshGeometry remeshed(merged, 1e-6);
    CheckInvariants(remeshed);
    ExercisePicking(mesh);
    ExerciseEdits(mesh, control);
    std::vector<Vec2d> plan;
    for (const Vec3d& p : mesh.GetPoints()) plan.emplace_back(p.x, p.z);
    std::vector<std::int32_t> outer(std::min<std::size_t>(plan.size(), 64));
    for (std::size_t i = 0; i < outer.size(); ++i) outer[i] = static_cast<std::int32_t>(i);
    std::vector<std::vector<std::int32_t>> holes;
    for (const MeshFace& f : mesh.GetFaces()) holes.push_back({f.vertices[0], f.vertices[1], f.vertices[2]});
    std::vector<std::array<std::int32_t, 3>> indexed;
    geometry::TriangulateWithMesher(plan, outer, holes, indexed);
    for (const auto& t : indexed) {
        for (const std::int32_t i : t) Check(i >= 0 && static_cast<std::size_t>(i) < plan.size());
    }

    // Face edits keep the invariants.
    switch (control & 3) {
        case 0:
            mesh.FlipNormals(mesh.GetAllFaceComponentIDs());
            mesh.AlignNormalsWithFace({-1, 16, -1, 0});
            break;
        case 1:
            mesh.DeleteComponents({{-1, 2, -1, 0}, {-1, 4, -1, 1}, {-1, 16, -1, 2}});
            break;
        case 2:
            mesh.DuplicateFaces({{-1, 16, -1, 0}, {-1, 16, -1, faces - 1}});
            mesh.AlignNormalsOutFromCentroid();
            break;
        default: {
            std::vector<MeshIndexTriple> triangles;
            for (const MeshFace& f : mesh.GetFaces()) triangles.push_back({f.vertices[2], f.vertices[1], -f.vertices[0]});
            mesh.AddTriangles(std::move(triangles));
            break;
        }
    }
    CheckInvariants(mesh);
}

void ReadMesh(const xml::Group& group, std::uint8_t control) {
    MeshGeometry mesh;
    if (!mesh.ReadXml(&group)) return;
    CheckInvariants(mesh);
    // The file keeps points as floats: the first save may round them, after
    // that the written text is stable. Faces are kept as they are.
    xml::Group first("Geometry0");
    Check(mesh.WriteXml(&first));
    MeshGeometry saved;
    Check(saved.ReadXml(&first));
    CheckInvariants(saved);
    Check(saved.GetPointCount() == mesh.GetPointCount());
    Check(saved.GetFaces().size() == mesh.GetFaces().size());
    for (std::size_t i = 0; i < mesh.GetFaces().size(); ++i) {
        Check(saved.GetFaces()[i].GetVertices() == mesh.GetFaces()[i].GetVertices());
    }
    const std::string written = Written(saved);
    xml::Group second("Geometry0");
    Check(saved.WriteXml(&second));
    MeshGeometry again;
    Check(again.ReadXml(&second));
    Check(Written(again) == written);
    Exercise(mesh, control);
}

void ReadGroups(const xml::Group& group, std::uint8_t control, int depth) {
    ReadMesh(group, control);
    if (depth > 8) return;
    std::vector<xml::Group*> children;
    group.GetGroups(children);
    for (const xml::Group* child : children) ReadGroups(*child, control, depth + 1);
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input input(data, size);
  const std::uint8_t control = input.Byte();
  const std::string text(input.Rest());
  switch ((control >> 2) & 3) {
    case 0: {
      // "Vertices" and "Faces", split at the first '|'.
      const std::size_t bar = text.find('|');
      xml::Group group("Geometry0");
      group.AddElement(std::make_unique<xml::Element>("Vertices", text.substr(0, bar), xml::RealType));
      group.AddElement(std::make_unique<xml::Element>(
          "Faces", bar == std::string::npos ? std::string() : text.substr(bar + 1), xml::IntType));
      ReadMesh(group, control);
      break;
    }
    case 1: {
      xml::Group group("Geometry0");
      group.AddElement(std::make_unique<xml::Element>("Triangles", text, xml::RealType));
      ReadMesh(group, control);
      break;
    }
    default: {
      xml::Document doc;
      if (doc.LoadBuffer(text, false)) {
        if (const xml::Group* root = doc.GetRoot()) ReadGroups(*root, control, 0);
      }
      break;
    }
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const auto seed = [&out](std::uint8_t control, const std::string& body) {
    out.push_back(std::string(1, static_cast<char>(control)) + body);
  };
  const MeshGeometry square({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
  const MeshGeometry tetrahedron({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                 {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}});
  const MeshGeometry book({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}, {-0.0, 1234.5678915, 0.1}},
                          {{0, 1, 2}, {0, 1, 3}, {0, 4, 1}, {0, 2, 1}});
  const MeshGeometry empty;
  std::uint8_t edit = 0;
  for (const MeshGeometry* mesh : {&square, &tetrahedron, &book, &empty}) seed(edit++ & 3, Written(*mesh));

  // The older form, as the list writers make it.
  std::string triangles = "[";
  for (const Tri3d& t : square.GetTriangles()) {
    if (triangles.size() > 1) triangles += ",";
    triangles += geometry::FormatDoubleList({t.a.x, t.a.y, t.a.z, t.b.x, t.b.y, t.b.z, t.c.x, t.c.y, t.c.z}, ',', 6);
  }
  triangles += ",[0,0,0,1,0,0,1,1]]";
  seed(4, triangles);
  seed(5, "[" + geometry::FormatDoubleList({0, 0, 0, 2, 0, 0, 2, 2, 0}, ',', 6) + "," +
              geometry::FormatDoubleList({1, 1, 0, 3, 1, 0, 3, 3, 0}, ',', 6) + "]");

  // Whole documents.
  xml::Document doc("Seed");
  xml::Group* root = doc.CreateRoot("DataRoot");
  tetrahedron.WriteXml(root->AddGroup("Geometry0"));
  book.WriteXml(root->AddGroup("Geometry1"));
  xml::Group* older = root->AddGroup("Geometry2");
  older->AddElement(std::make_unique<xml::Element>("Triangles", triangles, xml::RealType));
  std::string text;
  if (doc.SaveBuffer(text, false)) {
    seed(8, text);
    seed(11, text);
  }
}
