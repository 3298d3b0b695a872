#include "model/actors/WaitSpaceActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "core/Translator.h"
#include "engine/issues/NetworkIssue.h"
#include "geometry/CurveGeometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PolylineGeometry.h"
#include "geometry/Transformable.h"
#include "geometry/WaitSpaceGoalGeometry.h"
#include "math/Tri3d.h"
#include "math/UpVector.h"
#include "model/ObjectDB.h"
#include "model/actors/FloorActor.h"
#include "model/actors/WalkableSurface.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/attrs/WaitSpaceActorAttr.h"
#include "model/issues/SimObjectIssue.h"
#include "model/scene/Body.h"

#include <cmath>

namespace {

namespace WS = WaitSpaceActorAttr;

constexpr std::uint32_t kEmptyAllowed = 0x40;
// Beside the internal set: rewritten when a project is copied.
constexpr std::uint32_t kRewrittenOnCopy = 0x200;

// The goal line: its ribbon, the radius its points are picked with (kept as
// the single-precision value it has always had), its lift over the mesh and
// its inset from the two end edges.
constexpr double kRibbonWidth = 0.05;
const double kVertexRadius = static_cast<double>(0.075f);
const double kGoalLift = static_cast<double>(0.02f);
constexpr double kGoalInset = 0.2;
// How far below a goal point its floor and its wait space may lie.
constexpr double kReach = 1.0;
// Smallest waiting area, in thousandths of a square metre.
constexpr double kMinimumArea = 500.0;
// A flatten that moves the mesh's centroid by no more leaves the rest.
constexpr double kFollowTolerance = 1e-6;

boost::intrusive_ptr<geometry::MeshGeometry> MakePlate() {
    const Vec3d a(2.5, 0.02, -1.0), b(-2.5, 0.02, -1.0), c(-2.5, 0.02, 1.0), d(2.5, 0.02, 1.0);
    return new geometry::MeshGeometry(std::vector<Tri3d>{Tri3d(a, b, c), Tri3d(a, c, d)}, 1e-6);
}

double MeshArea(const geometry::MeshGeometry& mesh) {
    double area = 0.0;
    for (const Tri3d& t : mesh.GetTriangles()) area += 0.5 * (t.b - t.a).Cross(t.c - t.a).Length();
    return area;
}

// One write through the attribute's own path; nothing without it.
void Write(SimObject& object, int attributeId, const AttributeData& value) {
    if (Attribute* attribute = object.GetAttribute(attributeId)) attribute->SetData(value);
}

}  // namespace

WaitSpaceActor::WaitSpaceActor(const px::GlobalID& globalId, int id, const std::string& name)
    : WalkableActor(globalId, id, name) {
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(true)));
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), kEmptyAllowed);
    AddAttribute(std::make_unique<NetworkActorAttr::QueueCostFactor>());
    AddAttribute(std::make_unique<DrawFlagAttr::DrawGoalLine>());
    AddInternalAttribute(std::make_unique<WS::Floor>());
    AddInternalAttribute(std::make_unique<WS::GoalPointFloors>());
    AddInternalAttribute(std::make_unique<WS::GoalPointOverWaitSpace>());
    AddInternalAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawApproachMap>(), kRewrittenOnCopy);
    SetWalkableSurface(std::make_unique<WalkableSurface>());
    const geometry::GeometryHandle goal(CreateDefaultGoalGeometry(Vec3d(0.0, 0.0, 0.0)));
    SetGeometries({GetDefaultMesh().get(), goal.get()}, false);
    ResetGoalGeometry();
}

WaitSpaceActor::~WaitSpaceActor() { SetWalkableSurface(nullptr); }

boost::intrusive_ptr<geometry::MeshGeometry> WaitSpaceActor::GetDefaultMesh() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh = MakePlate();
    return mesh;
}

std::unique_ptr<SimObject> WaitSpaceActor::Clone() const {
    return std::make_unique<WaitSpaceActor>(px::GlobalID(), -1, std::string());
}

