// The shape generators fed numbers from outside (any double, NaN and
// infinities too, and any count). Validation must answer true exactly when
// its message is empty and discard what the message held; a clone keeps the
// kind and the numbers; the builders make meshes whose faces lie inside
// their points, spirals give a mesh exactly for the indices they have, and
// the volume of every mesh answers without leaving its grid.

#include "fuzz/FuzzTarget.h"

#include "geometry/GeometryParameters.h"
#include "geometry/MeshGeometry.h"
#include "geometry/MeshVolume.h"
#include "geometry/PipeGeometry.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using px::fuzz::Require;

// Counts above this are validated but not built: a builder makes work in
// proportion to its counts, and that is the caller's to bound.
constexpr std::int32_t kMaxBuiltCount = 4096;

struct Numbers {
    double v[9];
    std::int32_t segments;
    std::int32_t turns;
};

std::int32_t Count(px::fuzz::Input& in, bool raw) {
    if (!raw) return in.Int(-4, 251);
    std::uint32_t bits = 0;
    for (int k = 0; k < 4; ++k) bits = (bits << 8) | in.Byte();
    std::int32_t value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::unique_ptr<BaseGeometryParameters> Make(int kind, const Numbers& n) {
    const double* v = n.v;
    switch (kind) {
        case 1: return std::make_unique<RectangleGeometryParameters>(v[0], v[1]);
        case 2: return std::make_unique<LShapeGeometryParameters>(v[0], v[1], v[2]);
        case 3: return std::make_unique<OShapeGeometryParameters>(v[0], v[1], n.segments);
        case 4: return std::make_unique<TShapeGeometryParameters>(v[0], v[1], v[2], v[3]);
        case 5: return std::make_unique<StraightRunGeometryParameters>(v[0], v[1], v[2], v[3]);
        case 6: return std::make_unique<SpiralGeometryParameters>(v[0], v[1], v[2], v[3]);
        case 7: return std::make_unique<BlockGeometryParameters>(v[0], v[1], v[2]);
        case 8: return std::make_unique<ColumnGeometryParameters>(v[0], v[1], v[2], n.segments);
        case 9: return std::make_unique<LineGeometryParameters>(v[0]);
        default: return std::make_unique<SnakeGeometryParameters>(v[0], v[1], n.turns);
    }
}

bool SameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void CheckClone(const BaseGeometryParameters& original) {
    const std::shared_ptr<BaseGeometryParameters> clone = original.Clone();
    Require(clone != nullptr && clone->GetType() == original.GetType(), "a clone keeps the kind");
    const double mine[] = {original.a, original.b, original.c, original.d, original.e,
                           original.theta, original.innerRadius, original.outerRadius, original.angle};
    const double theirs[] = {clone->a, clone->b, clone->c, clone->d, clone->e,
                             clone->theta, clone->innerRadius, clone->outerRadius, clone->angle};
    for (int k = 0; k < 9; ++k) Require(SameNumber(mine[k], theirs[k]), "a clone keeps the numbers");
    Require(clone->segments == original.segments && clone->turns == original.turns, "a clone keeps the counts");
    std::string a, b;
    Require(original.Validate(a) == clone->Validate(b) && a == b, "a clone validates alike");
}

void CheckMesh(const geometry::MeshGeometry* mesh, double probe) {
    Require(mesh != nullptr, "builders always make a mesh");
    const int points = mesh->GetPointCount();
    for (const geometry::MeshFace& face : mesh->GetFaces()) {
        for (const std::int32_t index : face.vertices) Require(index >= 0 && index < points, "faces lie inside");
    }
    const MeshVolume volume(mesh);
    const double area = volume.GetCoveredArea();
    Require(std::isfinite(area) && area >= 0.0, "the covered area is a finite number");
    const Vec3d centre = volume.GetBoundingBox().IsEmpty()
                             ? Vec3d()
                             : (volume.GetBoundingBox().min + volume.GetBoundingBox().max) / 2.0;
    volume.Contains(centre, 0.0);
    volume.Contains(centre, std::abs(probe));
    volume.Contains({probe, probe, probe}, 0.25);
    Require(!volume.Contains(centre, std::numeric_limits<double>::quiet_NaN()), "a NaN radius finds nothing");
}

void Build(const BaseGeometryParameters& p, double probe) {
    switch (p.GetType()) {
        case GeometryParametersType::Line: {
            const PipeGeometryHandle line = static_cast<const LineGeometryParameters&>(p).CreateCurveGeometry();
            Require(line && line->GetVertices().size() == 2, "a line has two points");
            break;
        }
        case GeometryParametersType::Snake: {
            if (p.turns > kMaxBuiltCount) break;
            const PipeGeometryHandle snake = static_cast<const SnakeGeometryParameters&>(p).CreateCurveGeometry();
            const std::size_t expected = 2 + 2 * static_cast<std::size_t>(p.turns > 0 ? p.turns : 0);
            Require(snake && snake->GetVertices().size() == expected, "a snake has two points per turn and two more");
            break;
        }
        case GeometryParametersType::OShape:
        case GeometryParametersType::Column:
            if (p.segments > kMaxBuiltCount) break;
            if (p.GetType() == GeometryParametersType::OShape) {
                CheckMesh(static_cast<const OShapeGeometryParameters&>(p).CreateMeshGeometry().get(), probe);
            } else {
                CheckMesh(static_cast<const ColumnGeometryParameters&>(p).CreateMeshGeometry().get(), probe);
            }
            break;
        case GeometryParametersType::Rectangle:
            CheckMesh(static_cast<const RectangleGeometryParameters&>(p).CreateMeshGeometry().get(), probe);
            break;
        case GeometryParametersType::LShape:
            CheckMesh(static_cast<const LShapeGeometryParameters&>(p).CreateMeshGeometry().get(), probe);
            break;
        case GeometryParametersType::TShape:
            CheckMesh(static_cast<const TShapeGeometryParameters&>(p).CreateMeshGeometry().get(), probe);
            break;
        case GeometryParametersType::Block:
            CheckMesh(static_cast<const BlockGeometryParameters&>(p).CreateMeshGeometry().get(), probe);
            break;
        case GeometryParametersType::StraightRun:
            CheckMesh(static_cast<const StraightRunGeometryParameters&>(p).CreateMeshGeometry().get(), probe);
            break;
        case GeometryParametersType::Spiral: {
            const auto& spiral = static_cast<const SpiralGeometryParameters&>(p);
            const std::int32_t count = spiral.GetSegmentCount();
            Require(count >= 0, "a spiral never has a negative segment count");
            Require(!spiral.CreateSegmentMeshGeometry(-1) && !spiral.CreateSegmentMeshGeometry(count),
                    "indices outside the segments give no mesh");
            const SpiralSegmentGeometryParameters beyond = spiral.GetSegmentParameters(count);
            Require(beyond.stepCount == 0 && beyond.endExtension == 0.0, "a missing piece is all zero");
            for (const std::int32_t index : {0, count / 2, count - 1}) {
                if (index < 0 || index >= count) continue;
                const SpiralSegmentGeometryParameters segment = spiral.GetSegmentParameters(index);
                const MeshGeometryHandle mesh = spiral.CreateSegmentMeshGeometry(index);
                if (segment.stepCount == 0) {
                    Require(!mesh, "a piece without steps has no mesh");
                    continue;
                }
                Require(segment.stepCount > 0 && segment.stepCount <= 20, "pieces have at most 20 steps");
                Require(mesh && mesh->GetPointCount() == 2 * segment.stepCount + 6, "a ribbon has 2n + 6 points");
                CheckMesh(mesh.get(), probe);
            }
            break;
        }
    }
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input in(data, size);
  const int kind = in.Byte() % 10 + 1;
  const bool raw = (in.Byte() & 1) != 0;
  Numbers numbers{};
  for (double& value : numbers.v) value = in.Coordinate(raw);
  numbers.segments = Count(in, raw);
  numbers.turns = Count(in, raw);
  const double probe = in.Coordinate(raw);

  const std::unique_ptr<BaseGeometryParameters> parameters = Make(kind, numbers);
  Require(static_cast<int>(parameters->GetType()) == kind, "each kind answers its code");
  std::string message = "text of an earlier check";
  const bool valid = parameters->Validate(message);
  Require(valid == message.empty(), "valid exactly when nothing is said");
  Require(message.find("text of an earlier check") == std::string::npos, "earlier text is discarded");
  Require(message.empty() || (message.front() != ' ' && message.back() != ' '), "texts are joined by spaces");
  CheckClone(*parameters);
  Build(*parameters, probe);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // The kinds' own examples, in the grid form (quarter steps from one byte).
  const auto seed = [&out](int kind, std::vector<double> values, int segments, int turns) {
    std::string bytes;
    bytes += static_cast<char>(kind - 1);
    bytes += '\0';
    values.resize(9, 0.0);
    for (const double v : values) bytes += static_cast<char>(static_cast<std::int8_t>(v * 4));
    bytes += static_cast<char>(segments + 4);
    bytes += static_cast<char>(turns + 4);
    bytes += static_cast<char>(8);
    out.push_back(bytes);
  };
  seed(1, {10, 4}, 0, 0);
  seed(2, {10, 6, 2}, 0, 0);
  seed(3, {10, 4}, 8, 0);
  seed(4, {10, 10, 4, 4}, 0, 0);
  seed(5, {4.5, 1.5, 2.5, 30}, 0, 0);
  seed(6, {3, 0.5, 3, 31.75}, 0, 0);
  seed(7, {2, 4, 3}, 0, 0);
  seed(8, {5, 0.5, 0.25}, 16, 0);
  seed(9, {2}, 0, 0);
  seed(10, {3, 6}, 0, 3);

  // The raw form: any double.
  std::string spiral;
  spiral += static_cast<char>(5);
  spiral += static_cast<char>(1);
  for (const double v : {3.0, 0.5, 3.0, 360.0, 0.0, 0.0, 0.0, 0.0, 0.0}) {
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    spiral.append(bytes, sizeof v);
  }
  spiral.append(8, '\0');
  out.push_back(spiral);
}
