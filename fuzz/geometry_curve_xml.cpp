// The curve readers (pipe, ribbon, wait-space goal, Bezier curve), fed from
// texts put into one shape group or from each group of a whole XML document.
// A curve that reads must answer its queries and edits, and what it writes
// must read back to the same text.

#include "fuzz/FuzzTarget.h"

#include "geometry/BezierGeometry.h"
#include "geometry/PipeGeometry.h"
#include "geometry/RibbonGeometry.h"
#include "geometry/WaitSpaceGoalGeometry.h"
#include "core/Exception.h"
#include "core/XmlDocument.h"
#include "math/Plane3d.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using geometry::BezierGeometry;
using geometry::ComponentID;
using geometry::PolylineGeometry;

std::unique_ptr<PolylineGeometry> MakeCurve(int kind) {
    switch (kind & 3) {
        case 0: return std::make_unique<geometry::PipeGeometry>();
        case 1: return std::make_unique<geometry::RibbonGeometry>();
        case 2: return std::make_unique<geometry::WaitSpaceGoalGeometry>();
        default: return std::make_unique<BezierGeometry>();
    }
}

// Every element text the curve writes, in a fixed order.
std::string Written(const PolylineGeometry& curve) {
    xml::Group group("Geometry0");
    if (!curve.WriteXml(&group)) std::abort();
    std::string text;
    for (const char* name : {"GeometryType", "EdgeRadius", "VertexRadius", "RibbonWidth", "SmoothnessPerVertex",
                             "MaxSubdivisionDepth"}) {
        if (const xml::Element* e = group.GetElement(name)) text += std::string(name) + "=" + e->GetValue() + ";";
    }
    const xml::Group* curveData = group.GetGroup("CurveData");
    const xml::Element* raw = curveData ? curveData->GetElement("RawPoints") : nullptr;
    if (raw == nullptr) std::abort();
    return text + raw->GetValue();
}

void CheckRoundTrip(const PolylineGeometry& curve, int kind) {
    const std::string first = Written(curve);
    xml::Group group("Geometry0");
    curve.WriteXml(&group);
    const std::unique_ptr<PolylineGeometry> again = MakeCurve(kind);
    if (!again->ReadXml(&group)) std::abort();
    if (Written(*again) != first) std::abort();
}

void Exercise(PolylineGeometry& curve) {
    const double length = curve.GetLength();
    curve.GetPointAtDistance(length / 3);
    curve.GetDirectionAtDistance(length / 2);
    curve.GetClosestParameter({0.5f, 0.25f, -1.0f});
    curve.GetClosestParameterInRange({1.0f, 2.0f, 3.0f}, 0.25, 0.75);
    curve.GetCentroid();
    curve.GetBoundingBox();
    curve.GetBoundingSphere();
    const Vec3d q(0.5, -3, 1);
    const std::vector<ComponentID> ids = {{-1, 2, -1, 0}, {-1, 4, -1, 0}, {-1, 8, -1, 1}, {-1, 4, -1, 99}};
    curve.GetFurthestDistanceFromPoint(q);
    curve.GetFurthestSignedDistanceInDirection({0, 1, 0});
    curve.GetBoundingBox(ids);
    curve.GetCentroid(ids);
    curve.GetAffectedComponentIDs(ids);
    if (curve.AsBezierGeometry() == nullptr) {
        curve.GetFurthestDistanceFromPoint(q, ids);
        curve.GetFurthestSignedDistanceInDirection({1, 0, 0}, ids);
        curve.SetEdgeLengths({{-1, 4, -1, 0}, {-1, 4, -1, 1}}, 1.5);
    }
    const Plane3d plane({1, 0, 0}, {0.5, 0, 0});
    std::vector<ComponentID> result;
    curve.SplitComponents({{-1, 4, -1, 0}, {-1, 8, -1, 0}});
    curve.CutComponents({{-1, curve.AsBezierGeometry() ? 8 : 4, -1, 1}}, result, plane);
    curve.Cut(plane);
    curve.GrowComponents({{-1, 2, -1, 0}}, {});
    curve.DeleteComponents({{-1, 2, -1, 1}, {-1, 4, -1, 2}, {-1, 8, -1, 2}});
    curve.Reverse();
}

void ReadAndCheck(const xml::Group& group, int kind) {
    const std::unique_ptr<PolylineGeometry> curve = MakeCurve(kind);
    bool read = false;
    try {
        read = curve->ReadXml(&group);
    } catch (const vq::Exception&) {
        return;  // no "CurveData"
    }
    if (!read) return;
    CheckRoundTrip(*curve, kind);
    Exercise(*curve);
}

