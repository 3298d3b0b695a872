// The readers of the rectangle, text box and textured mesh forms, fed a whole
// document: every group is read as the class the control byte picks. A read
// shape must keep its invariants (a rectangle's four corners under a vertex
// order that is a permutation; a textured mesh's coordinate lists empty or one
// entry per point after every edit that rebuilds them), write a text that
// reads back, and survive the edits that rewrite points.

#include "fuzz/FuzzTarget.h"

#include "geometry/RectangleGeometry.h"
#include "geometry/TexturedGeometry.h"
#include "core/Exception.h"
#include "core/XmlDocument.h"
#include "core/XmlTree.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

namespace {

using geometry::ComponentID;
using geometry::MeshFace;
using geometry::MeshGeometry;
using geometry::RectangleGeometry;
using geometry::TexturedGeometry;

constexpr int kMaxFaces = 128;

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckFaces(const MeshGeometry& mesh) {
    for (const MeshFace& f : mesh.GetFaces()) {
        for (const std::int32_t v : f.vertices) Check(v >= 0 && v < mesh.GetPointCount());
    }
}

void CheckRectangle(const RectangleGeometry& r) {
    CheckFaces(r);
    Check(r.GetPointCount() == 0 || r.GetPointCount() == 4);
    bool seen[4] = {false, false, false, false};
    for (const std::int32_t v : r.GetVertexOrder()) {
        Check(v >= 0 && v < 4 && !seen[v]);
        seen[v] = true;
    }
}

void CheckTextured(const TexturedGeometry& g) {
    CheckFaces(g);
    const std::size_t n = g.GetPoints().size();
    const std::size_t a = g.GetAmbientTextureCoordinates().size();
    const std::size_t d = g.GetDiffuseTextureCoordinates().size();
    Check(a == 0 || a == n);
    Check(d == 0 || d == n);
}

void ExerciseRectangle(const RectangleGeometry& source) {
    const std::vector<std::vector<ComponentID>> lists = {
        {{-1, 2, -1, 0}}, {{-1, 2, -1, 3}}, {{-1, 4, -1, 0}}, {{-1, 4, -1, 2}}, {{-1, 4, -1, 4}},
        {{-1, 2, -1, 1}, {-1, 2, -1, 2}}, {{-1, 16, -1, 0}}, {{-1, 4, -1, 99}}, {}};
    Matrix4d stretch;
    stretch.MakeScale(Vec3d(2, 1, 0.5));
    for (const std::vector<ComponentID>& ids : lists) {
        std::unique_ptr<RectangleGeometry> r(static_cast<RectangleGeometry*>(source.Clone()));
        r->TranslateComponents(ids, {0.5, -3, 7});
        r->TranslateComponents(ids, {-40, 0, 0});
        r->ScaleComponentsAbout(ids, {}, 0.5);
        r->SetEdgeLengths(ids, 2);
        if (r->GetPointCount() == 4) r->TransformComponentsAbout(ids, {1, 2, 3}, stretch);
        r->SetAlternateVertexOrder(true);
        r->MirrorAcross(Plane3d({0, 1, 0}, {0, 1, 0}));
        r->SetAlternateVertexOrder(false);
        CheckRectangle(*r);
    }
    std::unique_ptr<RectangleGeometry> fitted(static_cast<RectangleGeometry*>(source.Clone()));
    fitted->FitToPoints({0, 1, 0});
    CheckRectangle(*fitted);
}

void ExerciseTextured(const TexturedGeometry& source) {
    if (source.GetFaceCount() > kMaxFaces) return;
    const int faces = source.GetFaceCount();
    const std::vector<ComponentID> mixed = {{-1, 16, -1, 0}, {-1, 16, -1, faces - 1}, {-1, 4, -1, 1}};
    const Vec3d centre = source.GetCentroid().first;
    const Plane3d plane(Vec3d(1, 2, 3).GetNormalized(), centre);
    const auto edited = [&](auto&& edit) {
        TexturedGeometry copy(source);
        edit(copy);
        CheckTextured(copy);
    };
    edited([&](TexturedGeometry& g) { g.Cut(plane); });
    edited([&](TexturedGeometry& g) {
        std::vector<ComponentID> result;
        g.CutComponents(mixed, result, plane);
    });
    edited([&](TexturedGeometry& g) { g.DeleteComponents(mixed); });
    edited([&](TexturedGeometry& g) { g.SplitComponents(mixed); });
    edited([&](TexturedGeometry& g) { g.SplitComponents(g.GetAllComponentIDs(-1, -1, 4)); });
    {
        // Growing adds points the lists do not cover; later edits read
        // those entries as (0, 0).
        TexturedGeometry grown(source);
        grown.GrowComponents({{-1, 16, -1, 0}}, {0, 1, 0});
        CheckFaces(grown);
        grown.Cut(plane);
        CheckTextured(grown);
    }
    const geometry::MeshHandle collapsed = source.Collapsed(0.001, 0, -1);
    CheckTextured(*collapsed->AsTexturedGeometry());
    const geometry::MeshHandle remade = source.Retriangulated({});
    CheckTextured(*remade->AsTexturedGeometry());
}

void ReadGroup(const xml::Group& group, std::uint8_t control) {
    try {
        if (control & 1) {
            TexturedGeometry g;
            if (!g.ReadXml(&group)) return;
            CheckFaces(g);
            xml::Group written("Geometry0");
            Check(g.WriteXml(&written));
            TexturedGeometry again;
            Check(again.ReadXml(&written));
            Check(again.GetPointCount() == g.GetPointCount());
            Check(again.GetMaterialGlobalID() == g.GetMaterialGlobalID());
            Check(again.GetAmbientTextureCoordinates().size() == g.GetAmbientTextureCoordinates().size());
            ExerciseTextured(g);
            return;
        }
        std::unique_ptr<RectangleGeometry> r(control & 2 ? new geometry::TextBoxGeometry() : new RectangleGeometry());
        if (!r->ReadXml(&group)) return;
        CheckRectangle(*r);
        xml::Group written("Geometry0");
        Check(r->WriteXml(&written));
        std::unique_ptr<RectangleGeometry> again(static_cast<RectangleGeometry*>(r->Clone()));
        Check(again->ReadXml(&written));
        CheckRectangle(*again);
        ExerciseRectangle(*r);
    } catch (const std::out_of_range&) {
        // A transform of a rectangle without its corners reports this.
    } catch (const vq::Exception&) {
        // A missing required element.
    }
}

void ReadGroups(const xml::Group& group, std::uint8_t control, int depth) {
    ReadGroup(group, control);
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
  xml::Document doc;
  if (doc.LoadBuffer(std::string(input.Rest()), false)) {
    if (const xml::Group* root = doc.GetRoot()) ReadGroups(*root, control, 0);
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  xml::Document doc("Seed");
  xml::Group* root = doc.CreateRoot("DataRoot");
  const MeshGeometry footprint({{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}}, {{0, 2, 1}, {0, 3, 2}});
  const RectangleGeometry rectangle(footprint, {0, 1, 0});
  rectangle.WriteXml(root->AddGroup("Geometry0"));
  geometry::TextBoxGeometry box(footprint, {0, 1, 0});
  box.SetAlternateVertexOrder(true);
  box.WriteXml(root->AddGroup("Geometry1"));
  RectangleGeometry().WriteXml(root->AddGroup("Geometry2"));
  const std::vector<Vec3d> p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}};
  const TexturedGeometry textured(p, {{0, 1, 2}, {0, 2, 3}, {0, 1, 4}, {1, 2, 4}},
                                  px::GlobalID::S_FromString("0123abcd-4567-89ef-0123-456789abcdef"),
                                  {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}}, {{0, 0}, {1, 0}});
  textured.WriteXml(root->AddGroup("Geometry3"));
  std::string text;
  if (doc.SaveBuffer(text, false)) {
    for (const char control : {'\0', '\1', '\2', '\3'}) out.push_back(std::string(1, control) + text);
  }
}
