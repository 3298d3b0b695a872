// The server's handles: one marker per end of its line with a ring around
// it, and what selecting a handle selects.
#include "attributes/AttributeData.h"
#include "geometry/CurveGeometry.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PolylineGeometry.h"
#include "math/Color.h"
#include "math/Matrix4d.h"
#include "math/Quat.h"
#include "math/Tri3d.h"
#include "model/ObjectColors.h"
#include "model/ObjectDB.h"
#include "model/actors/ServerActor.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/ServerAttr.h"
#include "model/scene/Body.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

namespace SA = ServerAttr;

constexpr int kHandleKind = geometry::GeometryEnums::ComponentHandleProcess;
constexpr int kVertexKind = geometry::GeometryEnums::ComponentVertex;
constexpr double kWeld = 1e-6;

// A quad as two triangles, corners in order around it.
void AddQuad(std::vector<Tri3d>& triangles, const Vec3d& a, const Vec3d& b, const Vec3d& c, const Vec3d& d) {
    triangles.emplace_back(a, b, c);
    triangles.emplace_back(a, c, d);
}

// A prism pointing along +z: its back at z = -0.08 from x = -0.09 to 0.09,
// its front edge at z = 0.12, 0.12 high.
MeshGeometryHandle BuildEntranceWedge() {
    const double y0 = -0.06, y1 = 0.06;
    const Vec3d l0(-0.09, y0, -0.08), r0(0.09, y0, -0.08), f0(0.0, y0, 0.12);
    const Vec3d l1(-0.09, y1, -0.08), r1(0.09, y1, -0.08), f1(0.0, y1, 0.12);
    std::vector<Tri3d> triangles;
    triangles.emplace_back(l0, f0, r0);
    triangles.emplace_back(l1, r1, f1);
    AddQuad(triangles, l0, r0, r1, l1);
    AddQuad(triangles, r0, f0, f1, r1);
    AddQuad(triangles, f0, l0, l1, f1);
    return MeshGeometryHandle(new geometry::MeshGeometry(triangles, kWeld));
}

// A box 0.16 wide and deep and 0.12 high, centred on the origin.
MeshGeometryHandle BuildExitBox() {
    const double x = 0.08, y = 0.06, z = 0.08;
    const Vec3d p000(-x, -y, -z), p100(x, -y, -z), p110(x, y, -z), p010(-x, y, -z);
    const Vec3d p001(-x, -y, z), p101(x, -y, z), p111(x, y, z), p011(-x, y, z);
    std::vector<Tri3d> triangles;
    AddQuad(triangles, p000, p010, p110, p100);
    AddQuad(triangles, p001, p101, p111, p011);
    AddQuad(triangles, p000, p100, p101, p001);
    AddQuad(triangles, p010, p011, p111, p110);
    AddQuad(triangles, p000, p001, p011, p010);
    AddQuad(triangles, p100, p110, p111, p101);
    return MeshGeometryHandle(new geometry::MeshGeometry(triangles, kWeld));
}

// Thirty 12-degree pieces of a flat ring between radius 0.15 and 0.25, 0.06
// thick, each with its top, bottom, inner and outer face.
MeshGeometryHandle BuildRing() {
    constexpr int kSegments = 30;
    const double inner = 0.15, outer = 0.25, y0 = -0.03, y1 = 0.03;
    const auto at = [](double radius, double y, int step) {
        const double angle = 2.0 * std::numbers::pi * step / kSegments;
        return Vec3d(radius * std::cos(angle), y, radius * std::sin(angle));
    };
    std::vector<Tri3d> triangles;
    for (int i = 0; i < kSegments; ++i) {
        const int j = i + 1;
        AddQuad(triangles, at(inner, y1, i), at(inner, y1, j), at(outer, y1, j), at(outer, y1, i));
        AddQuad(triangles, at(inner, y0, i), at(outer, y0, i), at(outer, y0, j), at(inner, y0, j));
        AddQuad(triangles, at(inner, y0, i), at(inner, y0, j), at(inner, y1, j), at(inner, y1, i));
        AddQuad(triangles, at(outer, y0, i), at(outer, y1, i), at(outer, y1, j), at(outer, y0, j));
    }
    return MeshGeometryHandle(new geometry::MeshGeometry(triangles, kWeld));
}

const geometry::MeshGeometry& EntranceWedge() {
    static const MeshGeometryHandle mesh = BuildEntranceWedge();
    return *mesh;
}

const geometry::MeshGeometry& ExitBox() {
    static const MeshGeometryHandle mesh = BuildExitBox();
    return *mesh;
}

const geometry::MeshGeometry& Ring() {
    static const MeshGeometryHandle mesh = BuildRing();
    return *mesh;
}

// A copy of a shared marker turned about the vertical by angle and moved to
// point.
MeshGeometryHandle PlaceCopy(const geometry::MeshGeometry& marker, double angle, const Vec3d& point) {
    MeshGeometryHandle copy(static_cast<geometry::MeshGeometry*>(marker.Clone()));
    if (angle != 0.0) {
        Matrix4d turn;
        turn.MakeRotate(Quat(angle, Vec3d(0.0, 1.0, 0.0)));
        copy->TransformAbout(Vec3d(), turn);
    }
    copy->Translate(point);
    return copy;
}