void ReadGroups(const xml::Group& group, int depth) {
    for (int kind = 0; kind < 4; ++kind) ReadAndCheck(group, kind);
    if (depth > 8) return;
    std::vector<xml::Group*> children;
    group.GetGroups(children);
    for (const xml::Group* child : children) ReadGroups(*child, depth + 1);
}

// Up to four '|'-separated texts.
std::vector<std::string> Fields(std::string_view text) {
    std::vector<std::string> fields;
    while (fields.size() < 3) {
        const std::size_t bar = text.find('|');
        if (bar == std::string_view::npos) break;
        fields.emplace_back(text.substr(0, bar));
        text.remove_prefix(bar + 1);
    }
    fields.emplace_back(text);
    fields.resize(4);
    return fields;
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input input(data, size);
  const std::uint8_t control = input.Byte();
  const std::string text(input.Rest());

  if (control & 4) {
    xml::Document doc;
    if (doc.LoadBuffer(text, false)) {
      if (const xml::Group* root = doc.GetRoot()) ReadGroups(*root, 0);
    }
    return 0;
  }
  // RawPoints | first value | second value | third value, under the names
  // of the selected kind.
  const int kind = control & 3;
  const std::vector<std::string> fields = Fields(text);
  xml::Group group("Geometry0");
  xml::Group* curveData = group.AddGroup("CurveData");
  if (!(control & 8)) curveData->AddElement(std::make_unique<xml::Element>("RawPoints", fields[0], xml::RealType));
  const char* names[4][3] = {{"EdgeRadius", "VertexRadius", "RibbonWidth"},
                             {"RibbonWidth", "VertexRadius", "EdgeRadius"},
                             {"RibbonWidth", "VertexRadius", "EdgeRadius"},
                             {"SmoothnessPerVertex", "MaxSubdivisionDepth", "RibbonWidth"}};
  for (int i = 0; i < 3; ++i) {
    if (control & (16 << i)) continue;  // leave this element out
    const std::string& value = fields[static_cast<std::size_t>(i) + 1];
    group.AddElement(std::make_unique<xml::Element>(names[kind][i], value, xml::RealType));
  }
  ReadAndCheck(group, kind);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const auto seed = [&out](int control, const std::string& body) {
    out.push_back(std::string(1, static_cast<char>(control)) + body);
  };
  // Element mode: the texts the writers make.
  const auto fields = [](const PolylineGeometry& curve, const char* a, const char* b) {
    xml::Group group("Geometry0");
    curve.WriteXml(&group);
    const auto text = [&group](const char* name) {
      const xml::Element* e = group.GetElement(name);
      return e ? e->GetValue() : std::string();
    };
    return group.GetGroup("CurveData")->GetElement("RawPoints")->GetValue() + "|" + text(a) + "|" + text(b) + "|";
  };
  const std::vector<Vec3d> bend = {{0, 0, 0}, {1.5, 2, -0.0}, {3, 2, 1.0 / 3.0}, {4, 0, 0}};
  const geometry::PipeGeometry pipe(bend);
  const geometry::RibbonGeometry ribbon(bend, 0.5);
  const geometry::WaitSpaceGoalGeometry goal({{0.2, 0.02, 0}, {1, 0.02, 0}, {1.8, 0.02, 0}}, 0.05f, 0.075f);
  BezierGeometry bezier(bend, {1, 0.5, 0, 1});
  bezier.SetMaxSubdivisionDepth(5);
  seed(0, fields(pipe, "EdgeRadius", "VertexRadius"));
  seed(0, fields(geometry::PipeGeometry(), "EdgeRadius", "VertexRadius"));
  seed(1, fields(ribbon, "RibbonWidth", "VertexRadius"));
  seed(2, fields(goal, "RibbonWidth", "VertexRadius"));
  seed(3, fields(bezier, "SmoothnessPerVertex", "MaxSubdivisionDepth"));
  seed(3, fields(BezierGeometry(), "SmoothnessPerVertex", "MaxSubdivisionDepth"));
  seed(3, "[0,0,0,1e6,0,0]|[1,1]|-1|");
  seed(0 | 32, fields(pipe, "EdgeRadius", "VertexRadius"));
  seed(1 | 8, fields(ribbon, "RibbonWidth", "VertexRadius"));

  // Document mode: one group per kind.
  xml::Document doc("Seed");
  xml::Group* root = doc.CreateRoot("DataRoot");
  pipe.WriteXml(root->AddGroup("Geometry0"));
  ribbon.WriteXml(root->AddGroup("Geometry1"));
  goal.WriteXml(root->AddGroup("Geometry2"));
  bezier.WriteXml(root->AddGroup("Geometry3"));
  std::string text;
  if (doc.SaveBuffer(text, false)) seed(4, text);
}
