// The planar drawing's XML reader and a drawing shape's own reader, fed from
// texts put into the elements of one drawing group or from each group of a
// whole XML document. Every shape a read drawing holds must be valid and name
// only its points; the drawing must answer its caches, line-work records,
// regions, measures, components and picks; a saved drawing must read back
// with the same points and shapes.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "core/XmlDocument.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/GeometryXml.h"
#include "geometry/MeshGeometry.h"
#include "geometry/NestedListXml.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "math/Axis3d.h"
#include "math/Frame.h"
#include "math/Plane3d.h"
#include "math/Tri3f.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <memory>
#include <string>
#include <vector>

namespace {

using geometry::ComponentID;
using geometry::DrawingGeometry;
using geometry::DrawingShape;

// The region builder and picks visit every pair of segments; keep them to
// drawings of a size a test file would hold.
constexpr int kMaxPointsForRegions = 200;
constexpr int kMaxShapesForRegions = 48;

void CheckShapes(const DrawingGeometry& d) {
    for (const DrawingShape& s : d.GetShapes()) {
        px::fuzz::Require(s.IsValid(), "a read shape is valid");
        for (const std::int32_t i : s.pointIndexes) {
            px::fuzz::Require(i >= 0 && i < d.GetPointCount(), "a read shape names its points");
        }
    }
}

void CheckIndices(const std::vector<int>& list, int count) {
    for (const int i : list) px::fuzz::Require(i >= 0 && i < count, "a query names existing components");
}

void Exercise(const DrawingGeometry& d) {
    const int points = d.GetPointCount(), shapes = d.GetShapeCount();
    d.GetBoundingBox();
    d.GetBoundingSphere();
    d.GetCentroid();
    d.GetFurthestDistanceFromPoint({1, 2, 3});
    d.pointShapeData.Get(d);
    const std::vector<ComponentID> some = {{-1, 32, -1, 0}, {-1, 64, -1, shapes - 1}, {-1, 32, -1, points},
                                           {-1, 64, -1, -3}, {-1, 128, -1, 0}};
    d.GetBoundingBox(some);
    d.GetCentroid(some);
    d.GetBoundingBoxAlongAxes(some, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    d.GetFurthestSignedDistanceInDirection({0, 1, 0}, some);
    d.GetAffectedComponentIDs(some);
    if (points > kMaxPointsForRegions || shapes > kMaxShapesForRegions) return;

    const int regions = d.GetRegionCount();
    const DrawingGeometry::Region2dData& r = *d.region2dData.Get(d);
    px::fuzz::Require(r.shapeRegions.size() == static_cast<std::size_t>(shapes), "one region list per shape");
    for (const auto& list : r.shapeRegions) CheckIndices(list, regions);
    for (const auto& list : r.regionNeighbours) CheckIndices(list, regions);
    px::fuzz::Require(d.region3dData.Get(d)->regionMeshes.size() == static_cast<std::size_t>(regions),
                      "one mesh per region");
    CheckIndices(d.GetConnectedDrawingPointIndices(some), points);
    CheckIndices(d.GetConnectedDrawingShapeIndices(some), shapes);
    CheckIndices(d.GetConnectedDrawingRegionIndices(some), regions);

    const BoundingBoxImpl<Vec3d> box = d.GetBoundingBox();
    const Vec3d centre = (box.min + box.max) / 2.0;
    const Vec3d direction = -d.GetNormal();
    const Vec3d x = UnitOrthogonal(d.GetNormal());
    const Frame3d eye(centre + d.GetNormal() * 10.0, x, d.GetNormal().Cross(x), d.GetNormal());
    const geometry::PickRay ray(Axis3d(direction, eye.origin), 0.05, 0.01, eye, 0.0);
    Vec3d best, hit;
    d.GetComponentID(ray, 1 | 32 | 64 | 128, false, &best, &hit);
    d.GetComponentHits(ray, 1 | 32 | 64 | 128, false);
    const std::array<Plane3d, 4> planes = {Plane3d({1, 0, 0}, centre), Plane3d({-1, 0, 0}, centre - Vec3d(5, 0, 0)),
                                           Plane3d({0, 0, 1}, centre + Vec3d(0, 0, 5)),
                                           Plane3d({0, 0, -1}, centre - Vec3d(0, 0, 5))};
    const std::array<Axis3d, 4> rays = {Axis3d(direction, centre), Axis3d(direction, centre),
                                        Axis3d(direction, centre), Axis3d(direction, centre)};
    for (const bool crossing : {false, true}) {
        const geometry::PickBeam beam(planes, rays, eye, 0.0, crossing, nullptr);
        d.GetComponentIDs(beam, 1 | 32 | 64 | 128, false);
    }
}

void ReadDrawing(const xml::Group& group) {
    DrawingShape shape;
    shape.ReadXml(&group);

    DrawingGeometry d;
    if (!d.ReadXml(&group)) return;
    CheckShapes(d);
    xml::Group saved("Geometry0");
    px::fuzz::Require(d.WriteXml(&saved), "a drawing writes into a group");
    DrawingGeometry again;
    px::fuzz::Require(again.ReadXml(&saved), "a saved drawing reads");
    px::fuzz::Require(again.GetPointCount() == d.GetPointCount(), "a saved drawing keeps its points");
    px::fuzz::Require(again.GetShapeCount() == d.GetShapeCount(), "a saved drawing keeps its shapes");
    Exercise(d);
}

void ReadGroups(const xml::Group& group, int depth) {
    ReadDrawing(group);
    if (depth > 8) return;
    std::vector<xml::Group*> children;
    group.GetGroups(children);
    for (const xml::Group* child : children) ReadGroups(*child, depth + 1);
}

const char* const kElements[] = {"PointData",          "ShapePointsLine",     "ShapePointsCircle",
                                 "ShapePointsCircleArc", "ShapePointsEllipse", "ShapePointsEllipseArc",
                                 "ShapePointsSpline",  "SplineDegrees",       "SplineWeights",
                                 "SplineKnots"};

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input input(data, size);
  const std::uint8_t control = input.Byte();
  const std::string text(input.Rest());
  if ((control & 1) == 0) {
    // Element values separated by '|', in the order of kElements, under a
    // frame the control byte picks.
    xml::Group group("Geometry0");
    group.AddElement(geometry::MakeVec3dElement("Origin", {1, 2, 3}));
    group.AddElement(geometry::MakeVec3dElement("XAxis", (control & 2) ? Vec3d(1, 0, 0) : Vec3d(0, 2, 0)));
    group.AddElement(geometry::MakeVec3dElement("YAxis", (control & 4) ? Vec3d(0, 1, 0) : Vec3d(0, 0, -1)));
    std::size_t start = 0;
    for (const char* name : kElements) {
      if (start > text.size()) break;
      const std::size_t bar = text.find('|', start);
      const std::string value = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
      group.AddElement(std::make_unique<xml::Element>(name, value, xml::IntType));
      start = bar == std::string::npos ? text.size() + 1 : bar + 1;
    }
    group.AddElement(std::make_unique<xml::Element>("Type", text.substr(0, 24), xml::TextType));
    group.AddElement(std::make_unique<xml::Element>("PointIndexes", text, xml::IntType));
    ReadDrawing(group);
  } else {
    xml::Document doc;
    if (const xml::Group* root = px::fuzz::LoadRoot(doc, text)) ReadGroups(*root, 0);
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const auto seed = [&out](char control, const std::string& body) { out.push_back(std::string(1, control) + body); };
  seed(0, "[0,0,10,0,10,10,0,10,5,5,1,0]|[[0,1],[1,2],[2,3],[3,0],[0,4]]|[[4,5]]|[[0,4,2]]|[[4,1,3]]|"
          "[[4,1,3,1,3]]|[[0,1,2]]|[2]|[[1,1,1]]|[[0,0,0,1,1,1]]");
  seed(6, "[0,0,1,0]|[[0,1,2],[0,7],[-1,0]]||[[0,1]]");
  seed(2, "[0,0,2,0,1,1]|||||[[0,1,2]]|[2,3]|[[1,1,1],[1]]|[[0,0,0,1,1,1]]");
  seed(1, px::fuzz::SavedDocument([](xml::Group& root) {
    DrawingGeometry d;
    for (const Vec2d& p : {Vec2d(0, 0), Vec2d(10, 0), Vec2d(10, 10), Vec2d(0, 10), Vec2d(2, 2), Vec2d(4, 2),
                           Vec2d(4, 4)}) {
      d.AddPoint(p);
    }
    const std::initializer_list<std::pair<int, int>> lines = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 4}};
    for (const auto& [a, b] : lines) d.AddLine(a, b);
    d.WriteXml(root.AddGroup("Geometry0"));
    DrawingShape::S_CreateCircleArc(0, 1, 2).WriteXml(root.AddGroup("Shape0"));
    DrawingGeometry().WriteXml(root.AddGroup("Geometry1"));
  }));
}
