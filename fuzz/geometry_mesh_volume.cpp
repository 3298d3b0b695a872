// The point-in-volume test over meshes read from project XML ("Vertices" and
// "Faces", or every group of a whole document). Whatever the mesh, building
// and querying must stay within the grid; a point or radius that is not
// finite is never inside; copies answer like their source; and on meshes of
// moderate size every corner of a face is inside.

#include "fuzz/FuzzTarget.h"

#include "geometry/GeometryParameters.h"
#include "geometry/MeshGeometry.h"
#include "geometry/MeshVolume.h"
#include "core/XmlDocument.h"
#include "math/Vec3f.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using geometry::MeshGeometry;
using px::fuzz::Require;

bool IsFloatExact(const Vec3d& p) {
    return static_cast<double>(static_cast<float>(p.x)) == p.x && static_cast<double>(static_cast<float>(p.y)) == p.y &&
           static_cast<double>(static_cast<float>(p.z)) == p.z;
}

bool IsModerate(const Vec3d& p) { return std::abs(p.x) <= 1e4 && std::abs(p.y) <= 1e4 && std::abs(p.z) <= 1e4; }

void CheckVolume(const MeshGeometry& mesh, std::uint8_t control) {
    const MeshVolume volume(&mesh);
    const MeshVolumeGrid* grid = volume.GetGrid();
    if (grid != nullptr) {
        Require(grid->columns >= 0 && grid->rows >= 0, "grid counts are not negative");
        Require(grid->cells.size() == static_cast<std::size_t>(grid->columns) * static_cast<std::size_t>(grid->rows),
                "the grid holds columns x rows cells");
        Require(grid->cells.size() <= 16777216u, "the grid is bounded");
        Require(std::isfinite(volume.GetCellSize()) && volume.GetCellSize() >= 0.2, "cells are at least 0.2");
    }
    const double area = volume.GetCoveredArea();
    Require(std::isfinite(area) && area >= 0.0, "the covered area is a finite number");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const BoundingBoxImpl<Vec3d>& box = volume.GetBoundingBox();
    std::vector<Vec3d> probes = {{0, 0, 0}, {1, 2, 3}};
    if (!box.IsEmpty()) {
        const Vec3d lo = box.min, hi = box.max;
        for (int i = 0; i <= 4; ++i) {
            const double f = i / 4.0;
            probes.push_back(lo + (hi - lo) * f);
            probes.emplace_back(lo.x + (hi.x - lo.x) * f, (lo.y + hi.y) / 2, hi.z - (hi.z - lo.z) * f);
        }
    }
    const double radius = (control & 1) ? 0.5 : 0.0;
    const MeshVolume copy(volume);
    for (const Vec3d& p : probes) {
        Require(volume.Contains(p, radius) == copy.Contains(p, radius), "a copy answers like its source");
        Require(!volume.Contains(p, nan) && !volume.Contains(p, inf), "a radius that is not finite finds nothing");
        Require(!volume.Contains({nan, p.y, p.z}, radius) && !volume.Contains({p.x, inf, p.z}, radius),
                "a point that is not finite is never inside");
        volume.Contains(p, 1e300);
        volume.Contains(p, -1e300);
    }

    // Corners of faces whose points are all finite lie in the cells they
    // widened (a small radius takes in the far border of the footprint).
    // The volume reads corners in single precision and the box in double, so
    // this holds where the two agree: meshes whose points are floats, as the
    // "Vertices" form stores them.
    if (grid == nullptr || grid->columns == 0 || grid->rows == 0) return;
    if (!IsModerate(box.min) || !IsModerate(box.max)) return;
    for (const Vec3d& p : mesh.GetPoints()) {
        if (!IsFloatExact(p)) return;
    }
    std::vector<Vec3f> corners;
    mesh.AppendTrianglePointsF(corners);
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        const Vec3d v[3] = {Vec3d(corners[t]), Vec3d(corners[t + 1]), Vec3d(corners[t + 2])};
        bool usable = true;
        for (const Vec3d& p : v) usable = usable && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        if (!usable) continue;
        for (const Vec3d& p : v) Require(volume.Contains(p, 1e-6), "every corner of a face is inside");
    }
}

void ReadMesh(const xml::Group& group, std::uint8_t control) {
    MeshGeometry mesh;
    if (!mesh.ReadXml(&group)) return;
    CheckVolume(mesh, control);
}

void ReadGroups(const xml::Group& group, std::uint8_t control, int depth) {
    ReadMesh(group, control);
    if (depth > 8) return;
    std::vector<xml::Group*> children;
    group.GetGroups(children);
    for (const xml::Group* child : children) ReadGroups(*child, control, depth + 1);
}

std::string Written(const MeshGeometry& mesh) {
    xml::Group group("Geometry0");
    mesh.WriteXml(&group);
    const xml::Element* vertices = group.GetElement("Vertices");
    const xml::Element* faces = group.GetElement("Faces");
    return (vertices ? vertices->GetValue() : std::string()) + "|" + (faces ? faces->GetValue() : std::string());
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input input(data, size);
  const std::uint8_t control = input.Byte();
  const std::string text(input.Rest());
  if ((control & 2) == 0) {
    // "Vertices" and "Faces", split at the first '|'.
    const std::size_t bar = text.find('|');
    xml::Group group("Geometry0");
    group.AddElement(std::make_unique<xml::Element>("Vertices", text.substr(0, bar), xml::RealType));
    group.AddElement(std::make_unique<xml::Element>(
        "Faces", bar == std::string::npos ? std::string() : text.substr(bar + 1), xml::IntType));
    ReadMesh(group, control);
  } else {
    xml::Document doc;
    if (doc.LoadBuffer(text, false)) {
      if (const xml::Group* root = doc.GetRoot()) ReadGroups(*root, control, 0);
    }
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // The meshes the shape generators make, as the mesh writer saves them.
  std::vector<MeshGeometryHandle> meshes = {
      RectangleGeometryParameters(10.0, 4.0).CreateMeshGeometry(),
      LShapeGeometryParameters(10.0, 6.0, 2.0).CreateMeshGeometry(),
      OShapeGeometryParameters(10.0, 4.0, 8).CreateMeshGeometry(),
      TShapeGeometryParameters(10.0, 10.0, 4.0, 4.0).CreateMeshGeometry(),
      BlockGeometryParameters(2.0, 4.0, 3.0).CreateMeshGeometry(),
      ColumnGeometryParameters(5.0, 0.5, 0.2, 12).CreateMeshGeometry(),
      StraightRunGeometryParameters(4.5, 1.5, 2.6, 30.0).CreateMeshGeometry(),
      SpiralGeometryParameters(3.0, 0.5, 3.0, 360.0).CreateSegmentMeshGeometry(1),
  };
  std::uint8_t control = 0;
  for (const MeshGeometryHandle& mesh : meshes) {
    out.push_back(std::string(1, static_cast<char>(control & 1)) + Written(*mesh));
    ++control;
  }

  xml::Document doc("Seed");
  xml::Group* root = doc.CreateRoot("DataRoot");
  meshes[4]->WriteXml(root->AddGroup("Geometry0"));
  meshes[6]->WriteXml(root->AddGroup("Geometry1"));
  std::string text;
  doc.SaveBuffer(text, false);
  out.push_back(std::string(1, '\x03') + text);
}