// ------------------------------------------------------------ object

bool WaitSpaceActor::Validate(IssueSet& issues) {
    bool result = WalkableActor::Validate(issues);
    issues.PushSubject(this);
    if (const geometry::MeshGeometry* mesh = GetSurfaceMesh()) {
        const double area = std::round(MeshArea(*mesh) * 1000.0) / 1000.0;
        const double minimum = std::round(kMinimumArea) / 1000.0;
        if (area - minimum < -1e-6) {
            issues.AddIssue(SimObjectIssue::MakeWaitSpaceTooSmall(area, minimum));
            result = false;
        }
    }
    const std::string lineType = Translator::Translate("ctxWaitSpace", "Wait space line");
    if (!GetAttributeData(WS::Floor::kAttributeID).GetGlobalID().IsValid()) {
        issues.AddIssue(NetworkIssue::MakeGoalLinePointsOffFloor(lineType));
        result = false;
    }
    for (const int over : GetGoalPointOverWaitSpace()) {
        if (over != 0) continue;
        issues.AddIssue(NetworkIssue::MakeGoalLineOffObject(lineType));
        result = false;
        break;
    }
    issues.PopContext();
    return result;
}

void WaitSpaceActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    WalkableActor::HandleAttributeChange(attribute, oldValue);
    if (attribute.GetID() == WS::Floor::kAttributeID) NetworkActor::IncrementDirtyCount();
}

// ------------------------------------------------------------ shape

void WaitSpaceActor::ResetGeometry(const geometry::Geometry* geometry) {
    WalkableActor::ResetGeometry(geometry);
    ResetGoalGeometry();
}

geometry::WaitSpaceGoalGeometry* WaitSpaceActor::CreateDefaultGoalGeometry(const Vec3d& c) {
    const double y = c.y + 0.02;
    return new geometry::WaitSpaceGoalGeometry(
        {Vec3d(c.x - 1.0, y, c.z), Vec3d(c.x, y, c.z), Vec3d(c.x + 1.0, y, c.z)}, kRibbonWidth, kVertexRadius);
}

void WaitSpaceActor::ResetGoalGeometry() {
    const geometry::MeshGeometry* mesh = GetSurfaceMesh();
    if (mesh == nullptr) return;
    geometry::GeometryHandle goal;
    int i = -1;
    int j = -1;
    Vec3d p0;
    Vec3d p1;
    if (mesh->FindFarthestEdgePair(&i, &j, &p0, &p1)) {
        const Vec3d middle = (p0 + p1) * 0.5;
        Vec3d u = p1 - p0;
        const double length = u.Length();
        if (length > 0.0) u = u / length;
        const Vec3d inset = u * kGoalInset;
        const Vec3d lift = GetUpVector() * kGoalLift;
        goal = new geometry::WaitSpaceGoalGeometry({p0 + lift + inset, middle + lift, p1 + lift - inset},
                                                   kRibbonWidth, kVertexRadius);
    } else {
        UpdateHandles();
        const Body::Box box = GetBody()->GetBoundingBoxd();
        // An empty box (a mesh without faces) has no centre of its own.
        const Vec3d centre = box.IsValid() ? (box.min + box.max) * 0.5 : Vec3d(0.0, 0.0, 0.0);
        goal = CreateDefaultGoalGeometry(centre);
    }
    SetGeometryAtIndex(1, goal.get(), false);
}

