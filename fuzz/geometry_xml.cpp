// The text readers of shape XML (number, vector and triangle lists) and the
// section box's reader, fed from a "Vertices" value or from a whole document.
// What the box writes must read back to the same text.

#include "fuzz/FuzzTarget.h"

#include "geometry/CuboidGeometry.h"
#include "geometry/GeometryXml.h"
#include "core/TextValues.h"
#include "core/XmlDocument.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string VerticesText(const geometry::CuboidGeometry& box) {
    xml::Group group("Geometry0");
    if (!box.WriteXml(&group)) std::abort();
    const xml::Element* element = group.GetElement("Vertices");
    if (element == nullptr) std::abort();
    return element->GetValue();
}

// Reads the box from group, then checks that its written form is stable.
void ReadBox(const xml::Group& group) {
    geometry::CuboidGeometry box;
    box.ReadXml(&group);
    const std::string written = VerticesText(box);
    xml::Group again("Geometry0");
    again.AddElement(std::make_unique<xml::Element>("Vertices", written, xml::RealType));
    geometry::CuboidGeometry reread;
    if (!reread.ReadXml(&again)) std::abort();
    if (VerticesText(reread) != written) std::abort();
}

void ReadGroups(const xml::Group& group, int depth) {
    ReadBox(group);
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
  const char separators[] = {',', ';', ' ', ':'};
  const char separator = separators[control & 3];
  const std::string text(input.Rest());

  std::vector<int> ints;
  geometry::ParseIntList(text, separator, -1, ints);
  std::vector<float> floats;
  geometry::ParseFloatList(text, separator, -1.0f, floats);
  std::vector<double> doubles;
  ParseNumberList(text, separator, -1.0, doubles);
  std::vector<Tri3d> triangles;
  geometry::ParseTriangleList(text, separator, Tri3d(), triangles);
  geometry::ParseTriangleOr(text, Tri3d());
  geometry::ParseVec3dOr(text, Vec3d());

  if (control & 4) {
    xml::Document doc;
    if (doc.LoadBuffer(text, false)) {
      if (const xml::Group* root = doc.GetRoot()) ReadGroups(*root, 0);
    }
  } else {
    xml::Group group("Geometry0");
    group.AddElement(std::make_unique<xml::Element>("Vertices", text, xml::RealType));
    ReadBox(group);
    std::vector<int> indices;
    geometry::GetElementIntList(group, "Vertices", 0, indices);
    geometry::GetElementVec3d(group, "Vertices", Vec3d());
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // Values as the writers make them, each behind a control byte.
  const auto seed = [&out](char control, const std::string& body) { out.push_back(std::string(1, control) + body); };
  std::array<Vec3d, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const double d = static_cast<double>(i);
    corners[i] = Vec3d(d, 1.5 * d, -2.25);
  }
  corners[0].x = -0.0;
  seed(0, VerticesText(geometry::CuboidGeometry()));
  seed(1, VerticesText(geometry::CuboidGeometry(corners)));
  seed(0, geometry::FormatVec3d({-0.0, 1e20, -3.5}, 6));
  seed(0, geometry::FormatIntList({1, -2, 3}, ',', 6));
  seed(0, "[" + geometry::FormatDoubleList({0, 0, 0, 1, 0, 0, 0, 1, 0}, ',', 6) + "," +
              geometry::FormatDoubleList({0, 0, 1, 1, 0, 1, 0, 1, -0.0}, ',', 6) + "]");

  xml::Document doc("Seed");
  xml::Group* root = doc.CreateRoot("DataRoot");
  geometry::CuboidGeometry(corners).WriteXml(root->AddGroup("Geometry0"));
  geometry::CuboidGeometry().WriteXml(root->AddGroup("Geometry1"));
  std::string text;
  if (doc.SaveBuffer(text, false)) seed(4, text);
}