// The turn that points a marker's +z along direction.
double Heading(const Vec3f& direction) { return std::atan2(direction.x, direction.z); }

}  // namespace

const Color& ServerActor::GetServerEntranceColor() {
    static const Color color(0.0f, 1.0f, 0.0f, 1.0f);
    return color;
}

const Color& ServerActor::GetServerExitColor() {
    static const Color color(0.0f, 0.4f, 1.0f, 1.0f);
    return color;
}

const Color& ServerActor::GetRingColor() {
    static const Color color(1.0f, 0.82f, 0.0f, 1.0f);
    return color;
}

MeshGeometryHandle ServerActor::CreateEntranceMarker(const geometry::CurveGeometry& curve) {
    return PlaceCopy(EntranceWedge(), Heading(curve.GetDirectionAtParameter(0.0)), Vec3d(curve.GetStartPoint()));
}

MeshGeometryHandle ServerActor::CreateExitMarker(const geometry::CurveGeometry& curve) {
    return PlaceCopy(ExitBox(), Heading(curve.GetDirectionAtParameter(1.0)), Vec3d(curve.GetEndPoint()));
}

MeshGeometryHandle ServerActor::CreatePointRing(const Vec3d& point) { return PlaceCopy(Ring(), 0.0, point); }

// ------------------------------------------------------------ handles

int ServerActor::GetHandleKinds() const { return kHandleKind; }

int ServerActor::GetHandleCount(int kind) const { return (kind & kHandleKind) != 0 ? 2 : 0; }

int ServerActor::GetHandleAttributeID(const geometry::ComponentID& id) const {
    if (id.kind != kHandleKind) return -1;
    if (id.index == kEntranceHandle) return DrawFlagAttr::DrawServerBegin::kAttributeID;
    if (id.index == kExitHandle) return DrawFlagAttr::DrawServerEnd::kAttributeID;
    return -1;
}

int ServerActor::GetHandleType(const geometry::ComponentID& id) const {
    if (id.kind != kHandleKind) return 0;
    if (id.index == kEntranceHandle) return 5;
    if (id.index == kExitHandle) return 6;
    return 0;
}

SceneObject::ComponentList ServerActor::GetOwnHandleComponents(const ComponentList& ids) const {
    ComponentList result = SceneObject::GetOwnHandleComponents(ids);
    const Body* body = GetBody();
    if (body == nullptr || !body->HasGeometry()) return result;
    bool entrance = false;
    bool exit = false;
    for (const geometry::ComponentID& id : ids) {
        if (id.objectId != GetID() || id.kind != kHandleKind) continue;
        if (id.index == kEntranceHandle) entrance = true;
        if (id.index == kExitHandle) exit = true;
        if (entrance && exit) break;
    }
    const geometry::Geometry* line = body->GetGeometryAtIndex(0);
    if (line == nullptr || (!entrance && !exit)) return result;
    if (entrance && exit) {
        const ComponentList vertices = line->GetAllComponentIDs(GetID(), 0, kVertexKind);
        result.insert(result.end(), vertices.begin(), vertices.end());
    } else if (entrance) {
        result.emplace_back(GetID(), kVertexKind, 0, 0);
    } else {
        result.emplace_back(GetID(), kVertexKind, 0, line->GetComponentCount(kVertexKind) - 1);
    }
    return result;
}

HandlePtr ServerActor::CreateOverlayItems(const geometry::ComponentID& id) const {
    if (!GetObjectDB() || id.kind != kHandleKind) return {};
    if (id.index != kEntranceHandle && id.index != kExitHandle) return {};
    return CreateEndOverlay(id.index);
}

HandlePtr ServerActor::CreateEndOverlay(int index) const {
    const geometry::CurveGeometry* curve = GetCurve();
    if (curve == nullptr || curve->AsPolylineGeometry() == nullptr) return {};
    const bool entrance = index == kEntranceHandle;
    const px::GlobalID& own =
        GetAttributeData(entrance ? SA::EntranceFloor::kAttributeID : SA::ExitFloor::kAttributeID).GetGlobalIDRef();
    const px::GlobalID& other =
        GetAttributeData(entrance ? SA::ExitFloor::kAttributeID : SA::EntranceFloor::kAttributeID).GetGlobalIDRef();
    const bool floorOk = own.IsValid() && (!other.IsValid() || other == own);
    const Color& endColor = entrance ? GetServerEntranceColor() : GetServerExitColor();
    const Color& main = !IsEnabled() ? GetLightGreyColor() : floorOk ? endColor : GetGreyColor();
    const px::GlobalID& dispatch =
        GetAttributeData(entrance ? SA::SourceDispatch::kAttributeID : SA::SinkDispatch::kAttributeID).GetGlobalIDRef();

    auto handle = std::make_shared<Handle>();
    handle->movable = true;
    MeshGeometryHandle marker = entrance ? CreateEntranceMarker(*curve) : CreateExitMarker(*curve);
    handle->items.emplace_back(geometry::GeometryHandle(std::move(marker)), true, main, true, endColor);
    const Vec3d end(entrance ? curve->GetStartPoint() : curve->GetEndPoint());
    handle->items.emplace_back(geometry::GeometryHandle(CreatePointRing(end)), !HasUsableDispatch(dispatch), main, true,
                               GetRingColor());
    return handle;
}
