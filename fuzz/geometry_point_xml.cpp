// The readers of the single-point shapes (sphere, cylinder), of viewpoints
// and of nested number lists, fed from texts put into one shape group or
// from each group of a whole XML document. What a sphere or cylinder writes
// must be stable once saved; a read viewpoint must answer its queries,
// picks and moves.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "geometry/CylinderGeometry.h"
#include "geometry/NestedListXml.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "geometry/SphereGeometry.h"
#include "geometry/Viewpoint.h"
#include "core/XmlDocument.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using geometry::ComponentID;
using geometry::CylinderGeometry;
using geometry::Geometry;
using geometry::SphereGeometry;
using geometry::Viewpoint;

const ComponentID kVertex0(-1, geometry::GeometryEnums::ComponentVertex, -1, 0);

// The elements a shape writes, in a fixed order.
std::string Written(const Geometry& shape) {
    xml::Group group("Geometry0");
    px::fuzz::Require(shape.WriteXml(&group), "a shape writes into a group");
    std::string text;
    for (const char* name : {"GeometryType", "Point", "Radius", "Height"}) {
        if (const xml::Element* e = group.GetElement(name)) text += std::string(name) + "=" + e->GetValue() + ";";
    }
    return text;
}

// Positions pass through float and numbers through six decimals, so the
// first save may round; from then on the text stays.
template <class Shape>
void CheckStable(const Shape& shape) {
    xml::Group first("Geometry0");
    shape.WriteXml(&first);
    Shape once;
    px::fuzz::Require(once.ReadXml(&first), "a written shape reads");
    xml::Group second("Geometry0");
    once.WriteXml(&second);
    Shape twice;
    px::fuzz::Require(twice.ReadXml(&second), "a written shape reads");
    px::fuzz::Require(Written(twice) == Written(once), "a saved shape's text is stable");
}