bool WaitSpaceActor::FlattenPosition(const Vec3d& direction, double value) {
    UpdateHandles();
    const Body* body = GetBody();
    if (body == nullptr) return false;
    // Held, so the former shape outlives its replacement below.
    const boost::intrusive_ptr<const geometry::Geometry> former(body->GetGeometryAtIndex(0));
    if (!former || former->AsTransformableGeometry() == nullptr) return false;
    const geometry::GeometryHandle flat(former->Clone());
    if (!flat->AsTransformableGeometry()->FlattenPosition(direction, value)) return false;
    SetGeometryAtIndex(0, flat.get(), false);
    const Vec3d moved = flat->GetCentroid().first - former->GetCentroid().first;
    if (!(moved.Length() > kFollowTolerance)) return true;
    for (int i = 1; i < GetBody()->GetGeometryCount(); ++i) {
        const geometry::Geometry* other = GetBody()->GetGeometryAtIndex(i);
        if (other == nullptr || other->AsTransformableGeometry() == nullptr) continue;
        const geometry::GeometryHandle copy(other->Clone());
        copy->AsTransformableGeometry()->Translate(moved);
        SetGeometryAtIndex(i, copy.get(), false);
    }
    return true;
}

// ------------------------------------------------------------ floor

FloorActor* WaitSpaceActor::GetFloor() {
    return const_cast<FloorActor*>(static_cast<const WaitSpaceActor*>(this)->GetFloor());
}

const FloorActor* WaitSpaceActor::GetFloor() const {
    if (IsCompiled()) return compiledFloor_;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    const px::GlobalID floor = GetAttributeData(WS::Floor::kAttributeID).GetGlobalID();
    if (!db || !floor.IsValid()) return nullptr;
    return db->GetObject<FloorActor>(floor);
}

bool WaitSpaceActor::HasFloor() const { return GetFloor() != nullptr; }

void WaitSpaceActor::UpdateFloorConnections() {
    const std::vector<Vec3d> points = GetGoalPointPositions();
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    std::vector<int> floors(points.size(), -1);
    std::vector<int> over(points.size(), 0);
    px::GlobalID common;
    bool tracking = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3f point(points[i]);
        const FloorActor* floor = db ? NetworkActor::FindFloorBelow(*db, point, kReach) : nullptr;
        if (floor != nullptr) {
            floors[i] = floor->GetID();
            if (tracking && !common.IsValid()) {
                common = floor->GetGlobalID();
            } else if (tracking && common != floor->GetGlobalID()) {
                common = px::GlobalID();
                tracking = false;
            }
        } else {
            common = px::GlobalID();
            tracking = false;
        }
        const WaitSpaceActor* below = db ? NetworkActor::FindWaitSpaceBelow(*db, point, kReach) : nullptr;
        over[i] = below == this ? 1 : 0;
    }
    Write(*this, WS::Floor::kAttributeID, GlobalIDAttributeData(common));
    Write(*this, WS::GoalPointFloors::kAttributeID, IntVectorAttributeData(floors));
    Write(*this, WS::GoalPointOverWaitSpace::kAttributeID, IntVectorAttributeData(over));
}

// ------------------------------------------------------------ goal line

std::vector<Vec3d> WaitSpaceActor::GetGoalPointPositions() const {
    const Body* body = GetBody();
    if (body == nullptr || body->GetGeometryCount() < 2) return {};
    const geometry::Geometry* goal = body->GetGeometryAtIndex(1);
    const geometry::CurveGeometry* curve = goal != nullptr ? goal->AsCurveGeometry() : nullptr;
    const geometry::PolylineGeometry* line = curve != nullptr ? curve->AsPolylineGeometry() : nullptr;
    return line != nullptr ? line->GetVertices() : std::vector<Vec3d>();
}

int WaitSpaceActor::GetGoalPointCount() const { return static_cast<int>(GetGoalPointPositions().size()); }

Vec3d WaitSpaceActor::GetGoalPointPosition(int index) const {
    const std::vector<Vec3d> points = GetGoalPointPositions();
    if (index < 0 || index >= static_cast<int>(points.size())) return Vec3d(0.0, 0.0, 0.0);
    return points[static_cast<std::size_t>(index)];
}

std::vector<int> WaitSpaceActor::GetGoalPointFloors() const {
    return GetAttributeData(WS::GoalPointFloors::kAttributeID).GetVectorInt();
}

std::vector<int> WaitSpaceActor::GetGoalPointOverWaitSpace() const {
    return GetAttributeData(WS::GoalPointOverWaitSpace::kAttributeID).GetVectorInt();
}