void Exercise(const Geometry& shape) {
    const std::vector<ComponentID> ids{ComponentID::S_WholeObject(), kVertex0};
    (void)shape.GetBoundingBox(ids);
    (void)shape.GetBoundingSphere();
    (void)shape.GetFurthestDistanceFromPoint(Vec3d(1, 2, 3), ids);
    (void)shape.GetFurthestSignedDistanceInDirection(Vec3d(0, 1, 0), ids);
    (void)shape.GetCentroid(ids);
    (void)shape.GetBoundingBoxAlongAxes(ids, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const Frame3d eye(Vec3d(0, 0, 10), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const geometry::PickRay ray(Axis3d(Vec3d(0, 0, -1), Vec3d(0.1, 0.1, 10)), 0.05, 0.01, eye, 0.0);
    Vec3d hit;
    Vec3d snap;
    (void)shape.GetComponentID(ray, 3, false, &hit, &snap);
    (void)shape.GetComponentHits(ray, 2, false);
    const std::array<Plane3d, 4> planes = {Plane3d({1, 0, 0}, {1, 0, 0}), Plane3d({-1, 0, 0}, {-1, 0, 0}),
                                           Plane3d({0, 1, 0}, {0, 1, 0}), Plane3d({0, -1, 0}, {0, -1, 0})};
    const Vec3d down(0, 0, -1);
    const std::array<Axis3d, 4> rays = {Axis3d(down, {-1, -1, 10}), Axis3d(down, {1, -1, 10}),
                                        Axis3d(down, {1, 1, 10}), Axis3d(down, {-1, 1, 10})};
    for (const bool crossing : {true, false}) {
        (void)shape.GetComponentIDs(geometry::PickBeam(planes, rays, eye, 0.0, crossing, nullptr), 3, false);
    }
}

void ExerciseViewpoint(Viewpoint& v) {
    Exercise(v);
    (void)v.GetProjectionMatrix(1.5, 0.1, 100);
    const Viewpoint::Homogeneous n = v.WorldToNormalized({1, 2, 3}, 1.5, 0.1, 100);
    (void)v.NormalizedToWorld(n, 1.5, 0.1, 100);
    (void)v.IsWorldPointVisible({1, 2, 3}, 1.5, 0.1, 100);
    (void)v.GetPitch();
    Viewpoint moved(v);
    moved.Orbit(0.3, 0.2);
    moved.Turn(-0.1, 0.4);
    moved.Level();
    moved.Zoom(2);
    moved.FitToSphere({Vec3d(1, 1, 1), 2}, BoundingBoxImpl<Vec3d>(Vec3d(-5, -5, -5), Vec3d(5, 5, 5)), 100);
    moved.FitToExtents({0, 0, 0}, 1, 2, 3, 4, 5, BoundingBoxImpl<Vec3d>(Vec3d(-5, -5, -5), Vec3d(5, 5, 5)), 0.1,
                       100, 1.5);
    Matrix4d turn;
    turn.MakeRotate(0.7, 0, 1, 0);
    moved.TransformAbout({1, 0, 0}, turn);
    moved.MirrorAcross(Plane3d({1, 1, 0}, {0, 0, 0}));
    moved.ScaleComponentsAbout({kVertex0}, {0, 0, 0}, 0.5);
    (void)moved.FlattenPosition({0, 1, 0}, 2);
    Exercise(moved);
    (void)moved.IsEqual(&v);
}

void ReadGroup(const xml::Group& group) {
    SphereGeometry sphere;
    if (sphere.ReadXml(&group)) {
        CheckStable(sphere);
        Exercise(sphere);
    }
    CylinderGeometry cylinder;
    if (cylinder.ReadXml(&group)) {
        CheckStable(cylinder);
        Exercise(cylinder);
    }
    Viewpoint viewpoint;
    if (viewpoint.ReadXml(&group)) ExerciseViewpoint(viewpoint);

    std::vector<xml::Element*> elements;
    group.GetElements(elements);
    for (const xml::Element* element : elements) {
        std::vector<std::vector<int>> ints;
        geometry::ReadNestedIntLists(group, element->GetName(), {-1}, ints);
        std::vector<std::vector<double>> reals;
        geometry::ReadNestedRealLists(group, element->GetName(), {}, reals);
    }
}

void ReadGroups(const xml::Group& group, int depth) {
    ReadGroup(group);
    if (depth > 8) return;
    std::vector<xml::Group*> children;
    group.GetGroups(children);
    for (const xml::Group* child : children) ReadGroups(*child, depth + 1);
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input input(data, size);
  const std::uint8_t control = input.Byte();
  const std::string text(input.Rest());

  if (control & 1) {
    xml::Document doc;
    if (const xml::Group* root = px::fuzz::LoadRoot(doc, text)) ReadGroups(*root, 0);
    return 0;
  }
  // One text in every element the readers look at.
  xml::Group group("Geometry0");
  for (const char* name : {"Point", "Radius", "Height", "EyePoint", "CenterPoint", "UpDirection", "ViewpointType",
                           "Magnification", "VerticalFov"}) {
    group.AddElement(std::make_unique<xml::Element>(name, text, xml::RealType));
  }
  ReadGroup(group);

  const char separators[] = {',', ';', ' ', ':'};
  const char separator = separators[(control >> 1) & 3];
  std::vector<std::vector<int>> ints;
  geometry::ParseNestedIntLists(text, separator, {7}, ints);
  std::vector<std::vector<double>> reals;
  geometry::ParseNestedRealLists(text, separator, {0.5}, reals);
  // Lists written back read back the same.
  std::vector<std::vector<int>> again;
  geometry::ParseNestedIntLists(geometry::FormatNestedIntLists(ints, ',', 6), ',', {0}, again);
  px::fuzz::Require(again == ints, "written integer lists read back");
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const auto seed = [&out](char control, const std::string& body) { out.push_back(std::string(1, control) + body); };
  seed(0, "[1.000000,2.500000,-0.000000]");
  seed(0, "0.500000");
  seed(2, geometry::FormatNestedIntLists({{1, 2}, {}, {3}}, ',', 6));
  seed(0, geometry::FormatNestedRealLists({{0.5}, {1, -0.0}}, ',', 6));
  seed(4, "[(1,2);{3}]");
  seed(1, px::fuzz::SavedDocument([](xml::Group& root) {
    SphereGeometry({1, 2.5, -0.0}, 0.1).WriteXml(root.AddGroup("Geometry0"));
    CylinderGeometry({0, 0.02, 0}, 0.1, 0.075).WriteXml(root.AddGroup("Geometry1"));
    Viewpoint({3, 4, 5}, {1, 0, 0}, {0, 1, 0}, Viewpoint::Orthographic).WriteXml(root.AddGroup("Geometry2"));
    Viewpoint().WriteXml(root.AddGroup("Geometry3"));
    xml::Group* drawing = root.AddGroup("Geometry4");
    drawing->AddElement(geometry::MakeNestedIntListElement("ShapePointsLine", {{0, 1}, {1, 2, 3}}));
    drawing->AddElement(geometry::MakeNestedRealListElement("ShapeValues", {{0.25}, {}}));
  }));
}
